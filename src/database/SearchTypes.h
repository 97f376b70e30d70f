#pragma once
// What the search language compiles to, as the library's search operations
// take it. The compiler itself lives in search/.

#include <string>
#include <unordered_map>
#include <vector>

// How every term of a search is tested.
enum SearchMode {
  SearchFiles = 0,     // fast and deep file searches
  SearchTagsOnly = 1,  // every term against the tags of the file
  SearchTagNames = 2,  // every term against the name of a tag row
};

enum SearchOrder {
  OrderNone = 0,
  OrderViews = 1,
  OrderTime = 2,
  OrderSize = 3,
  OrderOld = 4,
  OrderNew = 5,
};

// One entry of the index query's input: a LIKE or fuzzy pattern already
// converted from the typed word, or the "OR" between two groups. Keeping the
// marker apart from the patterns means a quoted "OR" or "-x" stays a word.
struct IndexTerm {
  std::string pattern;  // UTF-8, literal percent signs written "%%"
  bool isOr = false;
  bool excluded = false;

  static IndexTerm Or() { return IndexTerm{std::string(), true, false}; }
};

struct CompiledSearch {
  // The condition, terms joined flat by "and ", "or " and "not "; printf
  // form (a literal percent sign is "%%"). Empty when no term gave one.
  std::string where;
  std::vector<IndexTerm> indexTerms;
  SearchOrder order = OrderNone;
  int limit = 0;  // 0 or less: no limit
  bool needFile = false;
  bool needSession = false;
  // Every condition written is the "1 " that leaves the matching to the index
  // query (true for an empty condition too).
  bool placeholdersOnly = true;
};

// The ids one search found for its patterns (tags, each replaced by its
// synonym's target, and words), so that each look-up runs once per search
// although the compiler, a second compile and the index query all ask.
struct SearchIds {
  std::unordered_map<std::string, std::string> tags;
  std::unordered_map<std::string, std::string> words;
};
