#include <algorithm>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "platform/WideText.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "util/Split.h"
#include "views/QueryLabel.h"
#include "views/ViewProgress.h"

namespace {

// Which search found the paths: the index search fills the bar one step
// further and rebuilds the open lists before it leaves the viewer.
enum class Runner { Full, Index };

// The query runs under the "Searching" display, which is the library's
// progress handler until the query ends: Escape or a quit request interrupts
// it. An interrupted query finds nothing, and so does one that failed (its
// box shown).
template <typename Query>
std::vector<std::u16string> RunQuery(Query query) {
  ViewProgress searching(u"Searching", u"Searching, press ESC to stop...", 1);
  searching.InstallAsProgressHandler();
  try {
    return query();
  } catch (const CExp&) {
    return {};
  }
}

// The pictures of the results, one transaction for all of them. A path that
// cannot be read is skipped; a stop keeps what was loaded. A failure drops
// every picture of the load, whose transaction rolled back.
void LoadResults(Browser& browser, const std::vector<std::u16string>& paths, const std::u16string& label,
                 Runner runner, ViewProgress& progress) {
  const size_t count = paths.size();
  try {
    Transaction transaction(TheDB);
    for (size_t i = 0; i < count; ++i) {
      try {
        browser.AddResultImage(paths[i], label);
      } catch (const CWarningExp&) {
      }
      const size_t done = runner == Runner::Index ? i + 1 : i;
      if (progress.Show(paths[i], static_cast<float>(done) / static_cast<float>(count))) break;
    }
    transaction.Commit();
  } catch (...) {
    browser.DropUncommittedImages();
    throw;
  }
}

// What the query found becomes the view. The viewer is left before the view
// is pushed: a progress frame while the results load would otherwise draw a
// picture of the emptied view, and the shown picture's viewing would never
// end.
bool ShowResults(Browser& browser, const std::vector<std::u16string>& paths, const std::u16string& label,
                 Runner runner) {
  if (paths.empty()) {
    browser.SetStatus(u"No files found.", false);
    return false;
  }
  browser.LeaveViewer();
  browser.PushHistory(true);
  TheDB.AddHistory(HistorySearch, TheDB.GetPathId(label, true, false));
  browser.titleText.SetText(label, false);
  ViewProgress loading(u"Loading results", u"Loading results...", 0);
  LoadResults(browser, paths, label, runner, loading);
  browser.PlaceNewImages();
  // Every path found counts, also those a stop left unloaded.
  browser.SetStatus(u"Found " + WideNumber(static_cast<long long>(paths.size())) + u" files.", false);
  auto rebuildOpenLists = [&browser] {
    if (browser.rightList) browser.BuildTagList(true);
    browser.ReplaceLeftList();
  };
  if (runner == Runner::Index) rebuildOpenLists();
  browser.LeaveViewer();
  browser.UpdateTagMarkers();
  if (runner == Runner::Full) rebuildOpenLists();
  browser.ZoomToFit(false, false);
  return true;
}

}  // namespace

bool Browser::Search(std::vector<std::u16string> terms, bool tagsOnly, bool deep) {
  if (terms.empty()) return false;
  for (std::u16string& term : terms) term = TrimBlanks(term);
  const std::vector<std::u16string> paths = RunQuery([&] { return TheDB.Search(terms, tagsOnly, deep); });
  return ShowResults(*this, paths, QueryLabel(terms, tagsOnly, deep), Runner::Full);
}

// A file the index finds but whose every location is gone comes back as an
// empty text: it is neither shown nor counted, and when nothing else is left
// the search found nothing.
bool Browser::SearchIndex(const std::vector<std::u16string>& terms, bool fast) {
  std::vector<std::u16string> paths = RunQuery([&] { return TheDB.FindInIndex(terms, fast); });
  paths.erase(std::remove(paths.begin(), paths.end(), u""), paths.end());
  return ShowResults(*this, paths, IndexQueryLabel(terms, fast), Runner::Index);
}
