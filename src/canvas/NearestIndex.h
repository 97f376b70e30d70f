#pragma once
// The picture whose drawn position lies nearest to a canvas point, found
// through a grid of square cells instead of a scan of the whole view. The
// answer is always the scan's: the smallest squared distance as the scan
// computes it, the first picture in list order among equal ones, 0 for an
// empty view. Built over the drawn positions of the moment; rebuild it after
// pictures move.

#include <cstdint>
#include <unordered_map>
#include <vector>

class Image;

// The squared distance the nearest-picture search compares, one expression
// for the scan and the index alike.
inline float SquaredDistance(float ax, float ay, float bx, float by) {
  const float dx = ax - bx, dy = ay - by;
  return dx * dx + dy * dy;
}

// The scan: every picture's drawn position against (x, y).
int ScanNearestImage(const std::vector<Image*>& images, float x, float y);

class NearestIndex {
 public:
  // cellSize: the side of a grid cell in canvas units (a thumbnail's size
  // suits the neighbour probes).
  NearestIndex(const std::vector<Image*>& images, float cellSize);

  int Find(float x, float y) const;

 private:
  struct Range {
    uint32_t begin, end;
  };
  static int64_t Key(int64_t cx, int64_t cy) { return cx * 4294967311LL + cy; }
  void Visit(int64_t cx, int64_t cy, float x, float y, float& best, int& bestIndex) const;

  const std::vector<Image*>& images_;
  double cell_;
  // Positions too large for the cells (or not finite) leave only the scan.
  bool scanOnly_ = false;
  int64_t minCx_ = 0, maxCx_ = 0, minCy_ = 0, maxCy_ = 0;
  std::vector<uint32_t> order_;  // picture indexes grouped by cell
  std::unordered_map<int64_t, Range> cells_;
};
