#include "DeletedTextures.h"

#include <dlfcn.h>

std::vector<GLuint>& DeletedTextures() {
  static std::vector<GLuint> names;
  return names;
}

// Takes the place of GL's glDeleteTextures in this program and passes every
// call on to the real one.
extern "C" GLAPI void GLAPIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
  using Function = void(GLAPIENTRY*)(GLsizei, const GLuint*);
  static Function real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "glDeleteTextures"));
  DeletedTextures().insert(DeletedTextures().end(), textures, textures + n);
  real(n, textures);
}
