/*
 * Paints the frame's backdrop: a full-screen gradient quad with the title panel centred at the
 * top, or just cleared buffers once the viewer's fade is fully black.
 */
#include <GL/gl.h>

#include "shell/Browser.h"

void Browser::DrawBackground() {
  // The viewer's black fade covers everything once it is complete.
  if (viewMode == ViewViewer && viewerFade.current == 1.0f) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // Coordinates are centred on the screen, with top the negative half.
  const float left = -(screenWidth / 2), right = screenWidth / 2;
  const float top = -(screenHeight / 2), bottom = screenHeight / 2;
  // Plain vertex colours, blended from the top pair to the bottom pair.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glColor3f(75 / 255.0f, 75 / 255.0f, 120 / 255.0f);
  glVertex2f(left, top);
  glVertex2f(right, top);
  glColor3f(90 / 255.0f, 120 / 255.0f, 163 / 255.0f);
  glVertex2f(right, bottom);
  glVertex2f(left, bottom);
  glEnd();

  if (titleText.GetText().empty()) return;
  // Hangs from the top edge, centred.
  glPushMatrix();
  // Shifting left by half the title's width centres it.
  glTranslatef(-(titleText.GetWidth() / 2), -(screenHeight / 2), 0);
  titleText.Draw(false);
  glPopMatrix();
}
