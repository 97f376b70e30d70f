// The real program, run as a user would run it, in fresh settings and data
// folders.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "settings/Settings.h"
#include "support/ChildProcess.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"
#include "util/Registry.h"
#include "util/TextConversion.h"

namespace {

namespace fs = std::filesystem;

// Registry key under which the preferences are stored; SetDatabaseLocation writes its value below
// it.
const char kPreferences[] = "Software\\Lumisto\\Lumisto\\Preferences";

class ProgramTest : public ::testing::Test {
 protected:
  // Runs the program to its end (at most 60 seconds); the exit code.
  int Run(const std::vector<std::string>& arguments, const EnvironmentChanges& changes = {}) {
    // The program's own path comes first, as argv[0], followed by the test's arguments.
    std::vector<std::string> argv = {LUMISTO_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The environment changes apply only to the child; tests pass DISPLAY with nullptr to start it
    // without a display.
    ChildProcess child(argv, changes);
    int code = child.Wait(60);
    // The child's error output is kept so that a failed expectation can print it.
    errors_ = child.Errors();
    return code;
  }

  std::string CacheFolder() const { return folders_.DataHome() + "/Lumisto/ThumbCache"; }
  std::string LibraryFile() const { return folders_.DataHome() + "/Lumisto/lumisto.db"; }
  std::string UserRegistry() const { return ReadFileBytes(folders_.UserRegistry()); }

  void SetDatabaseLocation(const std::string& path) {
    // Written before the run so that the started program opens the library at this path.
    ASSERT_TRUE(RegWriteStringW(kPreferences, "DatabaseLocation", Utf8ToUtf16(path), HKEY_CURRENT_USER));
  }

  static bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

  FreshXdgFolders folders_;
  TestFolder work_;
  std::string errors_;
};

// Resolved to a canonical absolute path, the form expected inside the association command.
std::string ProgramPath() { return fs::canonical(LUMISTO_PROGRAM).string(); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sets the access and modification times to one fixed value unlike the freshly written files, so
// the test shows that an entry's age does not decide whether it is cleared.
void MakeOld(const std::string& path) {
  struct utimbuf times = {1000000000, 1000000000};
  utime(path.c_str(), &times);
}

}  // namespace

TEST_F(ProgramTest, ClearCacheRemovesOnlyEntriesAndOpensNothing) {
  // A folder named like a thumbnail: clearing must neither remove it nor reach into it, so its
  // inner file survives.
  fs::create_directories(CacheFolder() + "/sub.jpg");
  const std::string cache = CacheFolder() + "/";
  for (const char* name : {"00000001.jpg", "0000002a.jpg", "OLD.JPG", "notes.txt",
                           "00000003.jpg.fresh1.tmp", "sub.jpg/inner.jpg"})
    WriteFile(cache + name, "bytes");
  MakeOld(cache + "OLD.JPG");

  // Even without a display, clearing the cache must finish with code 0.
  EXPECT_EQ(Run({"-clearcache"}, {{"DISPLAY", nullptr}}), 0) << errors_;

  // Removed: top-level .jpg entries, whatever their hex name or letter case.
  for (const char* gone : {"00000001.jpg", "0000002a.jpg", "OLD.JPG"})
    EXPECT_FALSE(fs::exists(cache + gone)) << gone;
  // Kept: other extensions, temporary files whose name continues past .jpg, and anything inside a
  // subfolder.
  for (const char* kept : {"notes.txt", "00000003.jpg.fresh1.tmp", "sub.jpg/inner.jpg"})
    EXPECT_TRUE(fs::exists(cache + kept)) << kept;
  EXPECT_FALSE(fs::exists(LibraryFile()));
  // Every setting is written back at exit.
  const std::string registry = UserRegistry();
  // Each setting id from 0 to 54 must appear in the written file as its quoted name followed by
  // '='.
  for (int id = 0; id < 55; ++id) {
    const std::string& name = g_settings.Find(static_cast<SettingId>(id)).name;
    EXPECT_NE(registry.find("\"" + name + "\"="), std::string::npos) << name;
  }
}

TEST_F(ProgramTest, AssocWritesTheKeysOfTheChosenRoot) {
  // Expected command: the quoted program path followed by the quoted first-argument placeholder.
  const std::string command = "\"" + ProgramPath() + "\" \"%1\"";
  const struct {
    std::vector<std::string> arguments;
    bool user, machine;
  } cases[] = {
      {{"-assoc"}, true, false},
      {{"-assoc", "HKEY_LOCAL_MACHINE"}, false, true},
      {{"-assoc", "HKEY_LOCAL_MACHINE", "-assoc"}, true, true},
  };
  // The argument list picks the roots: -assoc alone writes the current user's, with
  // HKEY_LOCAL_MACHINE only the machine's, and repeated both.
  for (const auto& c : cases) {
    // Fresh folders for each case, so keys left by an earlier case cannot satisfy a later one.
    FreshXdgFolders folders;
    EXPECT_EQ(Run(c.arguments, {{"DISPLAY", nullptr}}), 0) << errors_;
    for (RegistryRoot root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      const bool expected = root == HKEY_CURRENT_USER ? c.user : c.machine;
      char16_t text[1024] = {};
      bool found = RegReadStringW("SOFTWARE\\Classes\\Applications\\Lumisto.exe\\shell\\open\\command",
                                  "", text, 1024, root);
      // &c - cases prints the row's index.
      EXPECT_EQ(found, expected) << &c - cases << " root " << root;
      if (found) {
        EXPECT_EQ(Utf16ToUtf8(text), command);
      }
      // Each image extension must name the program as its Application in exactly the roots
      // written.
      for (const char* extension : {"jpg", "jpeg", "png"}) {
        char application[64] = {};
        EXPECT_EQ(RegReadString(std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.") +
                                    extension, "Application", application, 64, root),
                  expected);
        if (expected) {
          EXPECT_STREQ(application, "Lumisto.exe");
        }
      }
    }
    EXPECT_FALSE(fs::exists(folders.DataHome() + "/Lumisto/lumisto.db"));
  }
}

TEST_F(ProgramTest, ClearCacheAndAssocTogetherDoBoth) {
  fs::create_directories(CacheFolder());
  WriteFile(CacheFolder() + "/00000001.jpg", "bytes");
  EXPECT_EQ(Run({"-clearcache", "-assoc"}, {{"DISPLAY", nullptr}}), 0) << errors_;
  EXPECT_FALSE(fs::exists(CacheFolder() + "/00000001.jpg"));
  // A text search of the user registry is enough to show that the association ran.
  EXPECT_NE(UserRegistry().find("Lumisto.exe"), std::string::npos);
}

TEST_F(ProgramTest, NoDisplayEndsWithAMessageAndCode1) {
  EXPECT_EQ(Run({}, {{"DISPLAY", nullptr}}), 1);
  EXPECT_NE(errors_.find("display"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(LibraryFile()));
}

TEST_F(ProgramTest, GarbageLibraryShowsTheSqliteBoxAndIsLeftAlone) {
  if (!HasDisplay()) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  const std::string garbage(3000, 'g');
  const std::string library = work_.Write("garbage.db", garbage);
  SetDatabaseLocation(library);
  const std::string log = work_.File("boxes.log");
  // The log variable points the child at a file where each box shown is written as one line.
  EXPECT_EQ(Run({}, {{"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}}), 1) << errors_;
  const std::string boxes = ReadFileBytes(log);
  EXPECT_NE(boxes.find("Caught teh exception\tfile is not a database\\nQuery: "), std::string::npos)
      << boxes;
  // The file, which is not a database, must come back byte for byte unchanged.
  EXPECT_EQ(ReadFileBytes(library), garbage);
}

TEST_F(ProgramTest, LibraryInAMissingFolderShowsTheOpenBox) {
  if (!HasDisplay()) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  const std::string library = work_.File("missing/folder/lumisto.db");
  SetDatabaseLocation(library);
  const std::string log = work_.File("boxes.log");
  EXPECT_EQ(Run({}, {{"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}}), 1) << errors_;
  // Newlines inside the box text appear as a backslash and n, which keeps each box on one log
  // line.
  EXPECT_EQ(ReadFileBytes(log), "Caught teh exception\tsqlite3_open fails\\n" + library +
                                    ": No such file or directory\tOK\tOK\n");
  // Opening fails without creating any of the missing folders.
  EXPECT_FALSE(fs::exists(work_.File("missing")));
}

// A data folder that cannot be made or written in ends every start after its
// box, with nothing written anywhere: no library, no cache, no settings.
TEST_F(ProgramTest, UnreachableDataFolderEndsEveryStartWithItsBoxAndCode1) {
  const std::string blocker = work_.Write("not-a-folder", "bytes");
  const std::string shadowed = work_.File("shadowed");
  fs::create_directory(shadowed);
  work_.Write("shadowed/Lumisto", "bytes");
  const std::string readOnly = work_.File("read-only");
  fs::create_directory(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const struct {
    const char* what;
    std::string dataHome;
    std::string unchanged;  // a file that keeps its bytes
    // The read-only case is skipped for root, which could write there anyway.
    bool asRoot;            // root writes in any folder
  } cases[] = {
      {"below a file", blocker + "/share", blocker, true},
      {"its folder a file", shadowed, shadowed + "/Lumisto", true},
      {"read-only", readOnly, "", false},
  };
  const std::string log = work_.File("boxes.log");
  for (const auto& c : cases) {
    if (!c.asRoot && geteuid() == 0) continue;
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {"-assoc"}, {"-clearcache"}}) {
      const std::string start = std::string(c.what) + ", " + (arguments.empty() ? "plain" : arguments[0]);
      // Cleared before each start so the log shows only that start's box.
      fs::remove(log);
      EXPECT_EQ(Run(arguments, {{"XDG_DATA_HOME", c.dataHome.c_str()}, {"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}}), 1)
          << start << ": " << errors_;
      // An uncaught exception would print this; exit code 1 must come from the box path instead.
      EXPECT_EQ(errors_.find("terminate called"), std::string::npos) << start << ": " << errors_;
      EXPECT_EQ(ReadFileBytes(log), "Caught teh exception\tGetApplicationDataPath fails\tOK\tOK\n") << start;
      // The child's data home is redirected, so the fixture's own folders must stay empty or
      // absent.
      EXPECT_TRUE(fs::is_empty(folders_.ConfigHome())) << start;
      EXPECT_TRUE(fs::is_empty(folders_.SystemConfig())) << start;
      EXPECT_TRUE(fs::is_empty(folders_.Home())) << start;
      EXPECT_FALSE(fs::exists(folders_.DataHome())) << start;
      if (!c.unchanged.empty()) {
        EXPECT_EQ(ReadFileBytes(c.unchanged), "bytes") << start;
      }
    }
  }
  // Nothing was written into the read-only folder, and the shadowed folder still holds just its
  // one file.
  EXPECT_TRUE(fs::is_empty(readOnly));
  EXPECT_EQ(std::distance(fs::directory_iterator(shadowed), fs::directory_iterator()), 1);
}
