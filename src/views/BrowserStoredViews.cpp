#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "views/StoredPathRoute.h"
#include "widgets/ListView.h"

namespace {

// The stored pictures of a user view, each at the position remembered for
// the view, in one transaction; nothing is arranged. A file that cannot be
// read is left out; a failure drops every picture of the load.
void LoadUserView(Browser& browser, const std::vector<std::u16string>& files, const std::u16string& name,
                  bool asViewImages) {
  try {
    Transaction transaction(TheDB);
    for (const std::u16string& file : files) {
      try {
        if (asViewImages)
          browser.AddViewImage(file, name);
        else
          browser.AddResultImage(file, name);
      } catch (const CWarningExp&) {
      }
    }
    transaction.Commit();
  } catch (...) {
    browser.DropUncommittedImages();
    throw;
  }
}

}  // namespace

// A search run again that finds nothing, is stopped or fails leaves the view
// as it was: its title, named flag and layout flag stay, and no visit is
// written. Retitled, a user view's layout would be saved under another path
// and lost to the view.
void Browser::OpenView(int id, bool asUserView) {
  const std::u16string name = TheDB.GetPathName(id);
  const StoredPathRoute route = RouteOfStoredPath(name, TheDB.IsVirtualPath(id));
  if (route.kind == StoredPathRoute::Folder) {
    OpenLocation(name);
  } else {
    const std::vector<std::u16string> files = TheDB.GetPathFiles(id);
    if (files.empty()) {
      SetStatus(u"No files found.", false);
      return;
    }
    const bool user = TheDB.IsUserPath(id);
    if (route.kind == StoredPathRoute::Search) {
      if (!Search(route.terms, route.tagsOnly, route.deep)) return;
    } else if (route.kind == StoredPathRoute::IndexSearch) {
      if (!SearchIndex(route.terms, false)) return;
    } else {
      // Left before the push, as a search leaves it.
      LeaveViewer();
      PushHistory(true);
      LoadUserView(*this, files, name, asUserView || user);
    }
    titleText.SetText(name, false);
    namedView = user;
    canvas.layoutChanged = false;
    // Once titled: a file list built under the old title would offer that
    // folder's sub-folders.
    if (route.kind == StoredPathRoute::UserView) ReplaceLeftList();
  }
  LeaveViewer();
  UpdateTagMarkers();
  ZoomToFit(false, false);
  TheDB.AddHistory(HistoryView, id);
}

void Browser::OpenViewByName(const std::u16string& name) {
  if (const int id = TheDB.FindUserView(name)) OpenView(id, true);
}

// Whatever the left-hand list showed gives way, also a file list waiting to
// be built again.
void Browser::OpenHistoryList() {
  leftList.reset();
  fileListPending = false;
  leftList = std::make_unique<ListView>(u"History", screenWidth, screenHeight, ListLeft);
  leftListKind = LeftListHistory;
  listFocus = 1;
  for (const int path : TheDB.GetRecentHistory()) leftList->AddHistoryRow(path, TheDB.GetPathName(path));
  canvas.redrawFlags |= RedrawFrame;
}
