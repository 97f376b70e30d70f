/*
 * Checks where the program's data folder, thumbnail cache and font files are found. Data goes
 * under an absolute XDG_DATA_HOME, or else under .local/share in HOME, and is created when asked
 * for. Fonts are looked up by name, in any letter case, below the font folders. Each test starts
 * with fresh XDG folders, and the scoped variables put the environment back when their block ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/FileSystem.h"
#include "support/MessageBoxLog.h"
#include "support/ScopedEnvironment.h"
#include "util/Exceptions.h"
#include "util/ProgramFolders.h"
#include "util/TextConversion.h"

namespace {

// True only for an existing directory; a path that StatPath cannot read gives false.
bool IsFolder(const std::string& path) {
  FileStatus status;
  return StatPath(path, &status) && status.isDirectory;
}

// Takes a UTF-16 path and is true only for a regular file.
bool IsFile(const std::u16string& path) {
  FileStatus status;
  return StatPath(Utf16ToUtf8(path), &status) && status.isRegular;
}

}  // namespace

TEST(ProgramFolders, DataFolderIsCreatedWithTheFoldersAboveIt) {
  FreshXdgFolders xdg;
  const std::string data = xdg.DataHome() + "/deeper/share";
  ScopedEnvironmentVariable variable("XDG_DATA_HOME", data.c_str());
  // Asking for the data folder creates it together with the missing folders above it, but the
  // thumbnail folder inside it is made only once it is asked for itself.
  EXPECT_EQ(GetApplicationDataPath(u""), Utf8ToUtf16(data + "/Lumisto/"));
  EXPECT_TRUE(IsFolder(data + "/Lumisto"));
  EXPECT_EQ(GetApplicationDataPath(u"lumisto.db"), Utf8ToUtf16(data + "/Lumisto/lumisto.db"));
  EXPECT_FALSE(IsFolder(data + "/Lumisto/ThumbCache"));
  EXPECT_EQ(GetThumbCachePath(u""), Utf8ToUtf16(data + "/Lumisto/ThumbCache/"));
  EXPECT_TRUE(IsFolder(data + "/Lumisto/ThumbCache"));
  EXPECT_EQ(GetThumbCachePath(u"0000002a.jpg"), Utf8ToUtf16(data + "/Lumisto/ThumbCache/0000002a.jpg"));
}

TEST(ProgramFolders, CacheFolderAloneMakesOnlyItsLastLevel) {
  FreshXdgFolders xdg;
  // The cache path is given under the data home without the program's folder being created there.
  EXPECT_EQ(GetThumbCachePath(u""), Utf8ToUtf16(xdg.DataHome() + "/Lumisto/ThumbCache/"));
  EXPECT_TRUE(IsFolder(xdg.DataHome()));
  EXPECT_FALSE(IsFolder(xdg.DataHome() + "/Lumisto"));
}

TEST(ProgramFolders, DataFolderDefaultsToLocalShareUnderHome) {
  FreshXdgFolders xdg;
  // An unset, empty or relative XDG_DATA_HOME is passed over in favour of the home folder.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnvironmentVariable variable("XDG_DATA_HOME", value);
    EXPECT_EQ(GetApplicationDataPath(u"x"), Utf8ToUtf16(xdg.Home() + "/.local/share/Lumisto/x"));
  }
}

TEST(ProgramFolders, AFolderThatCannotBeNamedShowsItsBoxAndThrows) {
  FreshXdgFolders xdg;
  MessageBoxLog log;
  {
    ScopedEnvironmentVariable data("XDG_DATA_HOME", nullptr);
    ScopedEnvironmentVariable home("HOME", nullptr);
    // With neither variable set, no data folder can be named.
    EXPECT_THROW(GetApplicationDataPath(u""), CExp);
  }
  {
    // A file where the data folder should be.
    TestFolder folder;
    ScopedEnvironmentVariable data("XDG_DATA_HOME", folder.Write("file", "x").c_str());
    EXPECT_THROW(GetThumbCachePath(u""), CExp);
  }
  {
    ScopedEnvironmentVariable data("XDG_DATA_HOME", "/tmp/caf\xE9");  // not UTF-8
    EXPECT_THROW(GetApplicationDataPath(u""), CExp);
  }
  // Each failure logs one warning line that names the function, in the order of the calls.
  EXPECT_EQ(log.Text(), WarningBoxLine("GetApplicationDataPath fails") +
                            WarningBoxLine("GetThumbCachePath fails") +
                            WarningBoxLine("GetApplicationDataPath fails"));
}

TEST(ProgramFolders, EveryDefaultFontIsAnInstalledDejaVuFace) {
  FreshXdgFolders xdg;
  // The two default font names must map to installed files, the bold name to a bold face and the
  // regular name to a face that is not bold.
  const std::u16string regular = GetFontPath(u"verdana.ttf");
  const std::u16string bold = GetFontPath(u"verdanab.ttf");
  EXPECT_TRUE(IsFile(regular));
  EXPECT_TRUE(IsFile(bold));
  EXPECT_NE(Utf16ToUtf8(regular).find("DejaVuSans"), std::string::npos) << Utf16ToUtf8(regular);
  EXPECT_NE(Utf16ToUtf8(bold).find("DejaVuSans-Bold"), std::string::npos) << Utf16ToUtf8(bold);
  EXPECT_EQ(Utf16ToUtf8(regular).find("Bold"), std::string::npos) << Utf16ToUtf8(regular);
  // The case of the name asked for is ignored.
  EXPECT_EQ(GetFontPath(u"VerdanaBD.TTF"), bold);
}

TEST(ProgramFolders, FontFilesAreFoundByNameInAnyCaseBelowTheFontFolders) {
  FreshXdgFolders xdg;
  const std::string userFonts = xdg.Home() + "/.fonts";
  ASSERT_EQ(mkdir(userFonts.c_str(), 0777), 0);
  ASSERT_EQ(mkdir((userFonts + "/Sub").c_str(), 0777), 0);
  std::ofstream(userFonts + "/Sub/MyFace.TTF") << "not really a font";
  const std::u16string found = Utf8ToUtf16(userFonts + "/Sub/MyFace.TTF");
  // A font under the user's .fonts folder is found by its bare file name or by its path below that
  // folder, in any letter case.
  EXPECT_EQ(GetFontPath(u"myface.ttf"), found);
  EXPECT_EQ(GetFontPath(u"sub/MYFACE.ttf"), found);
  // The system's own files are found the same way, before fontconfig is asked.
  EXPECT_EQ(GetFontPath(u"dejavusans-bold.ttf"), u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST(ProgramFolders, FontPathsOfOtherForms) {
  FreshXdgFolders xdg;
  EXPECT_EQ(GetFontPath(u"/opt/fonts/x.ttf"), u"/opt/fonts/x.ttf");  // used as it is
  // An empty name gives the system font folder itself.
  EXPECT_EQ(GetFontPath(u""), u"/usr/share/fonts/");
  // Nothing of the name is installed: fontconfig's closest face still opens.
  EXPECT_TRUE(IsFile(GetFontPath(u"nosuchfamilyqq.ttf")));
  // A name that is only the bold mark names no family.
  EXPECT_EQ(GetFontPath(u"bd.ttf"), u"/usr/share/fonts/bd.ttf");
  MessageBoxLog log;
  // A name with a lone surrogate or an embedded zero cannot become a path, so each one throws and
  // logs a warning.
  EXPECT_THROW(GetFontPath(std::u16string(u"a") + char16_t(0xD800) + u".ttf"), CExp);
  EXPECT_THROW(GetFontPath(std::u16string(u"a\0b.ttf", 7)), CExp);
  EXPECT_EQ(log.Text(), WarningBoxLine("GetFontPath fails") + WarningBoxLine("GetFontPath fails"));
}
