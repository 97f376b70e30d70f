/*
 * Owns the GL texture names it creates and deletes them all on destruction. Create uploads pixels
 * as a mipmapped, trilinear-filtered texture, and CreateIconTextures fills IconTextures from the
 * built-in image list.
 */
#include "images/TextureList.h"

#include <GL/glu.h>

#include "images/BuiltinImages.h"
#include "runtime/SharedTextures.h"
#include "util/Exceptions.h"

TextureList::~TextureList() {
  for (GLuint name : names_) glDeleteTextures(1, &name);
}

GLuint TextureList::Create(const uint8_t* pixels, int width, int height, GLenum format) {
  GLuint name = 0;
  glGenTextures(1, &name);
  if (name == 0) throw CExp("glGenTextures fail");
  glBindTexture(GL_TEXTURE_2D, name);
  // Builds the whole mipmap chain, which GL_LINEAR_MIPMAP_LINEAR needs for the texture to be
  // complete.
  gluBuild2DMipmaps(GL_TEXTURE_2D, format, width, height, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamped, so that an icon's edge never picks up texels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  names_.push_back(name);
  return name;
}

GLuint TextureList::CreateFromIcon(const BuiltinImage& image) {
  return Create(image.pixels.data(), image.width, image.height, GL_RGBA);
}

void CreateIconTextures(TextureList& list) {
  const BuiltinImage* const* images = BuiltinImages();
  // BuiltinImages ends with a null pointer; the texture of image i lands in IconTextures[i].
  for (int i = 0; images[i]; ++i) IconTextures[i] = list.CreateFromIcon(*images[i]);
}
