#pragma once
// One string rendered once, in white coverage, into a GL alpha texture of its
// own, and drawn as one quad in any colour. It renders again only when the
// string changes. With a maximum width, a string too wide is drawn shortened
// in the middle, while String() stays the string as given.
//
// A text is valid while it holds a texture for a non-empty string. A string
// that the font renders to nothing (no face, nothing visible, zero width)
// leaves it not valid, quietly: every drawing path draws nothing for it.

#include <GL/gl.h>

#include <string>

#include "widgets/Font.h"

class Text {
 public:
  // font is not owned and must outlive the text.
  Text(const Font& font, int maxWidth);
  Text(const std::u16string& text, const Font& font, int maxWidth);
  ~Text();
  Text(Text&& other) noexcept;
  Text& operator=(Text&& other) noexcept;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Renders text unless it equals the current string. "" frees the texture and
  // sets the width to 0; the height keeps its last value. No texture name
  // available: CExp "glGenTextures fails", the text left not valid.
  void Set(const std::u16string& text);

  // Draws the text with its top-left corner where the current origin lies on
  // the screen, upright, unscaled and on whole pixels, whatever the current
  // matrix scales or turns.
  void Draw(float r, float g, float b) const;
  void DrawWhite() const { Draw(1, 1, 1); }
  // As Draw, after drawing it in black one pixel right and down.
  void DrawWithShadow(float r, float g, float b) const;

  bool Valid() const { return valid_; }
  const std::u16string& String() const { return string_; }
  // Size in pixels of the string as drawn (after shortening).
  int Width() const { return width_; }
  int Height() const { return height_; }
  GLuint Texture() const { return texture_; }
  const Font& GetFont() const { return *font_; }

 private:
  void Release();
  void Paint(bool shadow, float r, float g, float b) const;

  int textureWidth_ = 0;
  int textureHeight_ = 0;
  GLuint texture_ = 0;
  const Font* font_;
  bool valid_ = false;
  std::u16string string_;
  int maxWidth_;
  int width_ = 0;
  int height_ = 0;
};

// Renders text in white on font's face into a new GL_ALPHA texture whose
// sides are the powers of two around the rendered size, and returns its name
// with the sizes. 0 (and no texture) when the face renders nothing. No
// texture name available: CExp "glGenTextures fails".
GLuint RenderTextTexture(const Font& font, const std::u16string& text, int* width, int* height,
                         int* textureWidth, int* textureHeight);
