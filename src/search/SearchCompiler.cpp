// The search language: a list of typed terms becomes one SQL condition, with
// the index terms of the fast search, the order, the row limit and the tables
// the condition needs.

#include "database/DBInterface.h"
#include "platform/WideText.h"
#include "search/DateCondition.h"
#include "search/DecimalField.h"
#include "search/SearchPatterns.h"
#include "util/TextConversion.h"

namespace {

enum SearchTermKind {
  TermPlain,
  TermDir,
  TermPath,
  TermTag,
  TermName,
  TermDate,
  TermAdded,
  TermViewed,
  TermColor,
  TermResults,
  TermSize,
  TermTop,
};

struct Prefix {
  const char16_t* text;
  SearchTermKind kind;
};

// Tested in this order; "is:" stands for an exact tag whose name starts with
// a dot (the marks the program sets itself).
const Prefix kPrefixes[] = {
    {u"dir:", TermDir},         {u"path:", TermPath},     {u"tag:", TermTag},
    {u"name:", TermName},       {u"is:", TermTag},        {u"date:", TermDate},
    {u"added:", TermAdded},     {u"viewed:", TermViewed}, {u"color:", TermColor},
    {u"results:", TermResults}, {u"size:", TermSize},     {u"top:", TermTop},
};

struct Word {
  const char16_t* text;
  int value;
};

const Word kOrders[] = {
    {u"views", OrderViews}, {u"time", OrderTime}, {u"size", OrderSize},
    {u"old", OrderOld},     {u"new", OrderNew},
};

const Word kColors[] = {{u"grey", 128}, {u"black", 32}};

struct SizeRange {
  const char16_t* word;
  const char* range;
};

const SizeRange kSizes[] = {
    {u"tiny", "< 200*200"},
    {u"small", "between 200*200 and 400*400"},
    {u"medium", "between 400*400 and 800*800"},
    {u"large", "between 800*800 and 1500*1500"},
    {u"huge", "between 1500*1500 and 2500*2500"},
    {u"ultra", "> 2500*2500"},
};

SearchTermKind CutPrefix(std::u16string& term) {
  for (const Prefix& prefix : kPrefixes) {
    std::u16string text = prefix.text;
    if (term.size() <= text.size() || !StartsWith(term, text)) continue;
    term.erase(0, text.size());
    if (text == u"is:") term.insert(0, u"@.");
    return prefix.kind;
  }
  return TermPlain;
}

// The side effects a prefix has in every mode.
void ApplyPrefix(SearchTermKind kind, const std::u16string& rest, CompiledSearch& result) {
  if (kind == TermViewed) result.needSession = true;
  if (kind == TermColor || kind == TermSize) result.needFile = true;
  if (kind == TermResults) {
    // Like atoi; a number too large for an int leaves the limit as it was.
    size_t pos = 0;
    int value = 0;
    DecimalRead read = ReadDecimal(rest, pos, value);
    if (read == DecimalRead::None) result.limit = 0;
    if (read == DecimalRead::Read) result.limit = value;
  }
  if (kind == TermTop) {
    for (const Word& order : kOrders)
      if (rest == order.text) result.order = static_cast<SearchOrder>(order.value);
  }
}

std::string TagTest(const std::string& ids) {
  return "(select count(*) from link_tag_file where link_tag_file.file=link_file_path.file and "
         "link_tag_file.tag in (" +
         ids + ") limit 1)>0 ";
}

std::string SizeCondition(const std::u16string& word) {
  for (const SizeRange& size : kSizes)
    if (word == size.word) return "(file.pixels " + std::string(size.range) + ") ";
  return std::string();
}

std::string ColorCondition(const std::u16string& word) {
  int value = 0;
  for (const Word& color : kColors)
    if (word == color.text) value = color.value;
  std::string v = std::to_string(value);
  return "colcomp_rgb(file.color," + v + "," + v + "," + v + ") ";
}

std::string DateTest(const char* column, const std::u16string& word, time_t now) {
  std::string range = DateCondition(word, now);
  if (range.empty()) return range;
  return "(" + std::string(column) + " " + range + ") ";
}

// One term being compiled: what it asks, in which form its word stands.
struct Term {
  SearchTermKind kind;
  bool negated;
  std::u16string word;  // after the prefix and a leading '~' were cut
  std::string pattern;
};

Term ReadTerm(std::u16string text, CompiledSearch& result) {
  Term term{TermPlain, false, std::u16string(), std::string()};
  if (text.size() > 1 && text[0] == u'-') {
    text.erase(0, 1);
    term.negated = true;
  }
  term.kind = CutPrefix(text);
  ApplyPrefix(term.kind, text, result);
  bool fuzzy = text.size() > 1 && text[0] == u'~';
  if (fuzzy) text.erase(0, 1);
  term.pattern = WordPattern(text, fuzzy);
  term.word = text;
  return term;
}

// The condition of one term of the file search; indexed when the term also
// goes to the index query, placeholder when the index query alone decides.
std::string FileCondition(DBInterface& db, SearchIds& ids, const Term& term, bool deep, time_t now,
                          bool* indexed, bool* placeholder) {
  switch (term.kind) {
    case TermTop:
      // Always true, but no placeholder: the index query leaves it out, so
      // an alternative of "top:" alone would find no file there.
      return "1 ";
    case TermColor:
      return ColorCondition(term.word);
    case TermDir:
      return "(path.name like '" + term.pattern + "') ";
    case TermPath:
      return "(fullpath(link_file_path.path) like '" + term.pattern + "') ";
    case TermSize:
      return SizeCondition(term.word);
    case TermTag: {
      std::string tags = db.MatchTagIds(term.pattern, ids);
      if (!tags.empty() || !IsOnlyPercent(term.pattern)) {
        *indexed = true;
        return tags.empty() ? "0 " : TagTest(tags);
      }
      return "(select count(*) from link_tag_file where link_tag_file.file=link_file_path.file "
             "limit 1)>0 ";
    }
    case TermDate:
      return DateTest("link_file_path.modified", term.word, now);
    case TermAdded:
      return DateTest("link_file_path.added", term.word, now);
    case TermViewed:
      return DateTest("session.starttime", term.word, now);
    case TermName:
      *indexed = true;
      return "(link_file_path.name like '" + term.pattern + "')";
    case TermPlain: {
      std::string tags = db.MatchTagIds(term.pattern, ids);
      std::string words = db.MatchWordIds(term.pattern, ids);
      *indexed = true;
      if (!deep && !term.negated && (!tags.empty() || !words.empty())) {
        *placeholder = true;
        return "1 ";
      }
      return "(" + (tags.empty() ? std::string() : TagTest(tags) + "or ") +
             "(link_file_path.name like '" + term.pattern + "'))";
    }
    case TermResults:
      break;
  }
  return std::string();
}

}  // namespace

