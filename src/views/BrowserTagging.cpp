/*
 * Adds tag names to pictures: on the canvas to each selected picture that is not a folder item, in
 * the viewer to the current picture. Names pass AcceptTagNames or AcceptTagName first; each
 * accepted name is written alone, then the picture's tag cache is cleared and the picture marked
 * changed, before the markers, an open tag list and the status line are refreshed.
 */
#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "shell/Browser.h"
#include "views/TagNames.h"

namespace {

// Each name goes to the library alone: a name may hold commas (an IPTC
// keyword such as "Paris, France"), and the text form would split it again.
void AddTag(Image& picture, const std::u16string& name) {
  TheDB.AddTags(picture.GetId(), {name});
  picture.ClearTagCache();
  picture.tagsChanged = true;
}

}  // namespace

void Browser::TagSelected(const std::u16string& text) {
  if (viewMode != ViewCanvas) return;
  TagSelectedNames(AcceptTagNames(text, TheDB));
}

void Browser::TagCurrent(const std::u16string& text) {
  if (viewMode != ViewViewer) return;
  TagCurrentNames(AcceptTagNames(text, TheDB));
}

void Browser::ApplyTagName(const std::u16string& name) {
  std::vector<std::u16string> accepted;
  // A rejected name leaves the list empty; the tagging call still runs, but sets no status.
  if (AcceptTagName(name, TheDB)) accepted.push_back(name);
  if (viewMode == ViewViewer)
    TagCurrentNames(accepted);
  else
    TagSelectedNames(accepted);
}

void Browser::TagSelectedNames(const std::vector<std::u16string>& names) {
  int tagged = 0;
  {
    // All the additions share one transaction, committed only after the loop ends.
    Transaction transaction(TheDB);
    for (Image* image : images) {
      if (!image->selected || image->isFolder) continue;
      for (const std::u16string& name : names) {
        AddTag(*image, name);
        // Counts additions, e.g. 3 selected pictures and 2 names give 6; only zero versus nonzero
        // decides the status.
        ++tagged;
      }
    }
    transaction.Commit();
  }
  UpdateTagMarkers();
  if (rightList) BuildTagList(true);
  if (tagged != 0) SetStatus(u"Tagged selected images.", false);
}

void Browser::TagCurrentNames(const std::vector<std::u16string>& names) {
  if (currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
  // The refreshes run after each name, so an empty list refreshes nothing.
  for (const std::u16string& name : names) {
    AddTag(*images[currentImage], name);
    if (rightList) BuildTagList(true);
    UpdateTagMarkers();
    SetStatus(u"Tagged current image.", false);
  }
}
