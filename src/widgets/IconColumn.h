#pragma once
// A table cell of square icons in a row that wraps to the cell's width: a
// line holds every icon whose left edge lies within the width, so its last
// icon may reach past it by up to one icon.

#include <GL/gl.h>

#include <vector>

#include "widgets/TableColumn.h"

class IconColumn : public TableColumn {
 public:
  // textures are not owned (the shell's icon textures).
  IconColumn(const std::vector<GLuint>& textures, int iconSize, int width);

  void Draw() const override;
  int GetWidth() const override { return width_; }
  // Icon size times the lines the icons take; one line for no icons.
  int GetHeight() const override;
  // 0: all icons on one line; otherwise the width, at least one icon wide.
  void SetWidth(int width) override;

 private:
  std::vector<GLuint> textures_;
  int iconSize_;
  int width_ = 0;
};
