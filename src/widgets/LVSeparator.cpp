/*
 * Draws a section head: the title centred over the row column, then a two-pixel white line across
 * the whole column.
 */
#include "widgets/LVSeparator.h"

#include "widgets/ListView.h"

LVSeparator::LVSeparator(ListView* owner, const std::u16string& title)
    : LVItem(owner, SeparatorRow, SeparatorRow), title_(title, owner->ScreenWidth() / 2) {}

void LVSeparator::Draw(int) const {
  const int width = Owner().PanelWidth();
  glPushMatrix();
  glTranslatef(width / 2 - title_.Width() / 2, 4, 0);
  title_.Rendered().DrawWhite();
  glPopMatrix();
  // Texturing and blending go off so the line is plain white; the line width returns to 1
  // afterwards.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  const float y = title_.Height() + 6;
  glColor3f(1, 1, 1);
  glLineWidth(2);
  glBegin(GL_LINES);
  glVertex2f(0, y);
  glVertex2f(width, y);
  glEnd();
  glLineWidth(1);
}
