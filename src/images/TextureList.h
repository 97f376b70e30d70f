#pragma once
// An ordered list of GL texture names that owns its textures: destroying the
// list deletes each of them once. The main screen keeps the program's icon
// textures in one.

#include <GL/gl.h>

#include <vector>

#include "images/BuiltinImage.h"

class TextureList {
 public:
  TextureList() = default;
  ~TextureList();
  TextureList(const TextureList&) = delete;
  TextureList& operator=(const TextureList&) = delete;

  // Makes a texture with its full mipmap chain (trilinear filtering, clamped at
  // the edges), appends it and returns its name, left bound. format is both the
  // internal and the pixel format; pixels are unsigned bytes. No texture name
  // available (no GL context): CExp "glGenTextures fail", the list unchanged.
  GLuint Create(const uint8_t* pixels, int width, int height, GLenum format);
  GLuint CreateFromIcon(const BuiltinImage& image);

  const std::vector<GLuint>& Names() const { return names_; }

 private:
  std::vector<GLuint> names_;
};

// Fills IconTextures from the built-in images, in table order, with textures
// owned by the list.
void CreateIconTextures(TextureList& list);
