/*
 * Checks the command line used to open pictures and the registry entries that register it.
 * Registering under one root writes the open command and the Application value for .jpg, .jpeg and
 * .png there, a second call gives the same entries, and the other root gets neither.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "shell/FileAssociation.h"
#include "support/ScopedEnvironment.h"
#include "util/Registry.h"
#include "util/TextConversion.h"

namespace {

const char* const kCommandKey = "SOFTWARE\\Classes\\Applications\\Lumisto.exe\\shell\\open\\command";

// readlink does not add a terminator, so only the returned length is used; a failure (-1) gives an
// empty string.
std::string ThisProgram() {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  return std::string(buffer, length > 0 ? length : 0);
}

// An unreadable default value becomes "(none)" so a missing entry can be compared as text.
std::string Command(RegistryRoot root) {
  char16_t buffer[1024] = {};
  if (!RegReadStringW(kCommandKey, "", buffer, 1024, root)) return "(none)";
  return Utf16ToUtf8(buffer);
}

std::string Application(const std::string& extension, RegistryRoot root) {
  char buffer[64] = {};
  std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\." + extension;
  if (!RegReadString(key, "Application", buffer, 64, root)) return "(none)";
  return buffer;
}

}  // namespace

TEST(FileAssociation, OpenCommandQuotesPathAndPlaceholder) {
  EXPECT_EQ(OpenCommand(u"/opt/my programs/lumisto"), u"\"/opt/my programs/lumisto\" \"%1\"");
}

TEST(FileAssociation, WritesTheKeysUnderTheChosenRootOnly) {
  // Each root gets its own fresh folders, so the other-root checks after the inner loop see only
  // what this pass wrote.
  for (RegistryRoot root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    FreshXdgFolders folders;
    const RegistryRoot other = root == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // Twice gives the same entries.
    for (int time = 0; time < 2; ++time) {
      RegisterFileAssociations(root);
      EXPECT_EQ(Command(root), "\"" + ThisProgram() + "\" \"%1\"");
      for (const char* extension : {"jpg", "jpeg", "png"})
        EXPECT_EQ(Application(extension, root), "Lumisto.exe") << extension;
    }
    EXPECT_EQ(Command(other), "(none)");
    EXPECT_EQ(Application("jpg", other), "(none)");
  }
}
