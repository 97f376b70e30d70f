/*
 * Draws form controls from flat quads and text. Every shape is one or more DrawTexturedQuad calls
 * with texturing switched off, so the current colour fills them with alpha blending. Buttons and
 * check boxes are built from the rectangle, outline and text helpers.
 */
#include "widgets/FormControls.h"

#include <GL/gl.h>

#include "widgets/RoundedPanel.h"
#include "widgets/TexturedQuad.h"

namespace {

// Switches texturing off and sets standard alpha blending, so quads take the flat glColor and its
// alpha.
void Plain() {
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void DrawFormText(const Text& text, int x, int y, float grey) {
  glPushMatrix();
  glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
  text.Draw(grey, grey, grey);
  glPopMatrix();
}

void DrawFormRect(const FormRect& rect, float r, float g, float b, float alpha) {
  Plain();
  glColor4f(r, g, b, alpha);
  DrawTexturedQuad(rect.x, rect.y, rect.width, rect.height);
}

void DrawFormOutline(const FormRect& rect, float r, float g, float b, float alpha) {
  Plain();
  glColor4f(r, g, b, alpha);
  // The top and bottom rows span the full width, while the sides cover only the height between
  // them, so no corner pixel is blended twice. A 10 by 4 rectangle gets two 10-pixel rows and two
  // 2-pixel columns.
  DrawTexturedQuad(rect.x, rect.y, rect.width, 1);
  DrawTexturedQuad(rect.x, rect.y + rect.height - 1, rect.width, 1);
  DrawTexturedQuad(rect.x, rect.y + 1, 1, rect.height - 2);
  DrawTexturedQuad(rect.x + rect.width - 1, rect.y + 1, 1, rect.height - 2);
}

void DrawFormButton(const FormRect& rect, const Text& label, const FormButtonLook& look) {
  // Disabled takes precedence over pressed, and pressed over hovered: a disabled, pressed button
  // still gets 0.22.
  const float fill = !look.enabled ? 0.22f : look.pressed ? 0.55f : look.hovered ? 0.42f : 0.32f;
  glPushMatrix();
  glTranslatef(static_cast<float>(rect.x), static_cast<float>(rect.y), 0);
  DrawRoundedPanel(RoundedPanel{rect.width, rect.height, 4, fill, fill, fill, 0.95f});
  glPopMatrix();
  // The focus ring lies 2 pixels inside the button's edge.
  if (look.focused) DrawFormOutline(FormRect{rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4}, 1, 1, 1, 0.9f);
  DrawFormText(label, rect.x + (rect.width - label.Width()) / 2, rect.y + (rect.height - label.Height()) / 2,
         look.enabled ? 1.0f : 0.5f);
}

void DrawFormCheckBox(const FormRect& rect, const Text& label, bool checked, bool focused) {
  const int side = rect.height;
  const FormRect box{rect.x, rect.y, side, side};
  DrawFormRect(box, 0.1f, 0.1f, 0.1f, 0.95f);
  DrawFormOutline(box, 1, 1, 1, 0.8f);
  if (checked) {
    Plain();
    glColor4f(1, 1, 1, 1);
    glLineWidth(2);
    glBegin(GL_LINE_STRIP);
    // The tick's three points are fractions of the box side, so the tick scales with the
    // rectangle's height.
    glVertex2f(rect.x + side * 0.2f, rect.y + side * 0.5f);
    glVertex2f(rect.x + side * 0.42f, rect.y + side * 0.75f);
    glVertex2f(rect.x + side * 0.8f, rect.y + side * 0.22f);
    glEnd();
  }
  const int labelX = rect.x + side + 6, labelY = rect.y + (side - label.Height()) / 2;
  DrawFormText(label, labelX, labelY, 1);
  // The focus outline surrounds the label, 2 pixels beyond it left and right and 1 pixel above and
  // below.
  if (focused) DrawFormOutline(FormRect{labelX - 2, labelY - 1, label.Width() + 4, label.Height() + 2}, 1, 1, 1, 0.7f);
}
