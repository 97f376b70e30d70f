#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "metadata/IPTCFile.h"
#include "platform/PathText.h"
#include "settings/Settings.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

constexpr int kKeywordsDataset = 25;

}  // namespace

int DBInterface::ContextPathId(const DBFile& file) {
  if (file.inView) return GetPathId(file.viewName, true, file.userView);
  return GetPathId(file.FolderText(), kNotVirtual, kNotUserView);
}

void DBInterface::InsertLink(const std::string& name, int file, int path, int modified) {
  Exec("insert or ignore into link_file_path (name,file,path,modified,added) values "
       "('%q','%d','%d','%d','%d');",
       name, file, path, modified, clock_.nowSeconds());
}

int DBInterface::LinkedFile(int path, const std::string& name, int modified) {
  return QueryInt("select file from link_file_path where path='%d' and modified='%d' and name='%q';", path,
                  modified, name);
}

// A file is found by (folder, last-write time, name) first, so a folder the
// library knows is opened without reading a single picture; only a link not
// found that way costs the digest of the file's bytes. Names compare exactly,
// as the file system does: A.jpg and a.jpg are two files.
int DBInterface::AddFile(int path, DBFile& file) {
  const std::string name = Utf16ToUtf8(file.FileName());
  // A file shown in a view is known by its folder's link, not the view's.
  const int lookIn = file.inView ? GetPathId(file.FolderText(), kNotVirtual, kNotUserView) : path;
  int id = LinkedFile(lookIn, name, file.modified);
  if (id != 0) {
    InsertLink(name, id, path, file.modified);
    return id;
  }
  // Throws before anything is written: a file that cannot be read is not
  // given the identity of every other unreadable file.
  if (file.hash.empty()) GetMD5(file);
  Transaction transaction(*this);
  id = QueryInt("select rowid from file where hash='%q';", file.hash);
  if (id == 0) {
    Exec("insert into file (hash) values ('%q');", file.hash);
    id = LastInsertRowId();
  }
  InsertLink(name, id, path, file.modified);
  // Same bytes under a new time (touched, copied back): the link takes the
  // new time, keeping its position, so the next visit finds it without
  // reading the file again.
  Exec("update link_file_path set modified='%d' where name='%q' and file='%d' and path='%d' and "
       "modified<>'%d';",
       file.modified, name, id, path, file.modified);
  // Word extraction is read live, as the shell reads it for a rehash, so one
  // change of the setting applies to both at once; keyword import keeps the
  // value the library was opened with.
  if (g_settings.GetInt(AutoExtractWords) != 0) IndexFileWords(id, file);
  if (options_.syncIptc != 0) AddTags(id, ReadIptcValues(file.sourcePath, kKeywordsDataset));
  transaction.Commit();
  return id;
}

int DBInterface::GetFileId(DBFile& file) { return AddFile(ContextPathId(file), file); }

std::u16string DBInterface::GetExistingPath(int file) {
  DBTable rows = QueryTable(
      "select link_file_path.name,path.rowid,link_file_path.modified from link_file_path,path "
      "where path.rowid=link_file_path.path and not path.virtual and link_file_path.file='%d'",
      file);
  for (int row = 0; row < rows.Rows(); ++row) {
    std::u16string candidate = GetPathNameWithSeparator(rows.Int(row, 1)) + rows.Text(row, 0);
    if (FileExists(candidate, rows.Int(row, 2))) return candidate;
  }
  return std::u16string();
}

// The members of a view or search are no files under the view's name; each
// is found where its content still exists. Their name is not even tried as a
// path: joined with "\" it reads as a name relative to the working folder,
// where a file of that name could be found.
std::vector<std::u16string> DBInterface::GetPathFiles(int path) {
  DBTable rows = QueryTable(
      "select distinct link_file_path.name,path.rowid,link_file_path.file,link_file_path.modified "
      "from link_file_path,path where path.rowid=link_file_path.path and path.rowid='%d' group by "
      "link_file_path.file",
      path);
  const std::u16string prefix = GetPathNameWithSeparator(path);
  const bool isFolder = prefix.back() == kPathSeparator;
  std::vector<std::u16string> files;
  for (int row = 0; row < rows.Rows(); ++row) {
    std::u16string candidate = prefix + rows.Text(row, 0);
    if (!isFolder || !FileExists(candidate, rows.Int(row, 3)))
      candidate = GetExistingPath(rows.Int(row, 2));
    if (!candidate.empty()) files.push_back(candidate);
  }
  return files;
}

void DBInterface::RemoveFileLink(DBFile& file, int fileId, bool user) {
  int path = file.inView ? GetPathId(file.viewName, true, user)
                         : GetPathId(file.FolderText(), kNotVirtual, kNotUserView);
  Exec("delete from link_file_path where path='%d' and file='%d' and name='%q'", path, fileId,
       Utf16ToUtf8(file.FileName()));
}

void DBInterface::RemoveFolderLink(const DBFile& file) {
  const int folder = GetPathId(FolderTextOf(file.sourcePath), kNotVirtual, kNotUserView);
  Exec("delete from link_file_path where path=%d and name='%q'", folder, Utf16ToUtf8(PathNamePart(file.sourcePath)));
}

int DBInterface::GetAddedTime(const std::u16string& name, int path, int modified) {
  return QueryInt("select added from link_file_path where name='%q' and path=%d and modified=%d",
                  Utf16ToUtf8(name), path, modified);
}

// A link made here (no layout saved before) carries the added time of the
// same name and time in that path, which is 0 for a link that did not exist.
void DBInterface::SetPosition(const std::u16string& name, int file, int path, int modified, float x,
                              float y) {
  const std::string utf8 = Utf16ToUtf8(name);
  const int added = GetAddedTime(name, path, modified);
  Exec("INSERT OR IGNORE INTO link_file_path (x,y,path,file,name,modified,added) values "
       "('%f','%f','%d','%d','%q','%d','%d')",
       x, y, path, file, utf8, modified, added);
  Exec("UPDATE link_file_path SET x='%f',y='%f' WHERE path='%d' and file='%d' and name = '%q' and "
       "modified='%d'",
       x, y, path, file, utf8, modified);
}

bool DBInterface::GetPosition(const std::u16string& name, int modified, int path, float& x,
                              float& y) {
  DBTable rows = QueryTable(
      "SELECT x,y FROM link_file_path WHERE path='%d' and modified='%d' and name = '%q' and x is "
      "not NULL and y is not NULL",
      path, modified, Utf16ToUtf8(name));
  if (rows.Rows() == 0) return false;
  x = static_cast<float>(rows.Double(0, 0));
  y = static_cast<float>(rows.Double(0, 1));
  return true;
}

std::vector<std::u16string> DBInterface::GetIptcKeywords(const DBFile& file) {
  return ReadIptcValues(file.sourcePath, kKeywordsDataset);
}
