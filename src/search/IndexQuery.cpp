// The fast search's index query: the files of the tag (and word) index that
// the terms stand for; terms of one group intersect, excluded terms subtract,
// groups separated by "OR" unite.

#include "database/DBInterface.h"
#include "search/SearchPatterns.h"

namespace {

// Kept terms in reverse order, then the excluded ones in reverse order: the
// groups stay together and every exclusion stands behind what it subtracts
// from.
std::vector<IndexTerm> PositiveTermsFirst(const std::vector<IndexTerm>& terms) {
  std::vector<IndexTerm> ordered;
  for (auto term = terms.rbegin(); term != terms.rend(); ++term)
    if (!term->excluded) ordered.push_back(*term);
  for (auto term = terms.rbegin(); term != terms.rend(); ++term)
    if (term->excluded) ordered.push_back(*term);
  return ordered;
}

IndexTerm TypedIndexTerm(std::u16string term) {
  if (term == u"OR") return IndexTerm::Or();
  bool excluded = term.size() >= 2 && term[0] == u'-';
  if (excluded) term.erase(0, 1);
  bool fuzzy = term.size() >= 2 && term[0] == u'~';
  if (fuzzy) term.erase(0, 1);
  return IndexTerm{WordPattern(term, fuzzy), false, excluded};
}

// One group of the statement as it is built.
struct Group {
  std::string text;
  bool anyIds = false;
  // Its first term subtracts from nothing: the group stands for no file.
  bool empty = false;
};

}  // namespace

std::string DBInterface::BuildIndexQuery(std::vector<std::u16string> terms, bool withWords) {
  std::vector<IndexTerm> patterns;
  for (const std::u16string& term : terms) patterns.push_back(TypedIndexTerm(term));
  return BuildIndexQuery(std::move(patterns), withWords, false);
}

// skipUnknown: a term the index does not know adds nothing to its group (the
// fast search still tests it on the name); otherwise it matches no file.
std::string DBInterface::BuildIndexQuery(std::vector<IndexTerm> terms, bool withWords,
                                         bool skipUnknown, SearchIds* ids) {
  SearchIds ownIds;
  SearchIds& known = ids ? *ids : ownIds;
  std::vector<std::string> groups;
  bool anyIds = false;
  Group group;
  auto endGroup = [&] {
    if (!group.text.empty() && !group.empty) {
      groups.push_back(group.text);
      anyIds = anyIds || group.anyIds;
    }
    group = Group();
  };
  for (const IndexTerm& term : PositiveTermsFirst(terms)) {
    if (term.isOr) {
      endGroup();
      continue;
    }
    std::string tags = MatchTagIds(term.pattern, known);
    std::string words = withWords ? MatchWordIds(term.pattern, known) : std::string();
    std::string select;
    if (!tags.empty() || !words.empty()) {
      std::string tagSelect = "SELECT file FROM link_tag_file WHERE tag in (" + tags + ") ";
      if (!withWords) {
        select = tagSelect;
      } else {
        select = "SELECT file FROM (" + (tags.empty() ? std::string() : tagSelect) +
                 (!tags.empty() && !words.empty() ? " UNION " : "") +
                 (words.empty() ? std::string()
                                : "SELECT file FROM link_word_file WHERE word in (" + words + ")") +
                 ") ";
      }
      group.anyIds = true;
    } else if (term.excluded || skipUnknown) {
      continue;
    } else {
      select = "SELECT 0 as file ";
    }
    if (group.text.empty()) {
      group.empty = term.excluded;
      group.text = select;
    } else {
      group.text += (term.excluded ? "except " : "intersect ") + select;
    }
  }
  endGroup();
  if (!anyIds) return std::string();
  std::string query = "SELECT file FROM (";
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) query += ") UNION SELECT file FROM (";
    query += groups[i];
  }
  return query + ")";
}

// Row 0 stands for a term without ids; it is no file.
std::vector<std::u16string> DBInterface::FindInIndex(const std::vector<std::u16string>& terms,
                                                     bool withWords) {
  std::vector<std::u16string> paths;
  std::string query = BuildIndexQuery(terms, withWords);
  if (query.empty()) return paths;
  DBTable rows = QueryTable(query.c_str());
  for (int row = 0; row < rows.Rows(); ++row) {
    if (int file = rows.Int(row, 0)) paths.push_back(GetExistingPath(file));
  }
  return paths;
}
