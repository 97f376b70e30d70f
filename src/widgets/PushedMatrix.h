#pragma once
// Keeps the GL model-view matrix stack as it was however the scope is left,
// also when a picture's drawing throws.

#include <GL/gl.h>

struct PushedMatrix {
  PushedMatrix() { glPushMatrix(); }
  ~PushedMatrix() { glPopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;
};
