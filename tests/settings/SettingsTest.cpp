/*
 * Checks the Settings table against a registry text file in fresh XDG folders: which stored values
 * load, which are ignored by type or size, and what is written back. A Settings built with true
 * saves on destruction and one built with false never writes, so a test saves by letting a scope
 * end. Getters of the wrong kind show a warning box, captured by MessageBoxLog, and throw CExp.
 * The global g_settings is checked in forked children, where a normal exit saves it and _exit does
 * not.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/FileSystem.h"
#include "platform/RegistryStore.h"
#include "settings/Settings.h"
#include "support/MessageBoxLog.h"
#include "support/ScopedEnvironment.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// Section headers of the registry file: ordinary settings sit under the first key, fonts under the
// second, and each test's registry text starts with one of them so its values land under that key.
const char kPreferences[] = "[Software\\Lumisto\\Lumisto\\Preferences]\n";
const char kFonts[] = "[Software\\Lumisto\\Lumisto\\Preferences\\Fonts]\n";

// What a fresh run saves: every setting in creation order within its key.
std::string DefaultRegistry(const std::string& dataFolder) {
  // The saved text opens with a header line and then each key in brackets. Ints are written as
  // dword with eight hex digits (256 is 00000100). Doubles are quoted with six decimals, strings
  // are quoted, and fonts are written as size, face index and quoted file name. A blank line parts
  // the two keys. The data paths depend on the XDG data folder, so they are built from it.
  return std::string("Lumisto registry 1\n") + kPreferences +
         "\"DatabaseLocation\"=\"" + dataFolder + "/Lumisto/lumisto.db\"\n"
         "\"ThumbCacheLocation\"=\"" + dataFolder + "/Lumisto/ThumbCache/\"\n"
         "\"MaxTextureSize\"=dword:00000100\n"
         "\"ThumbSize\"=dword:00000064\n"
         "\"BigThumbSize\"=dword:000000c8\n"
         "\"BorderSize\"=\"0.033300\"\n"
         "\"ShadowSize\"=\"0.333000\"\n"
         "\"BorderAlpha\"=dword:000000a0\n"
         "\"Inertia\"=\"0.150000\"\n"
         "\"Fullscreen\"=dword:00000000\n"
         "\"ResolutionX\"=dword:00000400\n"
         "\"ResolutionY\"=dword:00000300\n"
         "\"BitDepth\"=dword:00000020\n"
         "\"UseSpiral\"=dword:00000000\n"
         "\"Framerate\"=dword:00000064\n"
         "\"Responsivity\"=dword:00000032\n"
         "\"ImageLoadChunk\"=dword:00000004\n"
         "\"HighQuality\"=dword:00000000\n"
         "\"IndexOnLoad\"=dword:00000000\n"
         "\"LockedOnLoad\"=dword:00000000\n"
         "\"FilmStripRows\"=dword:00000001\n"
         "\"MaxMemoryUsage\"=dword:00000040\n"
         "\"ThumbCacheSize\"=dword:00001388\n"
         "\"WelcomeMessage\"=dword:00000000\n"
         "\"ZoomSpeed\"=\"1.250000\"\n"
         "\"FadeSpeed\"=\"0.200000\"\n"
         "\"FilmStripPosition\"=\"0.000000\"\n"
         "\"FancyBrowserLimit\"=dword:000001f4\n"
         "\"ShowBrowserWhenViewing\"=dword:00000001\n"
         "\"KeepAccurateLogs\"=dword:00000001\n"
         "\"ToolbarIconSize\"=dword:00000030\n"
         "\"AutoOrder\"=dword:00000000\n"
         "\"UseFuzzyMatching\"=dword:00000001\n"
         "\"UseThumbCache\"=dword:00000001\n"
         "\"ShowDirectories\"=dword:00000000\n"
         "\"ThumbCacheQuality\"=dword:00000032\n"
         "\"AutoExtractWords\"=dword:00000001\n"
         "\"UseWordIndexing\"=dword:00000001\n"
         "\"MaxWordLength\"=dword:00000019\n"
         "\"MinWordLength\"=dword:00000003\n"
         "\"SyncIPTC\"=dword:00000001\n"
         "\"HotSpotSize\"=dword:00000008\n"
         "\"StretchToFit\"=dword:00000001\n"
         "\"ShrinkToFit\"=dword:00000001\n"
         "\"NavigateWhileZooming\"=dword:00000000\n"
         "\"PreloadImages\"=dword:00000001\n"
         "\"ConfirmNewTag\"=dword:00000001\n"
         "\n" + kFonts +
         "\"DirectoryFont\"=\"24,0,\\\"verdana.ttf\\\"\"\n"
         "\"FilmStripFont\"=\"16,0,\\\"verdanab.ttf\\\"\"\n"
         "\"ListTitleFont\"=\"18,0,\\\"verdanab.ttf\\\"\"\n"
         "\"InputFieldFont\"=\"18,0,\\\"verdana.ttf\\\"\"\n"
         "\"ImageDetailFont\"=\"12,0,\\\"verdana.ttf\\\"\"\n"
         "\"ImageDetailTitleFont\"=\"12,0,\\\"verdanab.ttf\\\"\"\n"
         "\"StatusLineFont\"=\"14,0,\\\"verdana.ttf\\\"\"\n"
         "\"ListFont\"=\"16,0,\\\"verdana.ttf\\\"\"\n";
}

// True only when the path exists and stat reports a directory; a missing path gives false, not an
// error.
bool IsFolder(const std::string& path) {
  FileStatus status;
  return StatPath(path, &status) && status.isDirectory;
}

// Only the suffix is compared, because the default path begins with the test's temporary data
// folder; the size check needs at least one character before the suffix, so the bare suffix does
// not count.
bool HasDefaultDatabase(const Settings& settings) {
  const std::u16string path = settings.GetString(DatabaseLocation);
  const std::u16string end = u"/Lumisto/lumisto.db";
  return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// A fresh config home has no Lumisto folder yet, so it is made first; if it already exists,
// mkdir's failure is ignored. The file is replaced before any Settings is built, so the
// constructor reads it.
void WriteUserRegistry(const FreshXdgFolders& xdg, const std::string& content) {
  mkdir((xdg.ConfigHome() + "/Lumisto").c_str(), 0777);
  ASSERT_TRUE(ReplaceFileAtomically(xdg.UserRegistry(), content));
}

}  // namespace

// Construction with false still creates the data folder and its ThumbCache subfolder, although
// nothing is saved.
TEST(Settings, AnEmptyRegistryGivesEveryDefault) {
  FreshXdgFolders xdg;
  Settings settings(false);
  const std::string data = xdg.DataHome() + "/Lumisto/";
  EXPECT_TRUE(IsFolder(data));
  EXPECT_TRUE(IsFolder(data + "ThumbCache"));
  // The database default sits directly in the data folder; the cache default keeps its trailing
  // slash.
  EXPECT_EQ(settings.GetString(DatabaseLocation), Utf8ToUtf16(data + "lumisto.db"));
  EXPECT_EQ(settings.GetString(ThumbCacheLocation), Utf8ToUtf16(data + "ThumbCache/"));

  const std::pair<SettingId, int> ints[] = {
      {MaxTextureSize, 256}, {ThumbSize, 100}, {BorderAlpha, 160}, {Fullscreen, 0},
      {ResolutionX, 1024}, {ResolutionY, 768}, {BitDepth, 32}, {Framerate, 100},
      {ImageLoadChunk, 4}, {HighQuality, 0}, {IndexOnLoad, 0}, {LockedOnLoad, 0},
      {MaxMemoryUsage, 64}, {FancyBrowserLimit, 500}, {ShowBrowserWhenViewing, 1},
      {KeepAccurateLogs, 1}, {AutoOrder, 0}, {BigThumbSize, 200}, {Responsivity, 50},
      {FilmStripRows, 1}, {UseFuzzyMatching, 1}, {UseThumbCache, 1}, {ThumbCacheQuality, 50},
      {ThumbCacheSize, 5000}, {ToolbarIconSize, 48}, {UseSpiral, 0}, {WelcomeMessage, 0},
      {ShowDirectories, 0}, {AutoExtractWords, 1}, {UseWordIndexing, 1}, {MaxWordLength, 25},
      {MinWordLength, 3}, {SyncIPTC, 1}, {NavigateWhileZooming, 0}, {HotSpotSize, 8},
      {StretchToFit, 1}, {ShrinkToFit, 1}, {PreloadImages, 1}, {ConfirmNewTag, 1},
  };
  // Streaming the id into the message names the setting that differs.
  for (const auto& [id, value] : ints) EXPECT_EQ(settings.GetInt(id), value) << id;
  const std::pair<SettingId, double> doubles[] = {
      {ShadowSize, 0.333}, {BorderSize, 0.0333}, {Inertia, 0.15},
      {ZoomSpeed, 1.25},   {FadeSpeed, 0.2},     {FilmStripPosition, 0.0},
  };
  // Defaults compare exactly with double literals; only values read back from stored text go
  // through single precision, as the BorderSize case further down shows.
  for (const auto& [id, value] : doubles) EXPECT_EQ(settings.GetDouble(id), value) << id;
  struct FontCase {
    SettingId id;
    std::u16string file;
    int size;
  } fonts[] = {
      {DirectoryFont, u"verdana.ttf", 24},       {FilmStripFont, u"verdanab.ttf", 16},
      {InputFieldFont, u"verdana.ttf", 18},      {ImageDetailFont, u"verdana.ttf", 12},
      {ImageDetailTitleFont, u"verdanab.ttf", 12}, {StatusLineFont, u"verdana.ttf", 14},
      {ListFont, u"verdana.ttf", 16},            {ListTitleFont, u"verdanab.ttf", 18},
  };
  for (const FontCase& c : fonts) {
    // Each default font has face index 0; the file and size come from the font text under the
    // Fonts key.
    FontSpec font = settings.GetFont(c.id);
    EXPECT_EQ(font.file, c.file) << c.id;
    EXPECT_EQ(font.size, c.size) << c.id;
    EXPECT_EQ(font.faceIndex, 0) << c.id;
  }
  // 39 ints, 6 doubles, 8 fonts and 2 strings: all 55.
  EXPECT_EQ(std::size(ints) + std::size(doubles) + std::size(fonts) + 2, 55u);
}

// The first save starts from an empty config, so the file holds only defaults, in exactly the
// order DefaultRegistry lists them.
TEST(Settings, SavingWritesAllValuesInCreationOrderWithinEachKey) {
  FreshXdgFolders xdg;
  { Settings settings(true); }
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), DefaultRegistry(xdg.DataHome()));
  // Loaded and saved again, nothing changes: doubles do not drift.
  { Settings settings(true); }
  // The second pass reads the file the first wrote and writes it back; equal bytes show that
  // values such as 0.033300 format to the same six decimals after the single-precision read.
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), DefaultRegistry(xdg.DataHome()));
}

// Each case gets its own fresh folders and registry file, so no case sees another's values, and
// its check runs on a Settings that does not save.
TEST(Settings, StoredValuesAreReadOrIgnoredByTheirTypeAndSize) {
  // A 510-character string is accepted below while a 600-character one is not, so this length sits
  // on the accepted side.
  const std::string chars510(510, 'x');
  // Ints: dword 00000096 is 150 and replaces the default 100. A quoted "150" is ignored for an
  // int. A lower-case name still matches, and ffffffff reads as the signed -1.
  struct Case {
    // Doubles: "0.25" is taken, while unparsable text or a dword keeps the default 0.15. "0.5"
    // plus 506 zeros is 509 characters and is read; one more zero makes 510, and the value is
    // dropped.
    std::string registry;
    // Strings: hex(1) bytes give the same text with or without a trailing zero pair, while hex(2)
    // and a 600-character string leave the default. Fonts are read only from the Fonts key.
    std::function<void(const Settings&)> check;
  } cases[] = {
      {std::string(kPreferences) + "\"ThumbSize\"=dword:00000096\n",
       [](const Settings& s) { EXPECT_EQ(s.GetInt(ThumbSize), 150); }},
      {std::string(kPreferences) + "\"ThumbSize\"=\"150\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetInt(ThumbSize), 100); }},
      {std::string(kPreferences) + "\"thumbsize\"=dword:ffffffff\n",
       [](const Settings& s) { EXPECT_EQ(s.GetInt(ThumbSize), -1); }},
      {std::string(kPreferences) + "\"Inertia\"=\"0.25\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(Inertia), 0.25); }},
      {std::string(kPreferences) + "\"Inertia\"=\"abc\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(Inertia), 0.15); }},
      {std::string(kPreferences) + "\"Inertia\"=dword:00000001\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(Inertia), 0.15); }},
      // Single precision: the float nearest to the text.
      {std::string(kPreferences) + "\"BorderSize\"=\"0.033300\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(BorderSize), static_cast<double>(0.0333f)); }},
      // A double's text may take 509 bytes and its terminator, no more.
      {std::string(kPreferences) + "\"Inertia\"=\"0.5" + std::string(506, '0') + "\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(Inertia), 0.5); }},
      {std::string(kPreferences) + "\"Inertia\"=\"0.5" + std::string(507, '0') + "\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetDouble(Inertia), 0.15); }},
      {std::string(kPreferences) + "\"DatabaseLocation\"=\"/elsewhere/lib.db\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetString(DatabaseLocation), u"/elsewhere/lib.db"); }},
      // Written with and without a terminating zero character: the same text.
      {std::string(kPreferences) + "\"DatabaseLocation\"=hex(1):2f,00,61,00,00,00\n",
       [](const Settings& s) { EXPECT_EQ(s.GetString(DatabaseLocation), u"/a"); }},
      {std::string(kPreferences) + "\"DatabaseLocation\"=hex(1):2f,00,61,00\n",
       [](const Settings& s) { EXPECT_EQ(s.GetString(DatabaseLocation), u"/a"); }},
      {std::string(kPreferences) + "\"DatabaseLocation\"=hex(2):2f,00,61,00\n",
       [](const Settings& s) { EXPECT_TRUE(HasDefaultDatabase(s)); }},
      {std::string(kPreferences) + "\"DatabaseLocation\"=\"" + chars510 + "\"\n",
       [&](const Settings& s) { EXPECT_EQ(s.GetString(DatabaseLocation), Utf8ToUtf16(chars510)); }},
      {std::string(kPreferences) + "\"DatabaseLocation\"=\"" + std::string(600, 'x') + "\"\n",
       [](const Settings& s) { EXPECT_TRUE(HasDefaultDatabase(s)); }},
      {std::string(kFonts) + "\"StatusLineFont\"=\"18,1,\\\"My Face.ttf\\\"\"\n",
       [](const Settings& s) {
         // The file name keeps its space: the name is the text between the escaped quotes, and 1
         // becomes the face index.
         FontSpec font = s.GetFont(StatusLineFont);
         EXPECT_EQ(font.file, u"My Face.ttf");
         EXPECT_EQ(font.size, 18);
         EXPECT_EQ(font.faceIndex, 1);
       }},
      // A font under the Preferences key is not where fonts are read.
      {std::string(kPreferences) + "\"StatusLineFont\"=\"18,1,\\\"x.ttf\\\"\"\n",
       [](const Settings& s) { EXPECT_EQ(s.GetFont(StatusLineFont).size, 14); }},
  };
  for (const Case& c : cases) {
    // The first 120 characters of the registry name the failing case in the trace.
    SCOPED_TRACE(c.registry.substr(0, 120));
    FreshXdgFolders xdg;
    WriteUserRegistry(xdg, c.registry);
    Settings settings(false);
    c.check(settings);
  }
}

// A line whose dword lacks eight hex digits is skipped on load without harming the next line, and
// on save it is written back verbatim in its place.
TEST(Settings, AMalformedLineCostsNothingElseAndIsKept) {
  FreshXdgFolders xdg;
  const std::string malformed = "\"ThumbSize\"=dword:96";
  WriteUserRegistry(xdg, std::string(kPreferences) + malformed + "\n\"BigThumbSize\"=dword:0000012c\n");
  {
    Settings settings(true);
    // ThumbSize keeps its default 100 because the malformed value is not read, while the next
    // line's 0x12c, which is 300, is.
    EXPECT_EQ(settings.GetInt(ThumbSize), 100);
    EXPECT_EQ(settings.GetInt(BigThumbSize), 300);
  }
  const std::string saved = ReadFileBytes(xdg.UserRegistry());
  // The malformed line stays directly before the line that followed it in the file.
  EXPECT_NE(saved.find("\n" + malformed + "\n\"BigThumbSize\"=dword:0000012c\n"), std::string::npos);
  // ThumbSize is also saved with its default 0x64 (100), so the saved file holds two lines for it.
  EXPECT_NE(saved.find("\"ThumbSize\"=dword:00000064\n"), std::string::npos);
}

// A stored database and cache location replace the defaults, yet construction still creates the
// default data folder and its ThumbCache.
TEST(Settings, AStoredDatabaseLocationStillCreatesTheDefaultDataFolder) {
  FreshXdgFolders xdg;
  WriteUserRegistry(xdg, std::string(kPreferences) + "\"DatabaseLocation\"=\"/elsewhere/lib.db\"\n" +
                             "\"ThumbCacheLocation\"=\"/elsewhere/cache/\"\n");
  Settings settings(false);
  EXPECT_TRUE(IsFolder(xdg.DataHome() + "/Lumisto/ThumbCache"));
  EXPECT_EQ(settings.GetString(ThumbCacheLocation), u"/elsewhere/cache/");
}

// Each getter checks the stored kind first, and so does SetInt: a mismatch shows a warning box,
// which log records, and throws CExp. Id 55 equals the count of settings and is reported as not
// found.
TEST(Settings, GettersOfAnotherKindOrAnUnknownIdShowTheirBoxAndThrow) {
  FreshXdgFolders xdg;
  Settings settings(false);
  MessageBoxLog log;
  EXPECT_THROW(settings.GetDouble(ThumbSize), CExp);
  EXPECT_THROW(settings.GetInt(Inertia), CExp);
  EXPECT_THROW(settings.SetInt(Inertia, 1), CExp);
  EXPECT_THROW(settings.GetString(DirectoryFont), CExp);
  EXPECT_THROW(settings.GetFont(DatabaseLocation), CExp);
  EXPECT_THROW(settings.GetInt(static_cast<SettingId>(55)), CExp);
  // One box appears per failing call, in call order, each with its own text.
  EXPECT_EQ(log.Text(), WarningBoxLine("Not double") + WarningBoxLine("Not int") +
                            WarningBoxLine("Not int") + WarningBoxLine("Not string") +
                            WarningBoxLine("Not font") + WarningBoxLine("Id not found"));
}

// Loading accepts font text with an empty file name; only GetFont parses it, and that is where it
// fails.
TEST(Settings, AMalformedFontFailsOnlyWhenRead) {
  FreshXdgFolders xdg;
  WriteUserRegistry(xdg, std::string(kFonts) + "\"ListFont\"=\"16,0,\\\"\\\"\"\n");
  Settings settings(false);
  MessageBoxLog log;
  EXPECT_THROW(settings.GetFont(ListFont), CExp);
  // A second read fails with the same box, so a failed parse leaves the stored text as it was.
  EXPECT_THROW(settings.GetFont(ListFont), CExp);
  EXPECT_EQ(log.Text(), WarningBoxLine("Font init 16,0,\"\"") + WarningBoxLine("Font init 16,0,\"\""));
}

TEST(Settings, SetIntChangesOnlyTheMemoryUntilTheTableIsSaved) {
  FreshXdgFolders xdg;
  WriteUserRegistry(xdg, std::string(kPreferences) + "\"WelcomeMessage\"=dword:00000001\n");
  {
    Settings settings(false);  // as after an abnormal end: nothing is written
    settings.SetInt(WelcomeMessage, 4044);
    EXPECT_EQ(settings.GetInt(WelcomeMessage), 4044);
  }
  // A fresh Settings reads the file, which still holds 1.
  EXPECT_EQ(Settings(false).GetInt(WelcomeMessage), 1);
  {
    Settings settings(true);
    // Built with true, the table's destructor writes 4044, and the next load sees it.
    settings.SetInt(WelcomeMessage, 4044);
  }
  EXPECT_EQ(Settings(false).GetInt(WelcomeMessage), 4044);
}

// The work runs in forked children, so the parent's own g_settings and its exit are untouched; the
// parent's reads show the child's save lands in the folders of normal.
TEST(Settings, TheGlobalTableIsSavedAtNormalExitOnly) {
  FreshXdgFolders normal;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_settings.SetInt(WelcomeMessage, 4044);
    std::exit(0);  // static destruction saves the table
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // WIFEXITED rules out a crash before the file is judged.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(Settings(false).GetInt(WelcomeMessage), 4044);
  const std::string saved = ReadFileBytes(normal.UserRegistry());
  // ConfirmNewTag and ListFont are present, so the whole table was saved, not only the changed
  // value.
  EXPECT_NE(saved.find("\"ConfirmNewTag\"=dword:00000001\n"), std::string::npos);
  EXPECT_NE(saved.find("\"ListFont\"="), std::string::npos);

  FreshXdgFolders abnormal;
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_settings.SetInt(WelcomeMessage, 4044);
    _exit(0);  // no static destruction
  }
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // _exit skips static destructors, so no registry file exists at all in the abnormal folders.
  EXPECT_FALSE(std::ifstream(abnormal.UserRegistry()).good());
}
