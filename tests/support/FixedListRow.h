#pragma once
// A list row of fixed size that needs no font: scrolling and hit-testing are
// checked, and long lists measured, with rows of known heights. It draws one
// quad, lighter when selected, as a text row costs one quad.

#include <GL/gl.h>

#include "widgets/LVItem.h"
#include "widgets/TexturedQuad.h"

class FixedListRow : public LVItem {
 public:
  FixedListRow(ListView* owner, int id, int section, int height, int width = 100)
      : LVItem(owner, id, section), height_(height), width_(width) {}

  void Draw(int style) const override {
    const float grey = style == RowSelected ? 0.9f : 0.5f;
    glColor3f(grey, grey, grey);
    DrawTexturedQuad(0, 1, width_, height_ - 2);
  }
  int GetWidth() const override { return width_; }
  int GetHeight() const override { return height_; }
  bool IsSelected() const override { return selected_; }
  void SetSelected(bool selected) override { selected_ = selected; }

 private:
  int height_;
  int width_;
  bool selected_ = false;
};
