/*
 * Draws a TextBox inside a frame, with sizes that add the margin on both sides. GetWidth,
 * GetHeight and Draw hide the TextBox versions rather than override them, so a call through a
 * TextBox gets the bare text size.
 */
#include "widgets/TextPanel.h"

#include <GL/gl.h>

#include <algorithm>

#include "widgets/RoundedPanel.h"

namespace {

// An outlined panel is never narrower than this, however short its text.
constexpr int MinimumOutlineWidth = 400;

}  // namespace

int TextPanel::GetWidth() const {
  int inner = TextBox::GetWidth();
  // With margin 10 and text 120 wide, an outline gives 400 + 20 = 420 and a fitted box gives 140.
  if (!fitToText) inner = std::max(inner, MinimumOutlineWidth);
  return inner + 2 * margin;
}

int TextPanel::GetHeight() const { return TextBox::GetHeight() + 2 * margin; }

void TextPanel::Draw(bool caret) const {
  const int m = margin, w = GetWidth(), h = GetHeight();
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glLineWidth(2);
  if (fitToText) {
    RoundedPanel frame;
    frame.width = w;
    frame.height = h;
    frame.cornerRadius = m;
    frame.alpha = 0.85f;
    DrawRoundedPanel(frame);
  } else {
    glDisable(GL_BLEND);
    glColor3f(1, 1, 1);
    glBegin(GL_LINE_LOOP);
    glVertex2i(0, 0);
    glVertex2i(w, 0);
    glVertex2i(w, h);
    glVertex2i(0, h);
    glEnd();
  }
  if (Valid()) {
    glPushMatrix();
    glTranslatef(static_cast<float>(m), static_cast<float>(m), 0);
    TextBox::Draw();
    glPopMatrix();
  }
  if (caret) {
    // The cursor uses the text's own size, so it stands at the margin plus the widest line, inside
    // an outline that may be wider.
    const int textWidth = TextBox::GetWidth(), textHeight = TextBox::GetHeight();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(1);
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    glVertex2i(m + textWidth, m);
    glVertex2i(m + textWidth, m + textHeight);
    glEnd();
  }
}
