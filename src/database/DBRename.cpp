#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "platform/PathText.h"
#include "settings/Settings.h"
#include "util/TextConversion.h"

// The library follows the file rather than waiting for the next visit of its
// new folder: until then no search would find the file, and the position and
// view links under the old name would be lost to it.
void DBInterface::FollowRename(DBFile& file, const std::u16string& to, bool keepPosition) {
  const int id = file.GetIdIn(*this);
  const std::string oldName = Utf16ToUtf8(file.FileName());
  const std::string newName = Utf16ToUtf8(PathNamePart(to));
  Transaction transaction(*this);
  const int oldFolder = GetPathId(file.FolderText(), kNotVirtual, kNotUserView);
  const int newFolder = GetPathId(FolderTextOf(to), kNotVirtual, kNotUserView);
  // A picture the library still knows by a name it had before, moved back there.
  if (oldFolder == newFolder && oldName == newName) {
    transaction.Commit();
    return;
  }

  // The rename replaced nothing, so whatever the library still links under
  // the new name names a file that has gone.
  Exec("delete from link_file_path where path=%d and name='%q'", newFolder, newName);
  Exec("insert into link_file_path (name,file,path,modified,added,x,y) select '%q',file,%d,modified,added,x,y "
       "from link_file_path where path=%d and file=%d and name='%q'",
       newName, newFolder, oldFolder, id, oldName);
  Exec("delete from link_file_path where path=%d and file=%d and name='%q'", oldFolder, id, oldName);
  // A picture known only through a view had no folder link to move: it gets
  // the one its new folder would give it.
  InsertLink(newName, id, newFolder, file.modified);
  // In its new folder a moved picture is placed as a new one.
  if (!keepPosition)
    Exec("update link_file_path set x=NULL,y=NULL where path=%d and file=%d and name='%q'", newFolder, id,
         newName);

  // Views and searches list the file by name. While another folder still
  // holds it under the old name, that copy may be the one they mean.
  if (QueryInt("select count(*) from link_file_path join path on path.rowid=link_file_path.path and not "
               "path.virtual where link_file_path.file=%d and link_file_path.name='%q'",
               id, oldName) == 0) {
    // A view that already lists the file under the new name keeps that link.
    Exec("update or ignore link_file_path set name='%q' where file=%d and name='%q' and path in (select "
         "rowid from path where virtual)",
         newName, id, oldName);
    Exec("delete from link_file_path where file=%d and name='%q' and path in (select rowid from path where "
         "virtual)",
         id, oldName);
  }
  // As AddFile indexes a name it meets; the old name's words stay true of the
  // content.
  if (g_settings.GetInt(AutoExtractWords) != 0) AddWords(id, PathNamePart(to), true);
  transaction.Commit();
}
