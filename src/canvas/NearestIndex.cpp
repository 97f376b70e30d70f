#include "canvas/NearestIndex.h"

#include <algorithm>
#include <cmath>

#include "images/Image.h"

namespace {

// Cell coordinates stay far inside 32 bits, so keys never collide.
constexpr double LargestCell = 1e9;

}  // namespace

int ScanNearestImage(const std::vector<Image*>& images, float x, float y) {
  int best = 0;
  float bestDistance = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    const float d = SquaredDistance(images[i]->drawPosition.x, images[i]->drawPosition.y, x, y);
    if (i == 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

NearestIndex::NearestIndex(const std::vector<Image*>& images, float cellSize)
    : images_(images), cell_(cellSize > 0 ? cellSize : 1) {
  std::vector<std::pair<int64_t, uint32_t>> keyed;
  keyed.reserve(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const double cx = std::floor(images[i]->drawPosition.x / cell_);
    const double cy = std::floor(images[i]->drawPosition.y / cell_);
    if (!(std::fabs(cx) < LargestCell && std::fabs(cy) < LargestCell)) {
      scanOnly_ = true;
      return;
    }
    const int64_t ix = static_cast<int64_t>(cx), iy = static_cast<int64_t>(cy);
    if (i == 0) {
      minCx_ = maxCx_ = ix;
      minCy_ = maxCy_ = iy;
    }
    minCx_ = std::min(minCx_, ix);
    maxCx_ = std::max(maxCx_, ix);
    minCy_ = std::min(minCy_, iy);
    maxCy_ = std::max(maxCy_, iy);
    keyed.emplace_back(Key(ix, iy), static_cast<uint32_t>(i));
  }
  std::sort(keyed.begin(), keyed.end());
  order_.reserve(keyed.size());
  for (size_t i = 0; i < keyed.size(); ++i) {
    if (i == 0 || keyed[i].first != keyed[i - 1].first)
      cells_[keyed[i].first] = Range{static_cast<uint32_t>(i), static_cast<uint32_t>(i)};
    cells_[keyed[i].first].end = static_cast<uint32_t>(i + 1);
    order_.push_back(keyed[i].second);
  }
}

void NearestIndex::Visit(int64_t cx, int64_t cy, float x, float y, float& best,
                         int& bestIndex) const {
  if (cx < minCx_ || cx > maxCx_ || cy < minCy_ || cy > maxCy_) return;
  const auto found = cells_.find(Key(cx, cy));
  if (found == cells_.end()) return;
  for (uint32_t k = found->second.begin; k < found->second.end; ++k) {
    const int i = static_cast<int>(order_[k]);
    const float d = SquaredDistance(images_[i]->drawPosition.x, images_[i]->drawPosition.y, x, y);
    if (bestIndex < 0 || d < best || (d == best && i < bestIndex)) {
      best = d;
      bestIndex = i;
    }
  }
}

// Rings of cells around the point's cell, widening until no picture outside
// the rings walked can come as near as the best found (with a margin for the
// rounding of the float distances and of the cell boundaries). A point far
// from every picture would need too many rings; the scan answers it instead.
int NearestIndex::Find(float x, float y) const {
  if (images_.empty()) return 0;
  const double fx = std::floor(x / cell_), fy = std::floor(y / cell_);
  if (scanOnly_ || !(std::fabs(fx) < LargestCell && std::fabs(fy) < LargestCell))
    return ScanNearestImage(images_, x, y);
  const int64_t qx = static_cast<int64_t>(fx), qy = static_cast<int64_t>(fy);
  const int64_t widest = std::max({qx - minCx_, maxCx_ - qx, qy - minCy_, maxCy_ - qy});
  float best = 0;
  int bestIndex = -1;
  size_t visited = 0;
  for (int64_t r = 0; r <= widest; ++r) {
    if (r == 0) {
      Visit(qx, qy, x, y, best, bestIndex);
    } else {
      for (int64_t cx = qx - r; cx <= qx + r; ++cx) {
        Visit(cx, qy - r, x, y, best, bestIndex);
        Visit(cx, qy + r, x, y, best, bestIndex);
      }
      for (int64_t cy = qy - r + 1; cy <= qy + r - 1; ++cy) {
        Visit(qx - r, cy, x, y, best, bestIndex);
        Visit(qx + r, cy, x, y, best, bestIndex);
      }
    }
    visited += r == 0 ? 1 : 8 * r;
    if (bestIndex >= 0) {
      // Nearest possible distance of a picture in a cell outside the block.
      const double edge = std::min({x - (qx - r) * cell_, (qx + r + 1) * cell_ - x,
                                    y - (qy - r) * cell_, (qy + r + 1) * cell_ - y}) -
                          cell_ * 1e-3;
      if (edge > 0 && edge * edge * (1 - 1e-5) > best) return bestIndex;
    }
    if (visited > images_.size() * 4 + 64) return ScanNearestImage(images_, x, y);
  }
  return bestIndex < 0 ? ScanNearestImage(images_, x, y) : bestIndex;
}
