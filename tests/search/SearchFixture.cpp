/*
 * Builds the shared search library. SearchLibraryTest opens a fresh database file with a fixed
 * clock. SearchFixtureTest creates the picture folders and files on disk and adds each through the
 * database's own add and index calls. It then sets tags, synonyms, colour, size, views and
 * sessions, partly through direct SQL. Fast, Deep and TagsOnly each run one search over the split
 * text and reduce the returned paths to a set of file names.
 */
#include "SearchFixture.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "database/DBFile.h"
#include "support/IptcJpeg.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"
#include "util/Split.h"

std::vector<std::u16string> SearchTerms(const std::u16string& text) {
  // Split divides the text at spaces and is also handed the quote and '@' characters. The
  // resulting list is the form Search, FindTags and FindInIndex take.
  return Split(text, u' ', u'"', u'@');
}

SearchLibraryTest::SearchLibraryTest() {
  db.OpenFile(folder.WideFile("library.db"));
  // Every time the library reads is kSearchNow, so date words and "today" conditions give the same
  // result on every run. The second function always gives 0.
  db.SetClock(DBClock{[] { return kSearchNow; }, [] { return 0u; }});
}

// SQLite leaves autocommit mode while a transaction is open, so 0 means one is still open.
bool SearchLibraryTest::TransactionOpen() { return sqlite3_get_autocommit(db.Connection()) == 0; }

std::set<std::string> SearchLibraryTest::Names(const std::vector<std::u16string>& paths) {
  std::set<std::string> names;
  // Keeps the text after the last '/'. With no '/', rfind gives npos and npos + 1 wraps to 0, so
  // the whole path is kept. Equal names collapse into one entry.
  for (const std::u16string& path : paths) names.insert(Utf16ToUtf8(path.substr(path.rfind(u'/') + 1)));
  return names;
}

int SearchFixtureTest::AddPicture(const std::string& relative, int modified) {
  const std::string path = root + "/" + relative;
  // Only missing or empty files are written, so beach.jpg, already made with IPTC data, keeps its
  // bytes. The counter makes the content of every written file differ.
  if (ReadFileBytes(path).empty()) folder.Write("pics/" + relative, "picture " + std::to_string(++picture));
  const std::u16string wide = Utf8ToUtf16(path);
  // The disk time is set to the time stored for the file, so searches treat the file as unchanged.
  SetFileModifiedTime(wide, modified);
  DBFile file(wide, modified, false, false, std::u16string());
  int id = db.AddFile(db.GetPathId(file.FolderText(), false, false), file);
  db.IndexFileWords(id, file);
  return id;
}

SearchFixtureTest::SearchFixtureTest() : root(folder.File("pics")) {
  for (const char* sub : {"pics", "pics/2010", "pics/a", "pics/b"}) mkdir(folder.File(sub).c_str(), 0755);
  // Made before AddPicture runs so that its caption data survives.
  MakeIptcJpeg(folder, "pics/b/beach.jpg", IptcDataset(2, 120, "sunset over beach"));
  const int base = 1288000000;
  int cat2010 = AddPicture("2010/cat_2010.jpg", base);
  int wildcat = AddPicture("a/wildcat.jpg", base + 100);
  int tabby = AddPicture("a/tabby.jpg", base + 200);
  int kitten = AddPicture("a/kitten.jpg", base + 300);
  AddPicture("a/orange_cat.jpg", base + 400);
  int dog = AddPicture("b/dog.jpg", base + 500);
  AddPicture("b/it's.jpg", base + 600);
  int plain = AddPicture("b/plain.jpg", base + 700);
  AddPicture("b/beach.jpg", base + 800);
  db.AddTags(wildcat, {u"wildcat"});
  db.AddTags(tabby, {u"cat"});
  // Joins kitty to cat before kitten is tagged, so "kitty" finds tabby.jpg as well as kitten.jpg.
  db.CombineTags(db.GetTagId(u"kitty", false), db.GetTagId(u"cat", false));
  db.AddTags(kitten, {u"kitty"});
  db.AddTags(dog, {u"dog"});
  db.AddTags(plain, {u".favorite"});
  db.Exec("update file set color='sig:80:80:80' where id=%d", wildcat);
  db.Exec("update file set pixels=1000*1000 where id=%d", cat2010);
  db.Exec("update file set pixels=300*300 where id=%d", plain);
  db.Exec("update file set views=2 where id=%d", tabby);
  db.Exec("update file set views=1 where id=%d", dog);
  // tabby appears twice, giving it two sessions and dog one. Starting an hour before kSearchNow
  // puts all three sessions on the day viewed:today covers.
  for (int file : {dog, tabby, tabby})
    db.Exec("insert into session (file,starttime,viewtime) values (%d,%d,1000)", file, kSearchNow - 3600);
}

std::set<std::string> SearchFixtureTest::Fast(const std::u16string& text) {
  return Names(db.Search(SearchTerms(text), false, false));
}

std::set<std::string> SearchFixtureTest::Deep(const std::u16string& text) {
  return Names(db.Search(SearchTerms(text), false, true));
}

std::set<std::string> SearchFixtureTest::TagsOnly(const std::u16string& text) {
  return Names(db.Search(SearchTerms(text), true, false));
}
