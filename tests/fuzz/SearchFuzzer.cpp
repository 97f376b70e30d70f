// Search texts as callers send them (UTF-8 without control characters, split
// at blanks into at most 200 terms) compiled and run in the fast, deep and
// tags-only modes against a small library. The only statement errors allowed
// are SQLite's own size limits, which end that search with its box; no search
// may leave a transaction open.

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "platform/MessageBox.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"
#include "util/Split.h"

namespace {

constexpr size_t kMostTerms = 200;

MessageBoxAnswer Quiet(const std::string&, const std::string&, MessageBoxButtons buttons) {
  return UnattendedAnswer(buttons);
}

// Pictures in two folders with tags (one a synonym), words, a colour, a
// size and a viewing session.
DBInterface& Library() {
  static DBInterface* db = [] {
    SetMessageBoxPresenter(Quiet);
    const char* base = std::getenv("LUMISTO_TEST_WORK");
    if (!base) base = std::getenv("TMPDIR");
    std::string folder = std::string(base ? base : "/tmp") + "/search-fuzz.XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    auto* library = new DBInterface();
    library->OpenFile(Utf8ToUtf16(folder + "/library.db"));
    const char* names[] = {"cat_2010.jpg", "wild cat.jpg", "dog's.jpg", "Été 100%.jpg"};
    const char* tags[] = {"cat", "wildcat", "kitty", ".favorite"};
    for (int k = 0; k < 4; ++k) {
      const std::string path = folder + "/" + names[k];
      std::ofstream(path) << "picture " << k;
      DBFile file(Utf8ToUtf16(path), GetFileModifiedTime(Utf8ToUtf16(path)), false, false,
                  std::u16string());
      int id = library->AddFile(library->GetPathId(file.FolderText(), false, false), file);
      library->IndexFileWords(id, file);
      library->AddTags(id, {Utf8ToUtf16(tags[k])});
      library->Exec("update file set color='s:80:80:80',pixels=%d where id=%d", 300 * 300 * k, id);
      library->Exec("insert into session (file,starttime,viewtime) values (%d,%d,10)", id, 1290000000);
    }
    library->CombineTags(library->GetTagId(u"kitty", false), library->GetTagId(u"cat", false));
    return library;
  }();
  return *db;
}

bool IsSizeLimit(const std::string& message) {
  for (const char* limit : {"string or blob too big", "LIKE or GLOB pattern too complex",
                            "Expression tree is too large", "too many terms in compound SELECT",
                            "parser stack overflow"}) {
    if (message.rfind(limit, 0) == 0) return true;
  }
  return false;
}

std::u16string CallerText(const uint8_t* data, size_t size) {
  std::u16string text = Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
  std::u16string kept;
  for (char16_t c : text)
    if (c >= 0x20 && c != 0x7F) kept += c;
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DBInterface& db = Library();
  std::vector<std::u16string> terms = Split(CallerText(data, size), u' ', u'"', u'@');
  if (terms.size() > kMostTerms) terms.resize(kMostTerms);
  const bool modes[3][2] = {{false, false}, {false, true}, {true, false}};
  for (const auto& mode : modes) {
    try {
      db.Search(terms, mode[0], mode[1]);
    } catch (DBExp& e) {
      if (!IsSizeLimit(e.Message())) {
        std::fprintf(stderr, "unexpected statement error: %s\n", e.Message().c_str());
        std::abort();
      }
    }
    if (sqlite3_get_autocommit(db.Connection()) == 0) {
      std::fputs("a search left its transaction open\n", stderr);
      std::abort();
    }
  }
  return 0;
}
