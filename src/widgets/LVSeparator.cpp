#include "widgets/LVSeparator.h"

#include "widgets/Fonts.h"
#include "widgets/ListView.h"

LVSeparator::LVSeparator(ListView* owner, const std::u16string& title)
    : LVItem(owner, SeparatorRow, SeparatorRow), title_(title, g_fonts.ListFont, owner->ScreenWidth() / 2) {}

void LVSeparator::Draw(int) const {
  const int width = Owner().PanelWidth();
  glPushMatrix();
  glTranslatef(width / 2 - TextWidth(title_) / 2, 4, 0);
  title_.DrawWhite();
  glPopMatrix();
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  const float y = title_.Valid() ? TextHeight(title_) + 6 : 6;
  glColor3f(1, 1, 1);
  glLineWidth(2);
  glBegin(GL_LINES);
  glVertex2f(0, y);
  glVertex2f(width, y);
  glEnd();
  glLineWidth(1);
}
