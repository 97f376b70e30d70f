#include "database/DBFile.h"

#include "database/DBInterface.h"
#include "database/DigestPrefetch.h"
#include "database/FileDigest.h"
#include "platform/PathText.h"

DBFile::DBFile(const std::u16string& path, int modified, bool inView, bool userView,
               const std::u16string& viewName)
    : modified(modified), inView(inView), userView(userView), path(path), sourcePath(path), viewName(viewName) {}

DBFile::~DBFile() = default;

int DBFile::GetId() { return GetIdIn(TheDB); }

// An id found inside a transaction that later rolled back may name no row, or
// soon another file's: it is asked again after any rollback.
int DBFile::GetIdIn(DBInterface& db) {
  if (id == 0 || idGeneration != db.CacheGeneration()) {
    id = db.GetFileId(*this);
    idGeneration = db.CacheGeneration();
  }
  return id;
}

// Always the folder's link, also for a file shown in a view: the time a
// picture arrived is a property of where it lives.
int DBFile::GetAdded() {
  if (added == 0)
    added = TheDB.GetAddedTime(FileName(), TheDB.GetPathId(FolderText(), kNotVirtual, kNotUserView), modified);
  return added;
}

std::u16string DBFile::FileName() const { return PathNamePart(path); }

std::u16string DBFile::FolderText() const { return FolderTextOf(path); }

std::u16string FolderTextOf(const std::u16string& path) { return path.substr(0, path.rfind(kPathSeparator)); }

void GetMD5(DBFile& file) {
  file.hash.clear();
  DigestPrefetch* prefetch = DigestPrefetch::Active();
  if (!prefetch || !prefetch->Take(file.sourcePath, &file.hash)) file.hash = FileDigestOf(file.sourcePath);
}
