#include <vector>

#include "database/DBInterface.h"
#include "platform/PathText.h"
#include "platform/WideText.h"
#include "util/TextConversion.h"

namespace {

// Labels of stored searches and names of user views keep "\" as their
// separator, so that "date:25/12/2010" or a view named "a/b" stays one row.
constexpr char16_t kVirtualSeparator = u'\\';

char16_t SeparatorOf(bool isVirtual) { return isVirtual ? kVirtualSeparator : kPathSeparator; }

// Runs of separators become one and "/" becomes "", the root folder, so the
// cache only ever holds one spelling of a folder.
std::u16string NormaliseFolderText(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == kPathSeparator && !out.empty() && out.back() == kPathSeparator) continue;
    out += c;
  }
  if (out.size() == 1 && out[0] == kPathSeparator) out.clear();
  return out;
}

// Names are at most this long, the numbered form included.
constexpr size_t kMaxViewName = 1023;

// Never splits a surrogate pair.
std::u16string CutViewName(std::u16string name, size_t length) {
  if (name.size() <= length) return name;
  name.resize(length);
  if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back();
  return name;
}

// The number stays whole and the name gives way to it: a numbered form cut at
// the limit would lose its number, come out the same for every n and never
// be free.
std::u16string NumberedViewName(const std::u16string& name, int n) {
  const std::u16string suffix = u" (" + WideNumber(n) + u")";
  return CutViewName(name, kMaxViewName - suffix.size()) + suffix;
}

}  // namespace

// Folder names compare exactly, as the file system does; labels and view
// names ignore ASCII letter case, which also keeps one spelling of each.
int DBInterface::FindOrMakePathRow(const std::u16string& name, int parent, bool isVirtual,
                                   bool user) {
  std::string utf8 = Utf16ToUtf8(name);
  int id = isVirtual
               ? QueryInt("select rowid from path where name='%q' collate nocase and parent='%d' "
                          "and virtual='%d' and user='%d';",
                          utf8, parent, isVirtual, user)
               : QueryInt("select rowid from path where name='%q' and parent='%d' and "
                          "virtual='%d' and user='%d';",
                          utf8, parent, isVirtual, user);
  if (id != 0) return id;
  Exec("insert into path (name,parent,virtual,user) values ('%q','%d','%d','%d');", utf8, parent,
       isVirtual, user);
  return LastInsertRowId();
}

int DBInterface::CreatePathId(const std::u16string& text, int parent, bool isVirtual, bool user) {
  return CreateNormalisedPathId(isVirtual ? text : NormaliseFolderText(text), parent, isVirtual,
                                user);
}

// One row per component, each under the one before. A leading separator
// starts with a component of empty name at the top (the root folder); a
// trailing one ends with a component of empty name, so the text round-trips.
int DBInterface::CreateNormalisedPathId(const std::u16string& text, int parent, bool isVirtual,
                                        bool user) {
  const char16_t separator = SeparatorOf(isVirtual);
  const std::u16string single(1, separator);
  std::u16string rest = text;
  for (;;) {
    if (rest.find(separator) == std::u16string::npos || rest == single)
      return FindOrMakePathRow(rest, parent, isVirtual, user);
    if (parent == 0 && rest.size() >= 2 && rest[0] == separator && rest[1] == separator) {
      // Two separators at the very start: the components hang under a
      // top-level row named "\", which is a folder row whatever the flags.
      rest.erase(0, 2);
      parent = FindOrMakePathRow(single, 0, kNotVirtual, kNotUserView);
    } else if (parent != 0) {
      rest.erase(0, rest.find_first_not_of(separator));
    }
    size_t cut = rest.find(separator);
    if (cut == std::u16string::npos) return FindOrMakePathRow(rest, parent, isVirtual, user);
    parent = FindOrMakePathRow(rest.substr(0, cut), parent, isVirtual, user);
    rest.erase(0, cut + 1);
  }
}

int DBInterface::GetPathId(const std::u16string& text, bool isVirtual, bool user) {
  const std::u16string key = isVirtual ? text : NormaliseFolderText(text);
  if (int id = pathCache_.FindId(key, isVirtual, user)) return id;
  int id = CreateNormalisedPathId(key, 0, isVirtual, user);
  pathCache_.Add(id, key, isVirtual, user);
  return id;
}

// Top-level rows are read every time; everything below them is cached on the
// way up, so the next sibling costs one query.
DBInterface::PathName DBInterface::ReadPathName(int id) {
  if (const std::u16string* text = pathCache_.FindFolderText(id)) return {*text, true, false};
  DBTable row = QueryTable("SELECT name,parent,virtual,user FROM path WHERE rowid='%d'", id);
  if (row.Rows() == 0) return {std::u16string(), false, false};
  std::u16string name = row.Text(0, 0);
  int parent = row.Int(0, 1);
  bool isVirtual = row.Int(0, 2) != 0;
  bool user = row.Int(0, 3) != 0;
  if (parent == 0) return {name, true, isVirtual};
  std::u16string text = ReadPathName(parent).text + SeparatorOf(isVirtual) + name;
  pathCache_.Add(id, text, isVirtual, user);
  return {text, true, isVirtual};
}

std::u16string DBInterface::GetPathName(int id) { return ReadPathName(id).text; }

std::u16string DBInterface::GetPathNameWithSeparator(int id) {
  PathName name = ReadPathName(id);
  bool folder = name.found && !name.isVirtual;
  return name.text + (folder ? kPathSeparator : kVirtualSeparator);
}

bool DBInterface::IsUserPath(int id) {
  return QueryInt("select user from path where id=%d", id) != 0;
}

bool DBInterface::IsVirtualPath(int id) {
  return QueryInt("select virtual from path where id=%d", id) != 0;
}

// LIKE, as the look-up always was: ASCII case is ignored, and "%" or "_" in a
// view's name act as wildcards. The name itself only ever travels as "%q".
int DBInterface::FindUserView(const std::u16string& name) {
  return QueryInt(
      "select rowid from path where path.virtual and path.user and path.parent='0' and "
      "path.name like '%q'",
      Utf16ToUtf8(name));
}

std::u16string DBInterface::UniqueViewName(const std::u16string& name) {
  std::u16string candidate = CutViewName(name, kMaxViewName);
  for (int n = 2;; ++n) {
    if (QueryInt("select count(*) from path where virtual and parent=0 and name like '%q' limit 1",
                 Utf16ToUtf8(candidate)) == 0)
      return candidate;
    candidate = NumberedViewName(name, n);
  }
}

// A work list instead of recursion, so a deep folder tree cannot exhaust the
// stack; the sum does not depend on the order.
int DBInterface::SumPathViews(int id) {
  int sum = 0;
  std::vector<int> pending{id};
  while (!pending.empty()) {
    int path = pending.back();
    pending.pop_back();
    sum += QueryInt(
        "select sum(views) from file join link_file_path on file=file.id where path=%d", path);
    DBTable children = QueryTable("select id from path where parent=%d", path);
    for (int row = 0; row < children.Rows(); ++row) pending.push_back(children.Int(row, 0));
  }
  return sum;
}

int DBInterface::SumDirectoryViews(const std::u16string& folder) {
  return SumPathViews(GetPathId(folder, kNotVirtual, kNotUserView));
}

void ClearHistory() { TheDB.Exec("delete from history"); }
