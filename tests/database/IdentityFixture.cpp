/*
 * Sets up IdentityTest around the program's shared library TheDB: the constructor remembers the
 * word-extraction setting, opens a fresh library file in the test folder, installs the fake clock
 * and switches extraction off. The destructor restores the setting and the system clock, since
 * TheDB and g_settings outlive each test. The helpers write picture files with a chosen last-write
 * time and build the DBFile records a folder or view would make.
 */
#include "IdentityFixture.h"

#include <sys/stat.h>

#include <fstream>

#include "settings/Settings.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

IdentityTest::IdentityTest()
    : savedAutoExtract_(g_settings.GetInt(AutoExtractWords)) {
  db.OpenFile(folder.WideFile("library.db"));
  clock.Install(db);
  SetAutoExtractWords(0);
}

IdentityTest::~IdentityTest() {
  SetAutoExtractWords(savedAutoExtract_);
  db.SetClock(DBClock::System());
}

std::u16string IdentityTest::Picture(const std::string& relative, const std::string& bytes,
                                     int time) {
  // For "album/sub/x.jpg" this makes "album" then "album/sub", each prefix up to a slash; the
  // result of mkdir is not checked, so an existing folder is passed over.
  for (size_t slash = relative.find('/'); slash != std::string::npos;
       slash = relative.find('/', slash + 1))
    mkdir(folder.File(relative.substr(0, slash)).c_str(), 0755);
  std::u16string path = Utf8ToUtf16(folder.Write(relative, bytes));
  SetTime(path, time);
  return path;
}

std::unique_ptr<DBFile> IdentityTest::Record(const std::u16string& path, int modified,
                                             const std::u16string& view, bool user) {
  // A nonempty view name marks the record virtual, and a user view only when user is also set.
  return std::make_unique<DBFile>(path, modified, !view.empty(), !view.empty() && user, view);
}

void IdentityTest::SetTime(const std::u16string& path, int time) {
  ASSERT_TRUE(SetFileModifiedTime(path, time));
}

int IdentityTest::Rows(const char* table) {
  return db.QueryInt((std::string("select count(*) from ") + table).c_str());
}

int IdentityTest::Folder(const std::u16string& path) {
  // Everything before the last '/' is the file's folder; its row is found or created.
  return db.GetPathId(path.substr(0, path.rfind(u'/')), kNotVirtual, kNotUserView);
}

void IdentityTest::SetAutoExtractWords(int value) { g_settings.SetInt(AutoExtractWords, value); }
