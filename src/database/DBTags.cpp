#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "util/Split.h"
#include "util/TextConversion.h"

namespace {

constexpr size_t kShortestTag = 3;

// The library-wide lists count only files that lie in a folder. Re-filing a
// rewritten picture leaves its old content's row with the tags (another copy
// of those bytes may still exist) but moves the folder link to the new row:
// counting every tagged row would count that picture twice. The unary plus
// on the tested column keeps SQLite walking the tags in order, as without the
// test, instead of starting from the folders' files and sorting their tags
// for the grouping, which takes several times as long.
constexpr const char* kFilesInFolders =
    "(select link_file_path.file from link_file_path join path on path.id=link_file_path.path "
    "where not path.virtual)";

std::vector<std::u16string> FirstCells(const DBTable& table) {
  std::vector<std::u16string> cells;
  for (int row = 0; row < table.Rows(); ++row) cells.push_back(table.Text(row, 0));
  return cells;
}

}  // namespace

// "=" on the name column compares with its NOCASE collation: ASCII letters
// fold, everything else is exact, and "%" or "_" are plain characters.
int DBInterface::FindTagRow(const std::string& name) {
  return QueryInt("select rowid from tag where name='%q'", name);
}

int DBInterface::GetTagId(const std::u16string& name, bool followSynonyms) {
  std::string utf8 = Utf16ToUtf8(name);
  int id = FindTagRow(utf8);
  if (followSynonyms) {
    if (int target = QueryInt("select to_tag from synonym where from_tag='%d'", id)) return target;
  }
  if (id != 0) return id;
  Exec("insert into tag (name) values ('%q')", utf8);
  return LastInsertRowId();
}

bool DBInterface::TagExists(const std::u16string& name) {
  return FindTagRow(Utf16ToUtf8(name)) != 0;
}

void DBInterface::DeleteTag(const std::u16string& name) {
  Transaction transaction(*this);
  int id = GetTagId(name, false);
  Exec("delete from tag where rowid='%d'", id);
  Exec("delete from link_tag_file where tag='%d'", id);
  Exec("delete from synonym where from_tag='%d' or to_tag='%d'", id, id);
  transaction.Commit();
}

bool DBInterface::IsTagName(const std::u16string& name) { return TrimBlanks(name).size() >= kShortestTag; }

void DBInterface::AddTags(int file, const std::vector<std::u16string>& names) {
  for (const std::u16string& given : names) {
    std::u16string name = TrimBlanks(given);
    if (name.size() < kShortestTag) continue;
    int id = GetTagId(name, true);
    Exec("insert or ignore into link_tag_file (file,tag) values ('%d','%d')", file, id);
    Exec("update or ignore tag set lastused='%d' where rowid='%d'", clock_.nowSeconds(), id);
  }
}

// The name is looked up as given (ASCII case folded, like every tag name):
// lower-casing it first would miss a stored "Émile" and make a tag "émile".
// A name that is no tag yet becomes one, without pictures.
void DBInterface::RemoveTags(int file, const std::vector<std::u16string>& names) {
  for (const std::u16string& given : names) {
    std::u16string name = TrimBlanks(given);
    if (name.size() < kShortestTag) continue;
    int id = GetTagId(name, true);
    Exec("delete from link_tag_file where file='%d' and tag='%d'", file, id);
  }
}

void DBInterface::AddTagsText(int file, const std::u16string& text) {
  AddTags(file, Split(text, u',', u'"'));
}

void DBInterface::RemoveTagsText(int file, const std::u16string& text) {
  RemoveTags(file, Split(text, u',', u'"'));
}

// Callers pass ids already resolved through synonyms, so a tag dropped on its
// own synonym arrives here twice as the same id. Merging a tag into itself
// would delete every link it has; it must change nothing.
void DBInterface::CombineTags(int from, int into) {
  if (from == into) return;
  Transaction transaction(*this);
  // Links whose file already has the target stay behind and go in the delete.
  Exec("update or ignore link_tag_file set tag='%d' where tag='%d'", into, from);
  Exec("update or ignore synonym set to_tag='%d' where to_tag='%d'", into, from);
  Exec("delete from link_tag_file where tag='%d'", from);
  Exec("insert or ignore into synonym (from_tag,to_tag) values ('%d','%d')", from, into);
  transaction.Commit();
}

std::vector<TagCount> DBInterface::GetTopTags() {
  if (topTags_.empty()) {
    DBTable table = QueryTable(
        "SELECT * FROM (SELECT tag.name,count(link_tag_file.file) as c FROM tag,link_tag_file "
        "WHERE tag.rowid=link_tag_file.tag AND +link_tag_file.file in %s GROUP BY tag.rowid "
        "order by c desc limit 50) ORDER BY 1",
        kFilesInFolders);
    for (int row = 0; row < table.Rows(); ++row)
      topTags_.push_back(TagCount{table.Int(row, 1), table.Text(row, 0), false});
  }
  return topTags_;
}

std::vector<std::u16string> DBInterface::GetConnectedTags() {
  if (connectedTags_.empty()) {
    connectedTags_ = FirstCells(QueryTable(
        "SELECT * FROM (SELECT tag.name, count(distinct b.tag) as c FROM tag,link_tag_file as a, "
        "link_tag_file as b where b.file=a.file and a.tag=tag.rowid and +a.file in %s group by "
        "tag.rowid order by c desc limit 15) ORDER BY 1",
        kFilesInFolders));
  }
  return connectedTags_;
}

std::vector<std::u16string> DBInterface::GetRecentTags() {
  if (recentTags_.empty()) {
    recentTags_ = FirstCells(QueryTable(
        "SELECT * FROM (SELECT tag.name, lastused as c FROM tag,link_tag_file as a, link_tag_file "
        "as b where b.file=a.file and a.tag=tag.rowid and +a.file in %s group by tag.rowid order "
        "by c desc limit 15) ORDER BY 1",
        kFilesInFolders));
  }
  return recentTags_;
}

std::vector<std::u16string> DBInterface::GetFileTags(int file) {
  return FirstCells(QueryTable(
      "SELECT tag.name FROM tag,link_tag_file WHERE link_tag_file.file='%d' AND "
      "tag.rowid=link_tag_file.tag order by tag.name",
      file));
}

std::vector<std::u16string> DBInterface::GetSearchSuggestions(std::u16string text) {
  text = TrimBlanks(text);
  std::string typed = Utf16ToUtf8(text);
  DBTable table = QueryTable(
      "select distinct name from history join path on history.link=path.id where name not like "
      "'fast: %q' and name not like 'deep: %q' and (name like 'deep: %q%%' or name like "
      "'fast: %q%%') group by history.link order by max(history.time) desc,name asc limit 10",
      typed, typed, typed, typed);
  std::vector<std::u16string> searches;
  for (int row = 0; row < table.Rows(); ++row) searches.push_back(table.Text(row, 0).substr(6));
  return searches;
}
