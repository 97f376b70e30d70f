#pragma once
// Overlap physics: pairs of pictures closer than a thumbnail (less 8 units)
// are pushed apart, by the rules of the current drag. During a drag the
// pictures not dragged fall back to their home positions before each
// relaxation, so they spring back once the dragged ones move on; in the group
// drag whole groups move and different groups keep about three thumbnails
// apart.

#include <unordered_map>
#include <vector>

#include "canvas/CanvasView.h"

class Image;

// Squared distances of pictures of different groups are multiplied by this
// in the group drag (1 / 9.1312).
constexpr double GroupDistanceFactor = 0.10951463115472228;
// Relaxation cells are this many thumbnails wide, at most this many a side.
constexpr int RelaxCellThumbs = 8;
constexpr int MaxRelaxCells = 255;

// The pictures of each group id, in list order: a push that moves a group
// walks its members instead of the whole view. Group ids do not change while
// a layout relaxes.
class GroupMembers {
 public:
  explicit GroupMembers(const std::vector<Image*>& images);
  const std::vector<Image*>& Of(int group) const { return members_.at(group); }
  // Of, or an empty list for an id no picture carries.
  const std::vector<Image*>& Find(int group) const;

 private:
  std::unordered_map<int, std::vector<Image*>> members_;
};

// One pass over the pairs of two cells (the same cell: each pair once),
// pushing the pairs that are too close; the number of pushes.
int PushApart(CanvasView& view, const GroupMembers& groups, const std::vector<Image*>& a,
              const std::vector<Image*>& b);
// At most maxPasses sweeps (at least one) over neighbouring cells; 1 when the
// last sweep allowed still pushed something, else 0. Nothing is relaxed while
// positions are locked, above FancyBrowserLimit pictures, or when the targets
// spread over MaxRelaxCells cells or more on an axis.
int RelaxLayout(CanvasView& view, int maxPasses);
