/*
 * Emits one immediate-mode quad with corners in order top-left, top-right, bottom-right,
 * bottom-left, setting each corner's texture coordinate before its vertex.
 */
#include "widgets/TexturedQuad.h"

#include <GL/gl.h>

void DrawTexturedQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1) {
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(x, y);
  glTexCoord2f(s1, t0);
  glVertex2f(x + width, y);
  glTexCoord2f(s1, t1);
  glVertex2f(x + width, y + height);
  glTexCoord2f(s0, t1);
  glVertex2f(x, y + height);
  glEnd();
}
