#pragma once
// A canvas without a window: the canvas state as the main screen starts it
// (but for a hovered picture, 5, and its hold time, 5), the pictures detached
// from the library, a square hit test of a thumbnail's half size and a seeded
// generator.

#include <memory>
#include <string>
#include <vector>

#include "canvas/CanvasView.h"
#include "canvas/Lasso.h"
#include "images/Image.h"
#include "support/ScopedSettings.h"
#include "util/PseudoRandom.h"

class TestCanvas : public CanvasState {
 public:
  explicit TestCanvas(int width = 1024, int height = 768);

  // A picture whose target, drawn and home positions are (x, y).
  Image& Add(float x, float y, const std::string& name = "picture.jpg");
  Image& operator[](size_t i) { return *images[i]; }
  std::vector<bool> Selection() const;
  void Select(std::initializer_list<int> indexes);

  std::vector<std::unique_ptr<Image>> owned;
  std::vector<Image*> images;
  PseudoRandom random;
  CanvasView view;
};

// Restores the applied ThumbSize when the scope ends.
class ScopedThumbSize {
 public:
  explicit ScopedThumbSize(int value);
  ~ScopedThumbSize();

 private:
  int saved_;
};
