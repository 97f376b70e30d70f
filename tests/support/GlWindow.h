#pragma once
// An SDL 1.2 window with an OpenGL context, the way the program opens its own,
// for tests and tools that draw and read back what they drew. Needs an X
// display (DISPLAY; scripts/test starts Xvfb).
//
// There is one window per process and it lives until the process ends: SDL is
// never shut down, because shutting it down unloads the GL driver and leaves
// some of the driver's allocations behind, which the leak checker reports.

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

class GlWindow {
 public:
  // Opens a double-buffered window of the given size with the program's
  // projection set up. IsOpen() tells whether it worked, Error() why not.
  GlWindow(int width, int height);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  bool IsOpen() const { return open_; }
  const std::string& Error() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  bool open_ = false;
  std::string error_;
};

// What a window has right after it opened: the program's projection, a cleared
// frame, no blending or texturing, white colour, GL's default unpack alignment.
void ResetGlState(int width, int height);

struct Rgba8 {
  uint8_t r, g, b, a;
};

// One pixel of the frame being drawn, in window coordinates from the top-left
// corner (GL reads from the bottom-left).
Rgba8 ReadPixel(const GlWindow& window, int x, int y);

// The whole frame being drawn as RGBA rows from the top down.
std::vector<uint8_t> ReadFrame(const GlWindow& window);

// The texels of one level of a 2D texture in the given format (GL_ALPHA,
// GL_RGB, GL_RGBA ...), rows from the first texel row on.
std::vector<uint8_t> ReadTexture(GLuint texture, int level, GLenum format);

// Width and height of one level of a 2D texture (0 x 0 when it has none).
struct TextureSize {
  int width, height;
};
TextureSize TextureLevelSize(GLuint texture, int level);

// The filters and the wrapping of the bound 2D texture.
struct TextureParameters {
  GLint minFilter, magFilter, wrapS, wrapT;
};
TextureParameters BoundTextureParameters();
bool operator==(const TextureParameters& a, const TextureParameters& b);
