// Word and tag ids of a search pattern, ready to stand inside "in (...)".

#include <unordered_map>

#include "database/DBInterface.h"
#include "search/SearchPatterns.h"

namespace {

std::string JoinFirstCells(const DBTable& table) {
  std::string ids;
  for (int row = 0; row < table.Rows(); ++row) {
    if (!ids.empty()) ids += ',';
    ids += table.Cell(row, 0) ? table.Cell(row, 0) : "0";
  }
  return ids;
}

bool IsFuzzy(const std::string& pattern) { return pattern.size() > 1 && pattern[0] == '~'; }

// The ids remembered for the pattern, looked up first when there are none.
template <typename LookUp>
std::string Remembered(std::unordered_map<std::string, std::string>& known,
                       const std::string& pattern, LookUp lookUp) {
  auto found = known.find(pattern);
  if (found == known.end()) found = known.emplace(pattern, lookUp()).first;
  return found->second;
}

}  // namespace

// The pattern is pasted into the template: it was made by WildcardToLike, so
// its quotes are doubled and every percent sign is written "%%".
std::string DBInterface::MatchWordIds(const std::string& pattern) {
  if (IsOnlyPercent(pattern)) return std::string();
  std::string statement =
      IsFuzzy(pattern)
          ? "select id as i,fuzzy(name,'" + pattern.substr(1) +
                "') as s from word where length(name)>=3 and s>=0.66 order by s desc limit 5"
          : "select id from word where name like '" + pattern + "'";
  return JoinFirstCells(QueryTable(statement.c_str()));
}

std::string DBInterface::MatchTagIds(const std::string& pattern) {
  if (IsOnlyPercent(pattern)) return std::string();
  std::string statement =
      IsFuzzy(pattern)
          ? "select ifnull(synonym.to_tag,tag.id) as i,fuzzy(tag.name,'" + pattern.substr(1) +
                "') as s from tag left join synonym on synonym.from_tag=tag.id where "
                "length(name)>=3 and s>=0.66 group by i order by s desc limit 5"
          : "select ifnull(synonym.to_tag,tag.id) from tag left join synonym on "
            "synonym.from_tag=tag.id where tag.name like '" +
                pattern + "'";
  return JoinFirstCells(QueryTable(statement.c_str()));
}

std::string DBInterface::MatchWordIds(const std::string& pattern, SearchIds& ids) {
  return Remembered(ids.words, pattern, [&] { return MatchWordIds(pattern); });
}

std::string DBInterface::MatchTagIds(const std::string& pattern, SearchIds& ids) {
  return Remembered(ids.tags, pattern, [&] { return MatchTagIds(pattern); });
}
