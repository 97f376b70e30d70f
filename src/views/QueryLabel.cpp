#include "views/QueryLabel.h"

#include "platform/WideText.h"

namespace {

std::u16string Quoted(const std::u16string& text) { return u"\"" + text + u"\""; }

// A term of the full search without its leading "-". A phrase behind "path:"
// or "tag:" keeps its prefix outside the quotes; a term with a blank but no
// "@" (possible on the command line) comes back as a phrase.
std::u16string SearchTermForm(const std::u16string& term) {
  if (term.size() > 1 && term[0] == u'@') return Quoted(term.substr(1));
  if (term.size() > 6 && StartsWith(term, u"path:@")) return u"path:" + Quoted(term.substr(6));
  if (term.size() > 5 && StartsWith(term, u"tag:@")) return u"tag:" + Quoted(term.substr(5));
  if (term.find(u' ') != std::u16string::npos) return Quoted(term);
  return term;
}

// A term of the index search, whose fuzzy phrase keeps its "~" outside the
// quotes.
std::u16string IndexTermForm(const std::u16string& term) {
  if (term.size() > 1 && term[0] == u'@') return Quoted(term.substr(1));
  if (term.size() > 2 && term[0] == u'~' && term[1] == u'@') return u"~" + Quoted(term.substr(2));
  return term;
}

}  // namespace

std::u16string QueryLabel(const std::vector<std::u16string>& terms, bool tagsOnly, bool deep) {
  std::u16string label = tagsOnly ? u"tags: " : deep ? u"deep: " : u"fast: ";
  for (size_t i = 0; i < terms.size(); ++i) {
    const bool excluded = !terms[i].empty() && terms[i][0] == u'-';
    if (i > 0) label += u' ';
    if (excluded) label += u'-';
    label += SearchTermForm(excluded ? terms[i].substr(1) : terms[i]);
  }
  return label;
}

std::u16string IndexQueryLabel(const std::vector<std::u16string>& terms, bool withWords) {
  std::u16string label = withWords ? u"fast: " : u"tags: ";
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) label += u' ';
    label += IndexTermForm(terms[i]);
  }
  return label;
}
