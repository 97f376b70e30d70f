/*
 * Pushes overlapping pictures apart. RelaxLayout first returns undragged pictures to their homes.
 * In the group drag it then runs whole-view passes of PushApart; otherwise it bins pictures into
 * coarse cells and sweeps each cell against its neighbours until nothing moves or the pass limit
 * is hit. Push picks who moves by drag mode and selection.
 */
#include "canvas/Relaxation.h"

#include <algorithm>
#include <cmath>

#include "canvas/DragMode.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"

namespace {

// Pictures jump when pushed: target and drawn position alike.
void MoveBy(Image& image, float vx, float vy) {
  image.position.x += vx;
  image.position.y += vy;
  image.drawPosition = image.position;
}

void MoveGroupBy(const GroupMembers& groups, int group, float vx, float vy) {
  for (Image* member : groups.Of(group)) MoveBy(*member, vx, vy);
}

void Push(CanvasView& view, const GroupMembers& groups, Image& a, Image& b, float vx, float vy) {
  // Moving pictures: a selected first picture stays and the other takes the whole push, two
  // unselected ones share it, and a selected second one stays while the first moves away.
  if (view.state.dragMode == DragMoveImages) {
    if (a.selected) {
      MoveBy(b, vx, vy);
    } else if (!b.selected) {
      MoveBy(b, vx / 2, vy / 2);
      MoveBy(a, -vx / 2, -vy / 2);
    } else {
      MoveBy(a, -vx, -vy);
    }
    return;
  }
  const int groupA = a.group, groupB = b.group;
  if (a.selected) {
    MoveGroupBy(groups, groupB, vx, vy);
  } else if (b.selected) {
    MoveGroupBy(groups, groupA, -vx, -vy);
  } else {
    MoveGroupBy(groups, groupA, -vx / 2, -vy / 2);
    MoveGroupBy(groups, groupB, vx / 2, vy / 2);
  }
}

using Cell = std::vector<Image*>;

// Every picture into the cell of its target position; empty when the view
// spreads over too many cells to relax.
std::vector<std::vector<Cell>> BuildGrid(const std::vector<Image*>& images) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    const CanvasPoint& p = images[i]->position;
    minX = i == 0 ? p.x : std::min(minX, p.x);
    maxX = i == 0 ? p.x : std::max(maxX, p.x);
    minY = i == 0 ? p.y : std::min(minY, p.y);
    maxY = i == 0 ? p.y : std::max(maxY, p.y);
  }
  const double side = RelaxCellThumbs * g_runtime.ThumbSize;
  // Example: thumbnails of 64 give cells of 512; a spread of 1000 gives floor(2.95) = 2 columns,
  // and the farthest picture lands in column 1.
  const double cols = std::floor((static_cast<double>(maxX) - minX) / side + 1.0);
  const double rows = std::floor((static_cast<double>(maxY) - minY) / side + 1.0);
  if (!(cols > 0 && rows > 0 && cols <= MaxRelaxCells && rows <= MaxRelaxCells)) return {};
  std::vector<std::vector<Cell>> grid(static_cast<size_t>(rows),
                                      std::vector<Cell>(static_cast<size_t>(cols)));
  for (Image* image : images) {
    const auto col = static_cast<size_t>((static_cast<double>(image->position.x) - minX) / side);
    const auto row = static_cast<size_t>((static_cast<double>(image->position.y) - minY) / side);
    grid[row][col].push_back(image);
  }
  return grid;
}

int Sweep(CanvasView& view, const GroupMembers& groups, std::vector<std::vector<Cell>>& grid) {
  // Pictures stay in the cells they had when the grid was built, across all sweeps.
  const int rows = static_cast<int>(grid.size()), cols = static_cast<int>(grid[0].size());
  int pushes = 0;
  // Each cell is tested against every cell of its 3x3 block, itself included.
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < cols; ++col)
      for (int nc = col - 1; nc <= col + 1; ++nc)
        for (int nr = r - 1; nr <= r + 1; ++nr)
          if (nc >= 0 && nc < cols && nr >= 0 && nr < rows)
            pushes += PushApart(view, groups, grid[r][col], grid[nr][nc]);
  return pushes;
}

}  // namespace

GroupMembers::GroupMembers(const std::vector<Image*>& images) {
  for (Image* image : images) members_[image->group].push_back(image);
}

const std::vector<Image*>& GroupMembers::Find(int group) const {
  static const std::vector<Image*> none;
  const auto found = members_.find(group);
  return found == members_.end() ? none : found->second;
}

int PushApart(CanvasView& view, const GroupMembers& groups, const std::vector<Image*>& a,
              const std::vector<Image*>& b) {
  const int t = g_runtime.ThumbSize;
  const float reach = static_cast<float>(std::abs(t - 8));
  const float reachSquared = static_cast<float>((t - 8) * (t - 8));
  // The same list passed twice means one cell: pairs are then taken once, and never a picture with
  // itself.
  const bool sameCell = &a == &b;
  int pushes = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = sameCell ? i + 1 : i; j < b.size(); ++j) {
      Image& p = *a[i];
      Image& q = *b[j];
      const float dx = q.position.x - p.position.x, dy = q.position.y - p.position.y;
      float squared = dx * dx + dy * dy;
      if (view.state.dragMode == DragGroups && p.group != q.group)
        squared = static_cast<float>(squared * GroupDistanceFactor);
      if (!(squared < reachSquared)) continue;
      ++pushes;
      const float m = std::sqrt(squared);
      float vx, vy;
      if (m != 0) {
        // Moving q by this puts the pair reach apart: with reach 56 and dx 28, vx is 28 and the
        // gap becomes 56.
        vx = dx * (reach - m) / m;
        vy = dy * (reach - m) / m;
      } else {
        // Coincident pictures give no direction, so a random one is drawn.
        vx = static_cast<float>(view.random() % 128 - 64);
        vy = static_cast<float>(view.random() % 128 - 64);
      }
      Push(view, groups, p, q, vx, vy);
    }
  }
  return pushes;
}

int RelaxLayout(CanvasView& view, int maxPasses) {
  if (view.lockPositions) return 0;
  if (static_cast<int>(view.images.size()) > g_settings.GetInt(FancyBrowserLimit)) return 0;
  // Undragged pictures restart from home, so they return there once nothing presses them.
  if (view.state.dragMode != DragNone) {
    for (Image* image : view.images) {
      if (image->selected) continue;
      image->position = image->home;
      image->drawPosition = image->home;
    }
  }
  const GroupMembers groups(view.images);
  // The group drag skips the grid and tests all pairs, at most maxPasses times, always answering
  // 0.
  if (view.state.dragMode == DragGroups) {
    for (int calls = 0; calls < std::max(maxPasses, 1); ++calls)
      if (PushApart(view, groups, view.images, view.images) == 0) break;
    return 0;
  }
  std::vector<std::vector<Cell>> grid = BuildGrid(view.images);
  if (grid.empty()) return 0;
  for (int sweeps = 1;; ++sweeps) {
    const int pushes = Sweep(view, groups, grid);
    // A maxPasses of 1 or less still runs one sweep.
    if (sweeps >= maxPasses) return pushes > 0 ? 1 : 0;
    if (pushes == 0) return 0;
  }
}