CompiledSearch DBInterface::CompileSearch(std::vector<std::u16string> terms, SearchMode mode,
                                          bool deep, SearchIds* ids) {
  SearchIds ownIds;
  SearchIds& known = ids ? *ids : ownIds;
  CompiledSearch result;
  int written = 0;
  bool pendingOr = false;
  const time_t now = clock_.nowSeconds();
  for (const std::u16string& text : terms) {
    if (written > 0 && text == u"OR") {
      result.indexTerms.push_back(IndexTerm::Or());
      pendingOr = true;
      continue;
    }
    Term term = ReadTerm(text, result);
    // A minus before "top:" ranks the file search all the same: "not 1"
    // would empty it.
    if (mode == SearchFiles && term.kind == TermTop) term.negated = false;

    std::string condition;
    bool indexed = false;
    bool placeholder = false;
    if (!term.word.empty() && term.kind != TermResults) {
      if (mode == SearchTagsOnly) {
        std::string tags = MatchTagIds(term.pattern, known);
        condition = tags.empty() ? "0 " : TagTest(tags);
      } else if (mode == SearchTagNames) {
        condition = "(name like '" + term.pattern + "') ";
      } else {
        condition = FileCondition(*this, known, term, deep, now, &indexed, &placeholder);
      }
    }
    if (!condition.empty()) {
      if (term.negated) result.where += written == 0 ? "not " : pendingOr ? "or not " : "and not ";
      else result.where += written == 0 ? "" : pendingOr ? "or " : "and ";
      result.where += condition;
      ++written;
      if (!placeholder) result.placeholdersOnly = false;
    }
    if (mode == SearchFiles && indexed && !term.negated)
      result.indexTerms.push_back(IndexTerm{term.pattern, false, false});
    pendingOr = false;
  }
  return result;
}
