/*
 * Opens the process's SDL 1.2 OpenGL window and supplies the GL helpers tests use around it:
 * resetting state to a fresh window's, reading one pixel or the whole frame top-down, and reading
 * a 2D texture's size, texels and parameters. The constructor records a failure in error_ and
 * leaves open_ false. TextureLevelSize and ReadTexture bind the texture they read and leave it
 * bound, so a later BoundTextureParameters reads that texture.
 */
#include "support/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/Projection.h"
#include "support/SdlVideo.h"

GlWindow::GlWindow(int width, int height) : width_(width), height_(height) {
  if (!StartSdlVideo()) {
    error_ = std::string("SDL_Init: ") + SDL_GetError();
    return;
  }
  // GL attributes only take effect when set before SDL_SetVideoMode creates the context.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (!SDL_SetVideoMode(width, height, 32, SDL_OPENGL | SDL_NOFRAME)) {
    error_ = std::string("SDL_SetVideoMode: ") + SDL_GetError();
    return;
  }
  open_ = true;
  // Gives the window the same state that ResetGlState gives each test.
  ResetGlState(width, height);
}

void ResetGlState(int width, int height) {
  SetProjection(width, height);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Rgba8 ReadPixel(const GlWindow& window, int x, int y) {
  Rgba8 pixel = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, window.Height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

std::vector<uint8_t> ReadFrame(const GlWindow& window) {
  int rowBytes = window.Width() * 4;
  std::vector<uint8_t> upsideDown(rowBytes * window.Height());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, window.Width(), window.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
               upsideDown.data());
  std::vector<uint8_t> frame(upsideDown.size());
  // Top-down row y comes from GL row Height() − 1 − y; with 240 rows, row 0 is copied from GL row
  // 239.
  for (int y = 0; y < window.Height(); ++y)
    std::copy_n(&upsideDown[(window.Height() - 1 - y) * rowBytes], rowBytes, &frame[y * rowBytes]);
  return frame;
}

TextureSize TextureLevelSize(GLuint texture, int level) {
  GLint width = 0, height = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
  return {width, height};
}

std::vector<uint8_t> ReadTexture(GLuint texture, int level, GLenum format) {
  TextureSize size = TextureLevelSize(texture, level);
  // GL_RGBA gives 4 bytes a texel, GL_RGB 3, and any other format, GL_ALPHA say, is taken as 1.
  int channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3 : 1;
  std::vector<uint8_t> texels(size.width * size.height * channels);
  // Alignment 1 keeps rows unpadded; with the default 4, a 5-texel GL_RGB row of 15 bytes would be
  // padded to 16 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

TextureParameters BoundTextureParameters() {
  TextureParameters parameters = {};
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &parameters.minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &parameters.magFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &parameters.wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &parameters.wrapT);
  return parameters;
}

bool operator==(const TextureParameters& a, const TextureParameters& b) {
  return a.minFilter == b.minFilter && a.magFilter == b.magFilter && a.wrapS == b.wrapS && a.wrapT == b.wrapT;
}
