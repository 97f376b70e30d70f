#include <GL/gl.h>

#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"

// Whatever still moves during the frame asks for the next one; the frame
// itself draws only what is there now.
void Browser::Render(bool consumeRedraw, bool, bool present) {
  const Uint32 now = SDL_GetTicks();
  if (redrawFlags & RedrawRestartBlink) {
    blinkStart = now;
    redrawFlags &= ~RedrawRestartBlink;
  }
  blinkOn = (now - blinkStart) / 500 % 2 == 0;
  // One request gives one relaxation, settled or not.
  if (redrawFlags & RedrawRelaxLayout) RelaxLayout(5);
  redrawFlags &= ~RedrawRelaxLayout;
  if (consumeRedraw) redrawFlags &= ~RedrawFrame;

  DrawBackground();
  DrawMessage();

  glFinish();
  if (present) SDL_GL_SwapBuffers();
  lastFrameTime = SDL_GetTicks();
}

void Browser::DrawBackground() {
  const float left = -(screenWidth / 2), right = screenWidth / 2;
  const float top = -(screenHeight / 2), bottom = screenHeight / 2;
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
  glTranslatef(-(titleText.GetWidth() / 2), -(screenHeight / 2), 0);
  titleText.Draw(false);
  glPopMatrix();
}

void Browser::DrawMessage() {
  if (!MessageShown()) return;
  glPushMatrix();
  glTranslatef(-(messageText.GetWidth() / 2), -(messageText.GetHeight() / 2), 0);
  messageText.Draw(false);
  glPopMatrix();
}
