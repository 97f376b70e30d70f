/*
 * Turns the tag sources into a flat list of rows and then into the list widget. Every builder
 * appends through AddRow, which drops names beginning with '.' but has already been handed the
 * entry's index, so a row's value still points at its place in the source list. StandardTagRows
 * emits its sections in a fixed order, and SuggestedTagRows caps both of its lists.
 * MakeTagListView replays the rows in the same order onto a ListView.
 */
#include "views/TagListRows.h"

#include <algorithm>

#include "platform/WideText.h"
#include "widgets/ListView.h"

namespace {

constexpr size_t kSuggestedRows = 25;
constexpr size_t kKeywordRows = 40;

// Separators carry value 0 and no label; only their title is used.
void AddSeparator(TagListRows& rows, const std::u16string& title) { rows.push_back({true, 0, title, u""}); }

void AddRow(TagListRows& rows, TagListSection section, size_t index, const std::u16string& name,
            const std::u16string& label = u"") {
  // The skip comes after the index was fixed by the caller, so {".x", "cat"} yields one row with
  // value section << 16 | 1.
  if (!name.empty() && name[0] == u'.') return;
  rows.push_back({false, TagRowValue(section, static_cast<int>(index)), name, label});
}

void AddNames(TagListRows& rows, TagListSection section, const std::vector<std::u16string>& names) {
  for (size_t i = 0; i < names.size(); ++i) AddRow(rows, section, i, names[i]);
}

void AddFirstEntries(TagListRows& rows, TagListSection section, const std::vector<TagCount>& entries, size_t most) {
  // The cap limits the index too: 30 suggestions with most 25 give rows for indices 0 to 24 only.
  for (size_t i = 0; i < std::min(most, entries.size()); ++i) AddRow(rows, section, i, entries[i].name);
}

}  // namespace

std::u16string CountLabel(const TagCount& entry) { return entry.name + u" (" + WideNumber(entry.count) + u")"; }

TagListRows StandardTagRows(const StandardTagSources& sources) {
  TagListRows rows;
  if (!sources.viewer) {
    const std::vector<TagCount>& statistics = sources.statistics;
    AddSeparator(rows, u"View");
    for (size_t j = 0; j < statistics.size(); ++j)
      AddRow(rows, TagSectionView, j, statistics[j].name, CountLabel(statistics[j]));
    // In the order of the "View" rows, at the same index.
    AddSeparator(rows, u"Image");
    // k indexes the same statistics vector, so an Image row's index matches the View row of that
    // entry; unselected entries use up their index without a row.
    for (size_t k = 0; k < statistics.size(); ++k)
      if (statistics[k].selected) AddRow(rows, TagSectionImage, k, statistics[k].name);
  } else {
    AddSeparator(rows, u"Image");
    AddNames(rows, TagSectionImage, sources.shownTags);
  }
  AddSeparator(rows, u"Used");
  AddNames(rows, TagSectionUsed, sources.used);
  AddSeparator(rows, u"Recent");
  AddNames(rows, TagSectionRecent, sources.recent);
  AddSeparator(rows, u"Popular");
  for (size_t n = 0; n < sources.popular.size(); ++n)
    AddRow(rows, TagSectionPopular, n, sources.popular[n].name, CountLabel(sources.popular[n]));
  return rows;
}

TagListRows SuggestedTagRows(const std::vector<TagCount>& suggestions, const std::vector<TagCount>& keywords) {
  TagListRows rows;
  // Suggestions reuse the Popular section and keywords the View section, so a row's value alone
  // tells the two lists apart.
  AddFirstEntries(rows, TagSectionPopular, suggestions, kSuggestedRows);
  // Without keywords no empty "IPTC" separator is shown.
  if (!keywords.empty()) {
    AddSeparator(rows, u"IPTC");
    AddFirstEntries(rows, TagSectionView, keywords, kKeywordRows);
  }
  return rows;
}

TagListRows FoundTagRows(const std::vector<std::u16string>& names) {
  TagListRows rows;
  AddNames(rows, TagSectionPopular, names);
  return rows;
}

std::unique_ptr<ListView> MakeTagListView(const std::u16string& title, const TagListRows& rows, int screenWidth,
                                          int screenHeight) {
  auto list = std::make_unique<ListView>(title, screenWidth, screenHeight, ListRight);
  for (const TagListRow& row : rows) {
    // A separator's value is ignored; only its name becomes the title.
    if (row.separator)
      list->AddSeparator(row.name);
    else
      list->AddTagRow(row.value, row.name, row.label);
  }
  return list;
}
