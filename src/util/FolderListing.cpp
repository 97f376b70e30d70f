/*
 * Lists a folder's names that match a pattern through the UTF-8 file layer, and returns them as
 * UTF-16.
 */
#include "util/FolderListing.h"

#include "platform/FileSystem.h"
#include "util/PathConversion.h"

std::vector<std::u16string> ListFolderByPattern(const std::u16string& folder, const std::u16string& pattern) {
  std::vector<std::u16string> names;
  std::string utf8Folder, utf8Pattern;
  // If either path cannot be converted, the result is empty.
  if (!WidePathToUtf8(folder, &utf8Folder) || !WidePathToUtf8(pattern, &utf8Pattern)) return names;
  for (const std::string& name : ListFolder(utf8Folder, utf8Pattern)) {
    std::u16string wide;
    // Names that are not valid UTF-8 are skipped.
    if (Utf8PathToWide(name, &wide)) names.push_back(std::move(wide));
  }
  return names;
}
