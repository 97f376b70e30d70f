#include "util/ProgramFolders.h"

#include "platform/FileSystem.h"
#include "platform/FontLookup.h"
#include "platform/PathText.h"
#include "platform/XdgFolders.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"
#include "util/TextConversion.h"

namespace {

// A folder below the user data folder, created there (its last level only).
// A data folder whose name is not UTF-8 cannot be carried as wide text and
// counts as one that cannot be named.
std::u16string MadeUnderUserData(const std::u16string& folderPart, const char* failure) {
  const std::string home = UserDataFolder();
  std::u16string wideHome;
  if (home.empty() || !Utf8PathToWide(home, &wideHome) || !CreateFolderWithParents(home))
    throw CExp(failure);
  const std::u16string folder = PathJoin(wideHome, folderPart);
  MakeDirectory(Utf16ToUtf8(folder));
  return folder;
}

}  // namespace

// The library and the settings live here, so the program's own folder is
// checked, not just made: a file of its name or a data folder the user cannot
// write in would otherwise only show when the library fails to open, after
// the settings file was written somewhere.
std::u16string GetApplicationDataPath(const std::u16string& fileName) {
  const char* failure = "GetApplicationDataPath fails";
  const std::u16string folder = MadeUnderUserData(u"Lumisto/", failure);
  if (!WritableFolder(Utf16ToUtf8(folder))) throw CExp(failure);
  return PathJoin(folder, fileName);
}

std::u16string GetThumbCachePath(const std::u16string& fileName) {
  return PathJoin(MadeUnderUserData(u"Lumisto/ThumbCache/", "GetThumbCachePath fails"), fileName);
}

std::u16string GetFontPath(const std::u16string& fontFileName) {
  if (!fontFileName.empty() && fontFileName[0] == kPathSeparator) return fontFileName;
  std::string name;
  std::u16string path;
  if (!WidePathToUtf8(fontFileName, &name) || !Utf8PathToWide(FindFontFile(name), &path))
    throw CExp("GetFontPath fails");
  return path;
}
