#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "database/FileDigest.h"
#include "database/Transaction.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

// Only this name's link moves: another file of the same old content in the
// same folder or view keeps its own. A link the new id already has (content
// edited back to an earlier state) stays as it is.
void DBInterface::MoveLink(const std::string& name, int from, int to, int path, int modified) {
  Exec("insert or ignore into link_file_path (name,file,path,modified,added,x,y) select "
       "name,%d,path,%d,added,x,y from link_file_path where file=%d and path=%d and name='%q'",
       to, modified, from, path, name);
  Exec("delete from link_file_path where file=%d and path=%d and name='%q'", from, path, name);
}

// The old file row stays: other files may still hold that content, and its
// words and thumbnail remain true of it. Everything the user gave this
// picture follows it to the new content; other files of the old content keep
// theirs as well.
void DBInterface::RehashFile(int oldId, DBFile& file, bool reindex) {
  // The bytes are those of the file as it is now, renamed or moved or not;
  // the links moved are those of the name the library and the view know.
  // Reading the file may fail; nothing has been changed by then.
  const std::string digest = FileDigestOf(file.sourcePath);
  const int modified = GetFileModifiedTime(file.sourcePath);
  const std::string name = Utf16ToUtf8(file.FileName());
  const int folder = GetPathId(file.FolderText(), kNotVirtual, kNotUserView);
  const int current = ContextPathId(file);

  Transaction transaction(*this);
  Exec("insert or ignore into file (hash,color,pixels,width,height,views) select "
       "'%q',color,pixels,width,height,views from file where file.id=%d",
       digest, oldId);
  // Without an old row to copy from the content still needs its own row.
  Exec("insert or ignore into file (hash) values ('%q')", digest);
  const int newId = QueryInt("select id from file where hash='%q'", digest);
  if (newId == oldId) {
    Exec("update link_file_path set modified=%d where file=%d and name='%q' and path in (%d,%d)",
         modified, oldId, name, folder, current);
  } else {
    MoveLink(name, oldId, newId, folder, modified);
    if (current != folder) MoveLink(name, oldId, newId, current, modified);
    // Other searches and views listing this name: the new content joins them
    // beside the old one, which may still stand for another copy.
    Exec("insert or ignore into link_file_path (name,file,path,modified,added,x,y) select "
         "name,%d,path,%d,added,x,y from link_file_path where file=%d and name='%q' and path<>%d "
         "and path in (select id from path where virtual)",
         newId, modified, oldId, name, current);
    Exec("insert or ignore into link_tag_file (file,tag) select %d,tag from link_tag_file where "
         "file=%d",
         newId, oldId);
    Exec("insert or replace into translate (file,type,data) select %d,type,data from translate "
         "where file=%d",
         newId, oldId);
    // Stored smaller id first; a relation between the old and the new content
    // would relate the picture to itself and is left out.
    Exec("insert or ignore into relation (a,b,type) select min(%d,other),max(%d,other),type from "
         "(select case when a=%d then b else a end as other,type from relation where a=%d or b=%d) "
         "where other<>%d",
         newId, newId, oldId, oldId, oldId, newId);
    Exec("insert into session (file,starttime,viewtime) select %d,starttime,viewtime from session "
         "where file=%d",
         newId, oldId);
    if (reindex) IndexFileWords(newId, file);
  }
  transaction.Commit();

  for (OpenSession& session : openSessions_)
    if (session.fileId == oldId) session.fileId = newId;
  file.id = newId;
  file.idGeneration = cacheGeneration_;
  file.hash = digest;
  file.modified = modified;
}
