/*
 * Converts folder and pattern to UTF-8, lists the matching names, then stats each name joined to
 * the folder to fill in its kind and modification time.
 */
#include "views/FolderEntries.h"

#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "util/PathConversion.h"

std::vector<FolderEntry> ListFolderEntries(const std::u16string& folder, const std::u16string& pattern) {
  std::vector<FolderEntry> entries;
  std::string utf8Folder, utf8Pattern;
  if (!WidePathToUtf8(folder, &utf8Folder) || !WidePathToUtf8(pattern, &utf8Pattern)) return entries;
  for (const std::string& name : ListFolder(utf8Folder, utf8Pattern)) {
    FolderEntry entry;
    FileStatus status;
    // A name that fails either conversion or the status read is skipped, so no entry is ever
    // listed with default fields.
    if (!Utf8PathToWide(name, &entry.name) || !StatPath(PathJoin(utf8Folder, name), &status)) continue;
    entry.isDirectory = status.isDirectory;
    entry.modified = static_cast<int>(status.modified);
    entries.push_back(std::move(entry));
  }
  return entries;
}
