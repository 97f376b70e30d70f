#pragma once
// One quad of a picture, in pixels of the picture's loaded level with the
// origin at its top-left corner: an image tile carrying decoded pixels in a GL
// texture of its own, one of the sixteen shadow and border pieces around the
// picture, or the folder tile of a folder item.

#include <GL/gl.h>

enum TileKind {
  TileImage = 0,
  // Shadow pieces: the four edges, then the four corners.
  TileShadowLeft = 1,
  TileShadowRight = 2,
  TileShadowTop = 3,
  TileShadowBottom = 4,
  TileShadowTopLeft = 5,
  TileShadowTopRight = 6,
  TileShadowBottomLeft = 7,
  TileShadowBottomRight = 8,
  // Border pieces, in the same order as the shadow pieces.
  TileBorderLeft = 9,
  TileBorderRight = 10,
  TileBorderTop = 11,
  TileBorderBottom = 12,
  TileBorderTopLeft = 13,
  TileBorderTopRight = 14,
  TileBorderBottomLeft = 15,
  TileBorderBottomRight = 16,
  TileFolder = 17,
};

// Uploads rows of textureWidth RGB texels (textureWidth x textureHeight, both
// powers of two) into a new texture and returns its name. Thumbnail textures
// use the 8-bit GL_R3_G3_B2 format; mipmaps are built only when HighQuality is
// on and the caller allows them. width and height, the part the quad shows, do
// not enter the upload.
GLuint CreateTileTexture(int width, int height, int textureWidth, int textureHeight,
                         const unsigned char* pixels, bool thumbnail, bool mipmap);

class TextureTile {
 public:
  // A decoration or folder tile: it samples a shared texture and owns none.
  TextureTile(int level, float x, float y, float width, float height, TileKind kind);
  // An image tile taking ownership of a texture already made.
  TextureTile(int level, float x, float y, float width, float height, int textureWidth,
              int textureHeight, GLuint texture);
  // An image tile making its texture from pixel data (see CreateTileTexture).
  TextureTile(int level, float x, float y, float width, float height, int textureWidth,
              int textureHeight, const unsigned char* pixels, bool thumbnail, bool mipmap);
  ~TextureTile();
  TextureTile(TextureTile&& other) noexcept;
  TextureTile& operator=(TextureTile&& other) noexcept;
  TextureTile(const TextureTile&) = delete;
  TextureTile& operator=(const TextureTile&) = delete;

  // Draws the quad. A highlighted picture gets a white glow in place of its
  // dark shadow; a folder item (folder set) gets a golden border, and a golden
  // glow when highlighted. The GL state set here stays set afterwards: image
  // tiles leave blending off, every other kind leaves it on.
  void Draw(bool highlighted, bool folder) const;

  float x, y;
  float width, height;
  int level;
  GLuint texture;
  int textureWidth, textureHeight;
  TileKind kind;
};
