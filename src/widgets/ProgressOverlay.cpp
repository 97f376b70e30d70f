/*
 * Builds the progress box from two text blocks and a panel. SetTitle and SetMessage re-measure the
 * panel, SetProgress moves the bar's fraction or the stripes' phase, and Draw stacks the title,
 * the bar and the message inside the panel's margins.
 */
#include "widgets/ProgressOverlay.h"

#include <GL/gl.h>

#include <algorithm>

#include "runtime/SharedTextures.h"
#include "widgets/TexturedQuad.h"

namespace {

constexpr int TextWidthLimit = 500;
constexpr int Margin = 16;
// 500 + 2 × 16 = 532 pixels, even when both texts are narrower.
constexpr int MinimumWidth = TextWidthLimit + 2 * Margin;
constexpr int Gap = 8;
constexpr int BarHeight = 16;
// The stripes repeat every BarHeight pixels; one repaint moves them by a tenth.
constexpr float StripeStep = 0.1f;

}  // namespace

ProgressOverlay::ProgressOverlay(int mode, const std::u16string& title, const std::u16string& message,
                                 const Font& titleFont, const Font& messageFont)
    : mode_(mode), title_(title, titleFont, TextWidthLimit), message_(message, messageFont, TextWidthLimit) {
  // The corner radius equals the margin, so text drawn at the margin starts where the corner arcs
  // end.
  box_.cornerRadius = Margin;
  box_.alpha = 0.85f;
}

void ProgressOverlay::SetTitle(const std::u16string& text) {
  title_.Set(text);
  UpdateSize();
}

void ProgressOverlay::SetMessage(const std::u16string& text) {
  message_.Set(text);
  UpdateSize();
}

void ProgressOverlay::UpdateSize() {
  // A text that is not valid counts as width 0 here and adds no line height below.
  int textWidth = std::max(title_.Valid() ? title_.Width() : 0, message_.Valid() ? message_.Width() : 0);
  box_.width = std::max(MinimumWidth, textWidth + 2 * Margin);
  // 4 × Margin covers the top and bottom margins (32), the bar (16) and its two gaps (16). For
  // example, line heights of 20 and 14 give 64 + 34 = 98.
  box_.height = 4 * Margin + (title_.Valid() ? title_.GetFont().LineHeight() : 0) +
                (message_.Valid() ? message_.GetFont().LineHeight() : 0);
}

void ProgressOverlay::SetProgress(float value) {
  if (mode_ == 1) {
    if (value >= 0) {
      progress_ = value;
      return;
    }
    // A negative value in mode 1 adds a tenth and wraps into [0, 1): 0.95 becomes 1.05 and then
    // 0.05.
    progress_ += StripeStep;
    while (progress_ >= 1) progress_ -= 1;
  } else if (value >= 0) {
    progress_ = value;
  }
}

void ProgressOverlay::Draw() const {
  glPushMatrix();
  DrawRoundedPanel(box_);
  glTranslatef(Margin, Margin, 0);
  title_.DrawWhite();
  // The bar starts one gap below the title line, or one gap from the top when there is no title.
  glTranslatef(0, static_cast<float>((title_.Valid() ? title_.GetFont().LineHeight() : 0) + Gap), 0);
  const int barWidth = box_.width - 2 * Margin;
  if (mode_ == 0) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1, 1, 1);
    // Fill width is truncated: a 500-pixel bar at 0.5 fills 250 pixels.
    glRecti(0, 0, static_cast<int>(barWidth * progress_), BarHeight);
  } else if (mode_ == 1) {
    glBindTexture(GL_TEXTURE_2D, StripeTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor3f(1, 1, 1);
    // Each stripe tile is square, BarHeight on a side. A 500-pixel bar gives 31.25 repeats, and
    // subtracting progress from both s coordinates slides the pattern.
    const float repeats = static_cast<float>(barWidth) / BarHeight;
    DrawTexturedQuad(0, 0, barWidth, BarHeight, -progress_, 0, repeats - progress_, 1);
  }
  glTranslatef(0, BarHeight + Gap, 0);
  message_.DrawWhite();
  glPopMatrix();
}
