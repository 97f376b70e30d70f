#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "views/TagCounter.h"
#include "widgets/ListView.h"

const std::vector<TagCount>& Browser::CollectViewTags(bool rebuild) {
  if (tagStatistics.empty() || rebuild) tagStatistics = CountViewTags(images);
  return tagStatistics;
}

void Browser::BuildTagList(bool instant) {
  if (rightList) {
    if (!instant || tagListKind != TagListStandard) return;
    rightList.reset();
  }
  StandardTagSources sources;
  sources.viewer = viewMode == ViewViewer && currentImage >= 0 && currentImage < static_cast<int>(images.size());
  if (sources.viewer) {
    sources.shownTags = images[currentImage]->GetTags(false);
  } else {
    sources.statistics = CollectViewTags(true);
    SortByCount(sources.statistics);
  }
  sources.used = TheDB.GetConnectedTags();
  sources.recent = TheDB.GetRecentTags();
  sources.popular = TheDB.GetTopTags();
  ShowTagList(u"Tags", TagListStandard, StandardTagRows(sources), instant);
  if (!instant) listFocus = 2;
  canvas.redrawFlags |= RedrawFrame;
}

// The arrows, Space and a typed mask may change the selection at every key
// repeat: the list is built once for the frame that shows them all.
void Browser::TagListStale() {
  if (viewMode == ViewCanvas && rightList && tagListKind == TagListStandard) tagListPending = true;
}

// A list closed meanwhile stays closed.
void Browser::RefreshStaleTagList() {
  if (!tagListPending) return;
  tagListPending = false;
  if (rightList) BuildTagList(true);
}

void Browser::ShowTagList(const std::u16string& title, TagListKind kind, const TagListRows& rows, bool instant) {
  rightList = MakeTagListView(title, rows, screenWidth, screenHeight);
  tagListKind = kind;
  if (instant) rightList->slideIn.target = rightList->slideIn.current = 1;
}
