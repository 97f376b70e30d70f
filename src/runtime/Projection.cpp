#include "runtime/Projection.h"

#include <GL/gl.h>

void SetProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped so that y grows downward, as window pixels do.
  glOrtho(-(width / 2), width / 2, height / 2, -(height / 2), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
