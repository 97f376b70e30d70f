// Tags found by search terms ("Find tags") and the completions offered while
// a tag name is typed.

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "util/Split.h"
#include "util/TextConversion.h"

namespace {

std::vector<std::u16string> FirstColumn(const DBTable& table) {
  std::vector<std::u16string> names;
  for (int row = 0; row < table.Rows(); ++row) names.push_back(table.Text(row, 0));
  return names;
}

}  // namespace

std::vector<std::u16string> DBInterface::FindTags(const std::vector<std::u16string>& terms) {
  Transaction transaction(*this);
  std::vector<std::u16string> names;
  CompiledSearch cs = CompileSearch(terms, SearchTagNames, true);
  if (!cs.where.empty()) {
    std::string statement = "select name from tag where " + cs.where +
                            " order by round(lastused/3600) desc,name desc limit 50";
    names = FirstColumn(QueryTable(statement.c_str()));
  }
  transaction.Commit();
  return names;
}

// The text goes in through "%q" alone, so '%' and '_' typed in it act as
// LIKE wildcards, as they do everywhere a tag name is looked up by pattern.
std::vector<std::u16string> DBInterface::CompleteTag(const std::u16string& text) {
  const std::u16string trimmed = TrimBlanks(text);
  if (trimmed.empty()) return {};
  const std::string typed = Utf16ToUtf8(trimmed);
  return FirstColumn(QueryTable(
      "select name from tag where name not like '%q' and (name like '%q%%' or name like '%% "
      "%q%%') order by round(lastused/(60*60*24)) desc,name asc limit 10",
      typed, typed, typed));
}
