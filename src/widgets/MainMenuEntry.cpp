/*
 * Draws one entry at its offset inside the bar's transform, alpha-blended over the menu panel.
 */
#include "widgets/MainMenuEntry.h"

#include "widgets/TexturedQuad.h"

namespace {

// A disabled icon shows through this much of the menu's fade.
constexpr float DisabledAlpha = 0.25f;

}  // namespace

void MainMenuEntry::Draw(float alpha, bool highlighted) const {
  glPushMatrix();
  glTranslatef(x, y, 0);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Modulate multiplies the icon texture by the current colour, so the alpha given to glColor4f
  // fades it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  if (highlighted && !Disabled()) {
    // Texturing is off here, so the glow is a plain quad without the icon's shape.
    glBegin(GL_QUADS);
    glColor4f(1, 1, 1, alpha);
    glVertex2f(0, 0);
    glVertex2f(width, 0);
    glColor4f(1, 1, 1, 0);
    glVertex2f(width, height);
    glVertex2f(0, height);
    glEnd();
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glColor4f(1, 1, 1, Disabled() ? alpha * DisabledAlpha : alpha);
  DrawTexturedQuad(0, 0, width, height);
  glPopMatrix();
}
