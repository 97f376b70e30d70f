// Renders every built-in image through OpenGL, as the program shows them, into
// one PNG so that a person can look at the artwork: each image at its own size
// on a dark and on a light background, and at half size (from its mipmaps).
// Images are in index order, left to right, top to bottom.
//
//   render_sheet [output.png]      (needs DISPLAY)

#include <png.h>

#include <cstdio>
#include <vector>

#include "images/BuiltinImages.h"
#include "images/TextureList.h"
#include "runtime/SharedTextures.h"
#include "support/GlWindow.h"

namespace {

constexpr int Columns = 6;
constexpr int Rows = 5;
constexpr int CellWidth = 200;
constexpr int CellHeight = 150;

void Rect(float x, float y, float width, float height) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x, y);
  glTexCoord2f(1, 0);
  glVertex2f(x + width, y);
  glTexCoord2f(1, 1);
  glVertex2f(x + width, y + height);
  glTexCoord2f(0, 1);
  glVertex2f(x, y + height);
  glEnd();
}

void Background(float x, float y, float width, float height, float grey) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor3f(grey, grey, grey);
  Rect(x, y, width, height);
}

void Icon(int index, float x, float y, float scale) {
  const BuiltinImage& image = *BuiltinImages()[index];
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, IconTextures[index]);
  glColor3f(1, 1, 1);
  Rect(x, y, image.width * scale, image.height * scale);
}

}  // namespace

int main(int argc, char** argv) {
  const char* output = argc > 1 ? argv[1] : "builtin-images.png";
  GlWindow window(Columns * CellWidth, Rows * CellHeight);
  if (!window.IsOpen()) {
    std::fprintf(stderr, "render_sheet: %s\n", window.Error().c_str());
    return 1;
  }
  CreateSharedTextures();
  TextureList textures;
  CreateIconTextures(textures);

  // Drawn from the top-left corner of the window.
  glTranslatef(-window.Width() / 2, -window.Height() / 2, 0);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int i = 0; i < BuiltinImageCount; ++i) {
    float x = (i % Columns) * CellWidth, y = (i / Columns) * CellHeight;
    Background(x + 4, y + 4, 92, CellHeight - 8, 0.15f);
    Background(x + 100, y + 4, 96, CellHeight - 8, 0.88f);
    bool tall = i == IconEdgeArrow;
    float top = tall ? y + 11 : y + 14;
    Icon(i, x + 14, top, 1);
    Icon(i, x + 116, top, 1);
    if (!tall) {
      Icon(i, x + 30, y + 96, 0.5f);
      Icon(i, x + 132, y + 96, 0.5f);
    } else {
      Icon(i, x + 56, top, 0.5f);
      Icon(i, x + 158, top, 0.5f);
    }
  }
  glFinish();

  std::vector<uint8_t> frame = ReadFrame(window);
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = window.Width();
  image.height = window.Height();
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, output, 0, frame.data(), 0, nullptr)) {
    std::fprintf(stderr, "render_sheet: cannot write %s: %s\n", output, image.message);
    return 1;
  }
  DeleteSharedTextures();
  std::printf("%s\n", output);
  return 0;
}
