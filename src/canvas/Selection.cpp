/*
 * Changes which pictures of a canvas view are selected: by click, Ctrl-click toggle, arrow key,
 * stepping through the list, name search, or a flood over neighbouring pictures. It can also save
 * the flags and restore them. Each entry point works on the selected flag of the Image objects in
 * view.images, and most of them then OR RedrawRestartBlink and RedrawFrame into the view's redraw
 * flags. Screen points go through ScreenToWorld before FirstImageHit, which answers the first hit
 * in list order. Both floods share one work-list walk that probes around each reached picture
 * through a NearestIndex.
 */
#include "canvas/Selection.h"

#include "canvas/Camera.h"
#include "canvas/NearestIndex.h"
#include "images/Image.h"
#include "platform/PathText.h"
#include "platform/WideText.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"

namespace {

void ClearSelection(std::vector<Image*>& images) {
  for (Image* image : images) image->selected = false;
}

// The walk of both floods: from each picture reached, every probe point's
// nearest picture is offered to `take`, which answers whether to walk on from
// it. A work list stands in for recursion, so a long chain of pictures cannot
// exhaust the stack; the set reached does not depend on the order.
template <typename Take>
void Flood(std::vector<Image*>& images, const NearestIndex& nearest, int start, Take take) {
  // Probe offsets count in ThumbSizes: with ThumbSize 128, probe {1,-1} from (500,300) asks for
  // the picture nearest (628,172).
  const float t = static_cast<float>(g_runtime.ThumbSize);
  std::vector<int> pending{start};
  while (!pending.empty()) {
    const int from = pending.back();
    pending.pop_back();
    const CanvasPoint p = images[from]->position;
    for (const ProbeOffset& probe : ProbeOffsets) {
      const int n = nearest.Find(p.x + probe.dx * t, p.y + probe.dy * t);
      // take must refuse a picture it has already handled, or the walk never ends, because a
      // neighbour's probes lead back to it. Both callers refuse by testing the field they set.
      if (take(*images[n])) pending.push_back(n);
    }
  }
}

}  // namespace

int FirstImageHit(const CanvasView& view, float worldX, float worldY) {
  for (size_t i = 0; i < view.images.size(); ++i)
    if (view.hitTest(*view.images[i], worldX, worldY)) return static_cast<int>(i);
  return -1;
}

int ImageAt(const CanvasView& view, float x, float y) {
  if (view.overSideList && view.overSideList(x, y)) return -1;
  const int hotSpot = g_settings.GetInt(HotSpotSize);
  // With HotSpotSize 10 and screenWidth 800, an x below 10 or at 790 and beyond answers -1.
  if (x < hotSpot || x >= view.screenWidth - hotSpot) return -1;
  ScreenToWorld(view, x, y);
  return FirstImageHit(view, x, y);
}

void ClickSelect(CanvasView& view, float x, float y, bool toggle) {
  ScreenToWorld(view, x, y);
  const int hit = FirstImageHit(view, x, y);
  if (toggle) {
    // A toggle-click on empty canvas changes nothing and requests no redraw.
    if (hit < 0) return;
    view.images[hit]->selected = !view.images[hit]->selected;
  } else {
    // A plain click on a member of the selection keeps a multi-selection as it is, and requests no
    // redraw.
    if (hit >= 0 && view.images[hit]->selected) return;
    ClearSelection(view.images);
    if (hit >= 0) view.images[hit]->selected = true;
  }
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

void FloodSelect(std::vector<Image*>& images, const NearestIndex& nearest, int index) {
  // An already selected picture stops the walk, so a flood only grows into unselected neighbours.
  Flood(images, nearest, index, [](Image& found) {
    if (found.selected) return false;
    found.selected = true;
    return true;
  });
}

void FloodGroup(std::vector<Image*>& images, const NearestIndex& nearest, int index, int group) {
  Flood(images, nearest, index, [group](Image& found) {
    // -1 means no group; a picture given this group earlier in the same walk also stops it.
    if (found.group != -1) return false;
    found.group = group;
    return true;
  });
}

void SelectCluster(CanvasView& view, int s) {
  ClearSelection(view.images);
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  // Marking s before the flood makes it a stopping point, so the walk never re-enters it.
  view.images[s]->selected = true;
  FloodSelect(view.images, NearestIndex(view.images, static_cast<float>(g_runtime.ThumbSize)), s);
}

void SaveSelection(CanvasView& view) {
  // One flag per picture in list order; after the list is reordered, the flags would pair with
  // other pictures.
  view.state.selectionSnapshot.clear();
  for (const Image* image : view.images) view.state.selectionSnapshot.push_back(image->selected);
}

void RestoreSelection(CanvasView& view, bool merge) {
  // Bounded by both sizes, so a list that grew or shrank since the save is not overrun.
  for (size_t i = 0; i < view.images.size() && i < view.state.selectionSnapshot.size(); ++i) {
    if (merge)
      view.images[i]->selected = view.images[i]->selected || view.state.selectionSnapshot[i];
    else
      view.images[i]->selected = view.state.selectionSnapshot[i];
  }
}

int NavigateCanvas(CanvasView& view, int dx, int dy) {
  if (view.images.empty()) return -1;
  int selected = 0, s = -1;
  for (size_t i = 0; i < view.images.size(); ++i) {
    if (!view.images[i]->selected) continue;
    // s keeps the first selected index; counting goes on only so that a multi-selection is
    // detected.
    if (selected++ == 0) s = static_cast<int>(i);
  }
  // With several pictures selected, the key changes nothing and requests no redraw.
  if (selected > 1) return -1;
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  if (selected == 0) {
    view.images[0]->selected = true;
    return -1;
  }
  const int t = g_runtime.ThumbSize;
  Image& from = *view.images[s];
  from.selected = false;
  // The target lies one ThumbSize against the key's direction: dx=1, dy=0, t=100 from (400,200)
  // searches near (300,200). The answer may be s itself.
  const int n = ScanNearestImage(view.images, from.drawPosition.x - dx * t, from.drawPosition.y - dy * t);
  view.images[n]->selected = true;
  KeepVisible(view, n);
  view.state.hoverHoldTime = -1;
  view.state.hoverImage = -1;
  return n;
}

void StepSelection(CanvasView& view, int delta) {
  int selected = 0, s = -1;
  for (size_t i = 0; i < view.images.size(); ++i) {
    if (!view.images[i]->selected) continue;
    if (selected++ == 0) s = static_cast<int>(i);
  }
  if (selected != 1) return;
  const int count = static_cast<int>(view.images.size());
  // The double modulo keeps the result in [0,count). For s=0, delta=-1, count=5: (-1 % 5 + 5) % 5
  // = 4. count is above 0 because one picture is selected.
  const int n = ((s + delta) % count + count) % count;
  view.images[s]->selected = false;
  view.images[n]->selected = true;
  KeepVisible(view, n);
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

void SelectByName(CanvasView& view, const std::u16string& text) {
  // Returns before clearing, so empty text leaves the selection as it was.
  if (text.empty()) return;
  ClearSelection(view.images);
  view.state.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  // Both sides are lower-cased and matched as a substring: "cat" selects "Bobcat.JPG".
  const std::u16string wanted = TowlowerText(text);
  for (Image* image : view.images)
    if (TowlowerText(PathNamePart(image->path)).find(wanted) != std::u16string::npos)
      image->selected = true;
}
