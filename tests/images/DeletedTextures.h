#pragma once
// Records every texture name given to glDeleteTextures by the code under test
// (which links GL's own function through this one), so that tests can see what
// was deleted and how often.

#include <GL/gl.h>

#include <vector>

std::vector<GLuint>& DeletedTextures();
