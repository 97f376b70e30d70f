/*
 * Turns a string into a GL alpha texture once and draws it as a textured quad in a chosen colour.
 * Set shortens the string with FitToWidth and hands it to RenderTextTexture, which rasterises it
 * with SDL_ttf and copies the alpha channel into a power-of-two buffer. Set then keeps the texture
 * name and sizes. Paint finds where the current origin falls in the window, replaces the current
 * matrix and places the quad on whole pixels. Release and the move operations pass the single
 * texture name along, so only one object deletes it.
 */
#include "widgets/Text.h"

#include <GL/glu.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "images/NextPow2.h"
#include "util/Exceptions.h"
#include "widgets/TextLayout.h"
#include "widgets/TexturedQuad.h"

Text::Text(const Font& font, int maxWidth) : font_(&font), maxWidth_(maxWidth) {}

Text::Text(const std::u16string& text, const Font& font, int maxWidth) : Text(font, maxWidth) {
  if (!text.empty()) Set(text);
}

Text::~Text() { Release(); }

// The texture name and valid flag are taken with exchange, so the moved-from text's destructor
// deletes nothing.
Text::Text(Text&& other) noexcept
    : textureWidth_(other.textureWidth_),
      textureHeight_(other.textureHeight_),
      texture_(std::exchange(other.texture_, 0)),
      font_(other.font_),
      valid_(std::exchange(other.valid_, false)),
      string_(std::move(other.string_)),
      maxWidth_(other.maxWidth_),
      width_(other.width_),
      height_(other.height_) {
  // Leaves the source with an empty string, as Release would.
  other.string_.clear();
}

Text& Text::operator=(Text&& other) noexcept {
  if (this != &other) {
    // Frees this text's own texture before taking over the other's name.
    Release();
    textureWidth_ = other.textureWidth_;
    textureHeight_ = other.textureHeight_;
    texture_ = std::exchange(other.texture_, 0);
    font_ = other.font_;
    valid_ = std::exchange(other.valid_, false);
    string_ = std::move(other.string_);
    other.string_.clear();
    maxWidth_ = other.maxWidth_;
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void Text::Release() {
  // Only a valid text owns a texture name, so glDeleteTextures is skipped otherwise.
  if (valid_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  valid_ = false;
  string_.clear();
}

void Text::Set(const std::u16string& text) {
  // An equal string keeps the texture already made; only a change renders again.
  if (text == string_) return;
  Release();
  if (text.empty()) {
    width_ = 0;
    return;
  }
  // The shortened string is rendered, while string_ stores the text as given, so the equality
  // check above compares against the caller's text.
  std::u16string shown = FitToWidth(*font_, text, maxWidth_);
  int width = 0, height = 0;
  GLuint texture = RenderTextTexture(*font_, shown, &width, &height, &textureWidth_, &textureHeight_);
  // A string that renders to nothing leaves the text released and not valid.
  if (!texture) {
    width_ = 0;
    return;
  }
  texture_ = texture;
  width_ = width;
  height_ = height;
  string_ = text;
  valid_ = true;
}

namespace {

// Deleter for the unique_ptr below, so the surface is freed on every return and also when CExp is
// thrown.
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The window point of the current origin, as a whole pixel from the window's
// centre, y downward. The projected point of a whole-pixel origin can come out
// a hair below its integer; it is snapped before the fraction is cut, so it
// does not land one pixel off.
void OriginPixel(int* x, int* y) {
  GLdouble modelView[16], projection[16], winX, winY, winZ;
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The origin (0, 0, 0) is carried through the current modelview, projection and viewport to
  // window coordinates, whose y counts from the bottom.
  gluProject(0, 0, 0, modelView, projection, viewport, &winX, &winY, &winZ);
  auto whole = [](double v) {
    double nearest = std::round(v);
    // Within a thousandth of a whole number the value is rounded, otherwise truncated: 199.9996
    // gives 200, while 199.7 gives 199.
    return static_cast<int>(std::fabs(v - nearest) < 1e-3 ? nearest : std::trunc(v));
  };
  *x = whole(winX - viewport[2] / 2);
  *y = whole(viewport[3] / 2 - winY);
}

}  // namespace

GLuint RenderTextTexture(const Font& font, const std::u16string& text, int* width, int* height,
                         int* textureWidth, int* textureHeight) {
  *width = *height = *textureWidth = *textureHeight = 0;
  // The outputs are zeroed first, so every early return leaves all four sizes at 0.
  if (!font.Face() || text.empty()) return 0;
  SDL_Color white = {255, 255, 255, 0};
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      TTF_RenderUNICODE_Blended(font.Face(), reinterpret_cast<const Uint16*>(text.c_str()), white));
  // Rows are read below as 32-bit pixels, so any format without four bytes per pixel is refused.
  if (!surface || surface->w <= 0 || surface->h <= 0 || surface->format->BytesPerPixel != 4) return 0;
  *width = surface->w;
  *height = surface->h;
  *textureWidth = NextPow2(*width);
  *textureHeight = NextPow2(*height);

  // Only the coverage is kept: the text takes its colour when drawn.
  std::vector<unsigned char> alpha(static_cast<size_t>(*textureWidth) * *textureHeight, 0);
  // The pixels of a surface that must be locked are read only while it is locked.
  if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
  const SDL_PixelFormat& format = *surface->format;
  for (int y = 0; y < *height; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch);
    // Rows are laid at the texture's stride, not the surface's pitch, leaving the padding to the
    // right and below at zero coverage.
    for (int x = 0; x < *width; ++x)
      alpha[static_cast<size_t>(y) * *textureWidth + x] =
          static_cast<unsigned char>((row[x] & format.Amask) >> format.Ashift);
  }
  if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());

  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (!texture) throw CExp("glGenTextures fails");
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps linear filtering at an edge from blending in texels from the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, *textureWidth, *textureHeight, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               alpha.data());
  return texture;
}

void Text::Draw(float r, float g, float b) const { Paint(false, r, g, b); }

void Text::DrawWithShadow(float r, float g, float b) const { Paint(true, r, g, b); }

void Text::Paint(bool shadow, float r, float g, float b) const {
  if (!valid_) return;
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPushMatrix();
  int x, y;
  // The origin is read from the matrices before the identity replaces them; the push and pop
  // restore them for the caller.
  OriginPixel(&x, &y);
  glLoadIdentity();
  // The texture is larger than the string, so these coordinates select only the filled corner: a
  // 37-pixel string in a 64-wide texture gives s = 37/64, about 0.58.
  float s = static_cast<float>(width_) / textureWidth_, t = static_cast<float>(height_) / textureHeight_;
  auto quad = [&](int left, int top) { DrawTexturedQuad(left, top, width_, height_, 0, 0, s, t); };
  // The shadow goes first, so the coloured quad lies over it.
  if (shadow) {
    glColor3f(0, 0, 0);
    quad(x + 1, y + 1);
  }
  glColor3f(r, g, b);
  quad(x, y);
  glPopMatrix();
}
