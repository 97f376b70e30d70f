#include "database/DBInterface.h"
#include "images/Image.h"
#include "platform/WideText.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "util/Split.h"
#include "views/TagCounter.h"

namespace {

std::u16string FoundTagsText(size_t count) { return u"Found " + WideNumber(static_cast<long long>(count)) + u" tags."; }

}  // namespace

void Browser::SuggestTags() {
  const bool onCanvas = viewMode == ViewCanvas;
  std::vector<Image*> asked;
  for (int i = 0; i < static_cast<int>(images.size()); ++i)
    if (onCanvas ? images[i]->selected : i == currentImage) asked.push_back(images[i]);
  if (onCanvas && asked.empty()) return;
  TagCounter suggestions, keywords;
  for (Image* image : asked) {
    // A folder item has no name of a picture to resemble: the library, given
    // an empty name, would find every tag resembling it.
    if (image->isFolder) continue;
    for (const std::u16string& name : TheDB.SuggestTags(*image)) suggestions.Add(name, false);
    for (const std::u16string& keyword : TheDB.GetIptcKeywords(*image)) keywords.Add(keyword, false);
  }
  // Keywords alone open no list.
  if (suggestions.Counts().empty()) {
    SetStatus(u"No tags found.", false);
    return;
  }
  std::vector<TagCount> suggested = suggestions.Take(), stored = keywords.Take();
  SortByCount(suggested);
  SortByCount(stored);
  ShowTagList(u"Suggested tags", TagListSuggested, SuggestedTagRows(suggested, stored), false);
  // Everything counts, also what the list has no room for.
  SetStatus(FoundTagsText(suggested.size() + stored.size()), false);
  canvas.redrawFlags |= RedrawFrame;
}

void Browser::FindTags(std::vector<std::u16string> terms) {
  if (terms.empty()) return;
  for (std::u16string& term : terms) term = TrimBlanks(term);
  const std::vector<std::u16string> names = TheDB.FindTags(terms);
  if (names.empty()) {
    SetStatus(u"No tags found.", false);
    return;
  }
  ShowTagList(u"Found tags", TagListFound, FoundTagRows(names), false);
  // Names beginning with "." have no row but count.
  SetStatus(FoundTagsText(names.size()), false);
  canvas.redrawFlags |= RedrawFrame;
}
