#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "metadata/IPTCFile.h"
#include "platform/PathText.h"
#include "util/NameToWords.h"
#include "util/Split.h"
#include "util/TextConversion.h"

namespace {

// Both limits included, compared unsigned: a negative limit is a huge one.
bool WithinWordLimits(size_t length, const LibraryOptions& options) {
  return length >= static_cast<unsigned>(options.minWordLength) &&
         length <= static_cast<unsigned>(options.maxWordLength);
}

}  // namespace

int DBInterface::AddWords(int file, const std::u16string& text, bool cutExtension) {
  int count = 0;
  for (const std::u16string& word : Split(NameToWords(text, false, cutExtension), u' ')) {
    if (!WithinWordLimits(word.size(), options_)) continue;
    ++count;
    const std::string utf8 = Utf16ToUtf8(word);
    Exec("insert or ignore into word (name) values ('%q')", utf8);
    Exec("insert or ignore into link_word_file (file,word) values (%d,(select id from word where "
         "name='%q'))",
         file, utf8);
  }
  return count;
}

// Words are a help for searching, never a reason to fail: a file that is no
// JPEG or a malformed block ends the indexing quietly; a failing statement
// ends it after its warning box. What was stored before is kept either way.
void DBInterface::IndexIptcWords(int file, const std::u16string& path) {
  try {
    IPTCInfo info = ReadIPTC(path);
    AddWords(file, info.caption, false);
    AddWords(file, info.headline, false);
    AddWords(file, info.copyrightNotice, false);
    for (const std::u16string& keyword : info.keywords) AddWords(file, keyword, false);
  } catch (...) {
  }
}

// The words of the file as it is now, under the name it has now.
void DBInterface::IndexFileWords(int file, const DBFile& source) {
  AddWords(file, PathNamePart(source.sourcePath), true);
  IndexIptcWords(file, source.sourcePath);
}
