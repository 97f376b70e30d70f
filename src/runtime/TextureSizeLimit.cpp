#include "runtime/TextureSizeLimit.h"

#include <GL/gl.h>

#include "runtime/RuntimeValues.h"

void ApplyGlTextureSizeLimit() {
  // Without a context glGetIntegerv writes nothing; the preset keeps the value.
  GLint limit = g_runtime.EffectiveMaxTextureSize;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  if (limit < g_runtime.EffectiveMaxTextureSize) g_runtime.EffectiveMaxTextureSize = limit;
}
