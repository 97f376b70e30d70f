#include "images/TextureTile.h"

#include <GL/glu.h>

#include <utility>

#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"

GLuint CreateTileTexture(int, int, int textureWidth, int textureHeight,
                         const unsigned char* pixels, bool thumbnail, bool mipmap) {
  bool buildMipmaps = g_runtime.HighQuality && mipmap;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  buildMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  GLint internalFormat = thumbnail ? GL_R3_G3_B2 : GL_RGB;
  // Rows are packed: a strip 1 or 2 texels wide has rows of 3 or 6 bytes,
  // which GL's default alignment of 4 would misread.
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (buildMipmaps)
    gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, textureWidth, textureHeight, GL_RGB,
                      GL_UNSIGNED_BYTE, pixels);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, textureWidth, textureHeight, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  return name;
}

TextureTile::TextureTile(int level, float x, float y, float width, float height, TileKind kind)
    : x(x), y(y), width(width), height(height), level(level), texture(0), textureWidth(0),
      textureHeight(0), kind(kind) {}

TextureTile::TextureTile(int level, float x, float y, float width, float height, int textureWidth,
                         int textureHeight, GLuint texture)
    : x(x), y(y), width(width), height(height), level(level), texture(texture),
      textureWidth(textureWidth), textureHeight(textureHeight), kind(TileImage) {}

TextureTile::TextureTile(int level, float x, float y, float width, float height, int textureWidth,
                         int textureHeight, const unsigned char* pixels, bool thumbnail,
                         bool mipmap)
    : TextureTile(level, x, y, width, height, textureWidth, textureHeight,
                  CreateTileTexture(static_cast<int>(width), static_cast<int>(height),
                                    textureWidth, textureHeight, pixels, thumbnail, mipmap)) {}

TextureTile::~TextureTile() {
  if (texture) glDeleteTextures(1, &texture);
}

TextureTile::TextureTile(TextureTile&& other) noexcept
    : x(other.x), y(other.y), width(other.width), height(other.height), level(other.level),
      texture(std::exchange(other.texture, 0)), textureWidth(other.textureWidth),
      textureHeight(other.textureHeight), kind(other.kind) {}

TextureTile& TextureTile::operator=(TextureTile&& other) noexcept {
  if (this != &other) {
    if (texture) glDeleteTextures(1, &texture);
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    level = other.level;
    texture = std::exchange(other.texture, 0);
    textureWidth = other.textureWidth;
    textureHeight = other.textureHeight;
    kind = other.kind;
  }
  return *this;
}

// Texture coordinates of the four vertices, in the vertex order of Quad. Corner
// pieces have 0 at the picture's corner and 1 at the far corner; edge pieces
// give s only, 0 along the picture's edge and 1 at the outer edge.
struct QuadCoordinates {
  float s[4], t[4];
};

static QuadCoordinates DecorationCoordinates(int piece) {
  switch (piece) {
    case TileShadowLeft: return {{1, 0, 0, 1}, {0, 0, 0, 0}};
    case TileShadowRight: return {{0, 1, 1, 0}, {0, 0, 0, 0}};
    case TileShadowTop: return {{1, 1, 0, 0}, {0, 0, 0, 0}};
    case TileShadowBottom: return {{0, 0, 1, 1}, {0, 0, 0, 0}};
    case TileShadowTopLeft: return {{1, 0, 0, 1}, {1, 1, 0, 0}};
    case TileShadowTopRight: return {{0, 1, 1, 0}, {1, 1, 0, 0}};
    case TileShadowBottomLeft: return {{1, 0, 0, 1}, {0, 0, 1, 1}};
    default: return {{0, 1, 1, 0}, {0, 0, 1, 1}};  // TileShadowBottomRight
  }
}

struct QuadColour {
  float r, g, b;
};

// The colour is given between glBegin and glEnd, where it is a vertex
// attribute: given between two quads it makes Mesa validate its whole state
// again before the next one, even when it did not change. It stays the
// current colour afterwards all the same.
static void Quad(const TextureTile& tile, const QuadCoordinates& c, QuadColour colour) {
  float xs[4] = {tile.x, tile.x + tile.width, tile.x + tile.width, tile.x};
  float ys[4] = {tile.y, tile.y, tile.y + tile.height, tile.y + tile.height};
  glBegin(GL_QUADS);
  glColor3f(colour.r, colour.g, colour.b);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(c.s[i], c.t[i]);
    glVertex2f(xs[i], ys[i]);
  }
  glEnd();
}

static void BindTexture2D(GLuint name) {
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, name);
}

void TextureTile::Draw(bool highlighted, bool folder) const {
  if (kind == TileImage) {
    glDisable(GL_BLEND);
    BindTexture2D(texture);
    float s = width / textureWidth, t = height / textureHeight;
    Quad(*this, {{0, s, s, 0}, {0, 0, t, t}}, {1, 1, 1});
    return;
  }
  glEnable(GL_BLEND);
  if (kind == TileFolder) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BindTexture2D(IconTextures[2]);
    Quad(*this, {{0, 1, 1, 0}, {0, 0, 1, 1}}, {1, 0.85f, 0});
    return;
  }
  bool border = kind > TileShadowBottomRight;
  int piece = border ? kind - 8 : kind;
  QuadColour colour = {0, 0, 0};
  if (highlighted || border) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    colour = folder ? QuadColour{1, 0.85f, 0} : QuadColour{1, 1, 1};
  } else {
    // Darkens what lies below by the texture's alpha.
    glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
  }
  BindTexture2D(border ? DiscTexture : ShadowTexture);
  Quad(*this, DecorationCoordinates(piece), colour);
}
