/*
 * Tests the file-backed registry store: where each root's file lives under the XDG variables, how
 * values are written to it, and how a batch defers reading and writing. Each test builds a
 * FreshXdgFolders, so the user and machine registry files start absent in folders of their own,
 * and ScopedEnvironmentVariable changes variables only for its scope. Values are written with
 * RegistrySetValue and read back with RegistryGetValue or as raw file bytes. The later tests force
 * failures (a folder in the file's place, a file-size limit, a killed child process) and check
 * that the previous file survives each one, along with its mode and any symlink.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/FileSystem.h"
#include "platform/RegistryStore.h"
#include "support/RegistryValues.h"
#include "support/ScopedEnvironment.h"

namespace {

std::string TextAt(RegistryRoot root, const std::string& key, const std::string& name) {
  RegistryValue value;
  return RegistryGetValue(root, key, name, &value) ? value.text : "<none>";
}

// A whole registry file (header line, section K, value Kept="old") that the failure tests write
// first and then expect to find byte for byte after a write that fails.
const char kOldFile[] =
    "Lumisto registry 1\n"
    "[K]\n"
    "\"Kept\"=\"old\"\n";

// Limits the size of files this process may write, so that writing the
// registry fails (or, with SIGXFSZ's default action, kills the process) part
// way through the temporary file.
void LimitFileSize(rlim_t bytes) {
  struct rlimit limit;
  // Reads the current limits first so that only the soft limit changes; the hard limit stays,
  // which lets the caller raise the soft limit back to its saved value.
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

TEST(RegistryStore, EachRootHasItsFileInTheXdgFolders) {
  FreshXdgFolders xdg;
  // With the fresh folders in place, each root resolves to its own file there.
  EXPECT_EQ(RegistryFilePath(HKEY_CURRENT_USER), xdg.UserRegistry());
  EXPECT_EQ(RegistryFilePath(HKEY_LOCAL_MACHINE), xdg.MachineRegistry());
  {
    // Unset, empty or relative variables fall back to the defaults.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", "relative/config");
    // With XDG_CONFIG_DIRS unset, the machine root falls back to /etc/xdg.
    ScopedEnvironmentVariable dirs("XDG_CONFIG_DIRS", nullptr);
    // The relative XDG_CONFIG_HOME is ignored, so the user root falls back to $HOME/.config.
    EXPECT_EQ(RegistryFilePath(HKEY_CURRENT_USER), xdg.Home() + "/.config/Lumisto/registry.reg");
    EXPECT_EQ(RegistryFilePath(HKEY_LOCAL_MACHINE), "/etc/xdg/Lumisto/registry.reg");
  }
  {
    // Only the first entry of a colon-separated list is used.
    ScopedEnvironmentVariable dirs("XDG_CONFIG_DIRS", "/first/dir:/second/dir");
    EXPECT_EQ(RegistryFilePath(HKEY_LOCAL_MACHINE), "/first/dir/Lumisto/registry.reg");
  }
  {
    // An empty XDG_CONFIG_HOME and no HOME leave no user path at all.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", "");
    ScopedEnvironmentVariable home("HOME", nullptr);
    EXPECT_EQ(RegistryFilePath(HKEY_CURRENT_USER), "");
    // With no path, a write fails instead of landing somewhere relative.
    EXPECT_FALSE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("x")));
  }
}

TEST(RegistryStore, WritesCreateTheFolderAndFileOfTheirRootOnly) {
  FreshXdgFolders xdg;
  EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "V"), "<none>");
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("user")));
  // The first write creates the folder and a file made of the header line, the section and the
  // value.
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), "Lumisto registry 1\n[K]\n\"V\"=\"user\"\n");
  // Writing the user root does not create a value in the machine root.
  EXPECT_EQ(TextAt(HKEY_LOCAL_MACHINE, "K", "V"), "<none>");
  ASSERT_TRUE(RegistrySetValue(HKEY_LOCAL_MACHINE, "K", "V", TextValue("machine")));
  // The lookup uses "k" and "v" but finds "K" and "V", so key and value names match regardless of
  // case.
  EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "k", "v"), "user");
  EXPECT_EQ(TextAt(HKEY_LOCAL_MACHINE, "K", "V"), "machine");
  // Only the registry file is left in the folder: no temporary.
  EXPECT_EQ(ListFolder(xdg.ConfigHome() + "/Lumisto", "*"), std::vector<std::string>{"registry.reg"});
}

TEST(RegistryStore, ABatchReadsOnceAndWritesOnceAtItsOutermostEnd) {
  FreshXdgFolders xdg;
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "Before", TextValue("1")));
  const std::string before = ReadFileBytes(xdg.UserRegistry());
  {
    // The batch reads the file on first access and serves later reads from what it read.
    RegistryBatch batch;
    EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "Before"), "1");
    // Changed behind the batch's back after it read the file: not seen, and
    // replaced when the batch writes.
    ReplaceFileAtomically(xdg.UserRegistry(), "[K]\n\"Outside\"=\"2\"\n");
    EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "Outside"), "<none>");
    {
      RegistryBatch inner;
      ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "A", TextValue("a")));
    }
    ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "B", TextValue("b")));
    EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "A"), "a");
    // Inside the outer batch the file still holds only what was written from outside.
    EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), "[K]\n\"Outside\"=\"2\"\n");
  }
  // When the outer batch ends, it writes its cached contents with A and B added in the order they
  // were set, so the outside change is lost.
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), before + "\"A\"=\"a\"\n\"B\"=\"b\"\n");
  EXPECT_FALSE(std::ifstream(xdg.MachineRegistry()).good());  // untouched roots are not written
}

TEST(RegistryStore, AFileThatCannotBeReadIsNeverReplaced) {
  FreshXdgFolders xdg;
  // A folder where the file should be: opening works, reading does not.
  ASSERT_EQ(mkdir((xdg.ConfigHome() + "/Lumisto").c_str(), 0777), 0);
  // A folder at the registry file's path can be opened but not read as a file.
  ASSERT_EQ(mkdir(xdg.UserRegistry().c_str(), 0777), 0);
  EXPECT_FALSE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("x")));
  {
    RegistryBatch batch;
    // Inside a batch the write fails when it is made, not later when the batch ends.
    EXPECT_FALSE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("x")));
  }
  FileStatus status;
  ASSERT_TRUE(StatPath(xdg.UserRegistry(), &status));
  // The path is still a folder, so no write replaced it.
  EXPECT_TRUE(status.isDirectory);
}

TEST(RegistryStore, AFailedWriteLeavesThePreviousFileWhole) {
  FreshXdgFolders xdg;
  // ReplaceFileAtomically does not create the missing Lumisto folder.
  EXPECT_FALSE(ReplaceFileAtomically(xdg.UserRegistry(), kOldFile));  // no folder yet
  ASSERT_EQ(mkdir((xdg.ConfigHome() + "/Lumisto").c_str(), 0777), 0);
  ASSERT_TRUE(ReplaceFileAtomically(xdg.UserRegistry(), kOldFile));

  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the test
  // process.
  sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
  // 100 bytes is less than the 1000-character value, so writing the temporary file fails part way
  // through.
  LimitFileSize(100);
  const bool written = RegistrySetValue(HKEY_CURRENT_USER, "K", "Big", TextValue(std::string(1000, 'x')));
  // The limit and the handler are restored before any check, so a failing assertion cannot leave
  // them in force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), kOldFile);
  // The old file is intact and the failed temporary has been removed.
  EXPECT_EQ(ListFolder(xdg.ConfigHome() + "/Lumisto", "*"), std::vector<std::string>{"registry.reg"});
}

TEST(RegistryStore, AProcessKilledWhileWritingLeavesThePreviousFileWhole) {
  FreshXdgFolders xdg;
  ASSERT_EQ(mkdir((xdg.ConfigHome() + "/Lumisto").c_str(), 0777), 0);
  ASSERT_TRUE(ReplaceFileAtomically(xdg.UserRegistry(), kOldFile));

  // The write happens in a forked child, so the signal kills the child and not the test runner.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit noCore = {0, 0};
    // A zero core limit keeps the child's death from leaving a core file behind.
    setrlimit(RLIMIT_CORE, &noCore);
    // Restores the default action, so going past the size limit kills the child.
    signal(SIGXFSZ, SIG_DFL);
    LimitFileSize(100);
    RegistrySetValue(HKEY_CURRENT_USER, "K", "Big", TextValue(std::string(1000, 'x')));
    _exit(0);  // not reached: the write past the limit kills the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), kOldFile);
  // A read goes to the intact file, not to the temporary.
  EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "Kept"), "old");
  // The half-written temporary it leaves behind is never read, and the next
  // write still works.
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "Next", TextValue("new")));
  // The new value is appended after Kept in section K.
  EXPECT_EQ(ReadFileBytes(xdg.UserRegistry()), std::string(kOldFile) + "\"Next\"=\"new\"\n");
}

TEST(RegistryStore, ANewFileHasAnOrdinaryFilesMode) {
  FreshXdgFolders xdg;
  const mode_t saved = umask(027);
  const bool written = RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("1"));
  // The umask is restored before the assertion, so a failure cannot leave 027 in place.
  umask(saved);
  ASSERT_TRUE(written);
  FileStatus status;
  ASSERT_TRUE(StatPath(xdg.UserRegistry(), &status));
  EXPECT_EQ(status.mode & 0777, 0640u);
}

TEST(RegistryStore, ReplacingKeepsTheFilesMode) {
  FreshXdgFolders xdg;
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("1")));
  ASSERT_EQ(chmod(xdg.UserRegistry().c_str(), 0600), 0);
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "V", TextValue("2")));
  FileStatus status;
  ASSERT_TRUE(StatPath(xdg.UserRegistry(), &status));
  // The replacement takes the old file's 0600, not the mode a new file would get.
  EXPECT_EQ(status.mode & 0777, 0600u);
  EXPECT_EQ(TextAt(HKEY_CURRENT_USER, "K", "V"), "2");
}

TEST(RegistryStore, ARegistryFileThatIsALinkStaysALink) {
  FreshXdgFolders xdg;
  TestFolder elsewhere;
  const std::string real = elsewhere.Write("real.reg", kOldFile);
  ASSERT_EQ(mkdir((xdg.ConfigHome() + "/Lumisto").c_str(), 0777), 0);
  // The user registry path becomes a link to a file in another folder.
  ASSERT_EQ(symlink(real.c_str(), xdg.UserRegistry().c_str()), 0);
  ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, "K", "New", TextValue("1")));
  struct stat st;
  ASSERT_EQ(lstat(xdg.UserRegistry().c_str(), &st), 0);
  // lstat shows that the path is still a link after the write.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // The write went through the link into its target.
  EXPECT_EQ(ReadFileBytes(real), std::string(kOldFile) + "\"New\"=\"1\"\n");
}
