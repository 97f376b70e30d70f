/*
 * Draws icon textures as a wrapping row and reports the size it needs. GetHeight repeats Draw's
 * wrapping rule, so the height covers the lines Draw uses.
 */
#include "widgets/IconColumn.h"

#include <algorithm>

#include "widgets/TexturedQuad.h"

IconColumn::IconColumn(const std::vector<GLuint>& textures, int iconSize, int width)
    : textures_(textures), iconSize_(iconSize) {
  SetWidth(width);
}

void IconColumn::SetWidth(int width) {
  // With width 0, icon size 20 and 5 textures, width_ is 100. A positive width below 20 becomes
  // 20.
  width_ = width == 0 ? iconSize_ * static_cast<int>(textures_.size()) : std::max(width, iconSize_);
}

int IconColumn::GetHeight() const {
  int lines = 1, x = 0;
  for (size_t i = 0; i < textures_.size(); ++i) {
    x += iconSize_;
    // A line breaks once its right end passes the width, but not after the last icon. With width
    // 50 and icon size 20, each line holds 3 icons, the third ending at 60.
    if (x > width_ && i + 1 < textures_.size()) {
      ++lines;
      x = 0;
    }
  }
  return lines * iconSize_;
}

void IconColumn::Draw() const {
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor3f(1, 1, 1);
  int x = 0, y = 0;
  for (GLuint texture : textures_) {
    glBindTexture(GL_TEXTURE_2D, texture);
    DrawTexturedQuad(x, y, iconSize_, iconSize_);
    x += iconSize_;
    if (x > width_) {
      y += iconSize_;
      x = 0;
    }
  }
}
