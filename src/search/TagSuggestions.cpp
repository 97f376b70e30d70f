// Existing tags proposed for one picture: tags resembling its name and IPTC
// texts, strict tests first, and the tags of pictures taken beside it.

#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "metadata/IPTCFile.h"
#include "runtime/RuntimeValues.h"
#include "search/SearchPatterns.h"
#include "util/NameToWords.h"
#include "util/Split.h"

namespace {

constexpr int kCaptionDataset = 120;
constexpr int kHeadlineDataset = 105;
// Longer texts (captions, mostly) take part in the word stage only.
constexpr size_t kLongestContained = 49;
// The word stage, the costly one, runs only while fewer names were found.
constexpr size_t kEnoughNames = 50;
// Only the first 15 words of each text are queried. Each word can cost up to three queries, so
// this bounds the word stage.
constexpr size_t kWordsPerText = 15;
// Pictures taken this close (seconds) in the same folder lend their tags.
constexpr int kNeighbourSeconds = 120;

// The file name loses everything from its last dot, so "beach.day.jpg" gives "beach.day", and a
// name without a dot stays whole. Every caption value follows, then every headline value.
std::vector<std::u16string> CandidateTexts(const DBFile& file) {
  std::u16string name = file.FileName();
  size_t dot = name.rfind(u'.');
  std::vector<std::u16string> texts{dot == std::u16string::npos ? name : name.substr(0, dot)};
  for (int dataset : {kCaptionDataset, kHeadlineDataset})
    for (std::u16string& value : ReadIptcValues(file.path, dataset)) texts.push_back(value);
  return texts;
}

void Append(std::vector<std::u16string>& names, const DBTable& table) {
  for (int row = 0; row < table.Rows(); ++row) names.push_back(table.Text(row, 0));
}

}  // namespace

// Keeps the order of the stages: the containment tests for each text, then the word stage, then
// the neighbours' tags, so the strictest matches come first. Names are never deduplicated, so a
// tag matched by several texts or stages appears more than once.
std::vector<std::u16string> DBInterface::SuggestTags(const DBFile& file) {
  const std::vector<std::u16string> texts = CandidateTexts(file);
  std::vector<std::u16string> names;
  Transaction transaction(*this);
  for (const std::u16string& text : texts) {
    if (text.size() > kLongestContained) continue;
    const std::string w = LikeText(text);
    // simple() is applied to both sides, and containment is tested both ways: a tag whose
    // simplified name lies inside the text, or a text that lies inside the tag's name.
    Append(names, QueryTable(("select name from tag where simple('" + w +
                              "') like '%%'||simple(name)||'%%' or simple(name) like "
                              "'%%'||simple('" + w + "')||'%%'")
                                 .c_str()));
    // Only tags whose name holds a space take part, each compared inside the text through
    // permute(name).
    Append(names, QueryTable(("select name from tag where name like '%% %%' and simple('" + w +
                              "') like '%%'||simple(permute(name))||'%%'")
                                 .c_str()));
  }
  // The count includes duplicates from the first stage.
  if (names.size() < kEnoughNames) {
    for (const std::u16string& text : texts) {
      std::vector<std::u16string> words = Split(FileNameToWords(text, false), u' ');
      if (words.size() > kWordsPerText) words.resize(kWordsPerText);
      for (const std::u16string& word : words) {
        const std::string w = LikeText(word);
        // Words longer than four characters match anywhere in a tag name. Three- and
        // four-character words must touch a space: "sun" finds "red sun" and "sun set" but not
        // "sunset". Shorter words get no LIKE query.
        if (word.size() > 4) {
          Append(names, QueryTable(("select name from tag where name like '%%" + w + "%%'").c_str()));
        } else if (word.size() >= 3) {
          Append(names, QueryTable(("select name from tag where name like '%% " + w +
                                    "%%' or name like '%%" + w + " %%'")
                                       .c_str()));
        }
        // This runs whichever LIKE branch ran, for words of 5 to 20 characters, and only tests tag
        // names longer than seven characters.
        if (g_runtime.UseFuzzyMatching != 0 && word.size() >= 5 && word.size() <= 20) {
          Append(names, QueryTable(("select name from tag where length(name)>7 and fuzzy(name,'" +
                                    w + "')>0.5")
                                       .c_str()));
        }
      }
    }
  }
  // The neighbour query keeps tags of files linked in this folder whose modified time is within
  // kNeighbourSeconds of this file's. A file modified at 1000 matches files from 881 to 1119.
  const int folder = GetPathId(file.FolderText(), false, false);
  Append(names, QueryTable("select tag.name from tag join link_tag_file on link_file_path.path='%d' "
                           "and link_tag_file.tag=tag.id join link_file_path on "
                           "link_file_path.file=link_tag_file.file where abs(modified-%d)<%d",
                           folder, file.modified, kNeighbourSeconds));
  transaction.Commit();
  return names;
}
