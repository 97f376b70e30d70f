#pragma once
// The library identity of one picture file (or sub-folder item): its content
// digest, the file id of that content, and the folder or view it is shown
// through. An Image is one of these; the database operations that identify,
// link and re-key files work on this part alone.

#include <string>
#include <vector>

class DBInterface;

class DBFile {
 public:
  DBFile(const std::u16string& path, int modified, bool inView, bool userView,
         const std::u16string& viewName);
  virtual ~DBFile();
  DBFile(const DBFile&) = delete;
  DBFile& operator=(const DBFile&) = delete;

  // The file id, asked of the library once and then kept. Identifying a file
  // met for the first time reads all its bytes and makes its rows; a file
  // that cannot be read gets no id and throws CWarningExp.
  int GetId();
  // The same against a given library (the library's own operations use it).
  int GetIdIn(DBInterface& db);
  // When the file was added to its folder, 0 when it has no folder link. Kept
  // once found; a 0 is asked again next time.
  int GetAdded();

  // The name after the last separator (the whole text when there is none).
  std::u16string FileName() const;
  // The folder text before the last separator (the whole text when there is
  // none), as the path look-ups take it.
  std::u16string FolderText() const;

  std::string hash;  // 32 lower-case hex digits once computed, else empty
  int modified = 0;  // last write, seconds since 1970, as the view met it
  int added = 0;     // 0 = not read yet
  int id = 0;        // 0 = not looked up yet
  int idGeneration = 0;  // DBInterface::CacheGeneration when id was found
  bool inView = false;    // shown through a search or a user view
  bool userView = false;  // ... and that is a user view
  // The name the library and the view know the file by.
  std::u16string path;
  // Where the file is now: path, until the user renames or moves it; the
  // library reads its bytes, time and words from here.
  std::u16string sourcePath;
  std::u16string viewName;
  std::vector<std::u16string> tags;
};

// The folder text of a file's path as the path look-ups take it: the text
// before the last separator, or the whole text when there is none.
std::u16string FolderTextOf(const std::u16string& path);

// Fills file.hash with the digest of the bytes of the file as it is now
// (sourcePath). A file that cannot be opened (missing, a folder, a FIFO, no
// permission) empties the hash and throws CWarningExp("GetMD5() fails").
void GetMD5(DBFile& file);
