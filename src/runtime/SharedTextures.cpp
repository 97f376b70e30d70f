/*
 * Computes three 256-by-256 alpha patterns on the CPU and uploads each, with all its mipmap
 * levels, into a texture name held in a global. CreateSharedTextures needs a current GL context.
 * It fills one reused buffer through Fill with each texel function in turn and hands the buffer to
 * BuildAlphaTexture. DeleteSharedTextures frees those three names and zeroes the globals, leaving
 * the icon names to their owner.
 */
#include "runtime/SharedTextures.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/RuntimeValues.h"

GLuint ShadowTexture = 0;
GLuint DiscTexture = 0;
GLuint StripeTexture = 0;
GLuint IconTextures[IconTextureCount] = {};

// Linear falloff from 1 at texel (0, 0) to 0 at distance 256, cubed and scaled by borderAlpha; for
// (128, 0) with alpha 160: v = 0.5, then 0.125 * 160 = 20.
unsigned char ShadowTexel(int x, int y, int borderAlpha) {
  double fx = x / 256.0, fy = y / 256.0;
  double v = std::max(0.0, 1.0 - std::sqrt(fx * fx + fy * fy));
  // A BorderAlpha above 255 wraps at the brightest texels: only the low byte of
  // the truncated value is kept. Truncated in 64 bits: a BorderAlpha near the
  // int maximum rounds to a float just past it, which no int can hold.
  float value = static_cast<float>(v * v * v * borderAlpha);
  return static_cast<unsigned char>(static_cast<int64_t>(value) & 0xFF);
}

// 255 strictly inside radius 256 (256 * 256 = 65536), so texel (255, 0) is 255 and the far corner
// (255, 255) is 0.
unsigned char DiscTexel(int x, int y) { return x * x + y * y < 65536 ? 255 : 0; }

// A (x + y) % 256 of 128 or more is opaque: (100, 50) gives 150 and so 255; with GL_REPEAT the
// bands tile without a seam.
unsigned char StripeTexel(int x, int y) { return (x + y) % 256 >= 128 ? 255 : 0; }

static void BuildAlphaTexture(GLuint name, GLint wrap, const std::vector<unsigned char>& texels) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_ALPHA, SharedTextureSize, SharedTextureSize, GL_ALPHA,
                    GL_UNSIGNED_BYTE, texels.data());
}

template <typename TexelFunction>
static void Fill(std::vector<unsigned char>& texels, TexelFunction texel) {
  for (int y = 0; y < SharedTextureSize; ++y)
    for (int x = 0; x < SharedTextureSize; ++x) texels[y * SharedTextureSize + x] = texel(x, y);
}

void CreateSharedTextures() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLuint names[3] = {};
  glGenTextures(3, names);
  ShadowTexture = names[0];
  DiscTexture = names[1];
  StripeTexture = names[2];

  std::vector<unsigned char> texels(SharedTextureSize * SharedTextureSize);
  Fill(texels, DiscTexel);
  BuildAlphaTexture(DiscTexture, GL_CLAMP_TO_EDGE, texels);
  int borderAlpha = g_runtime.BorderAlpha;
  Fill(texels, [borderAlpha](int x, int y) { return ShadowTexel(x, y, borderAlpha); });
  BuildAlphaTexture(ShadowTexture, GL_CLAMP_TO_EDGE, texels);
  Fill(texels, StripeTexel);
  BuildAlphaTexture(StripeTexture, GL_REPEAT, texels);
}

void DeleteSharedTextures() {
  GLuint names[3] = {ShadowTexture, DiscTexture, StripeTexture};
  glDeleteTextures(3, names);
  ShadowTexture = DiscTexture = StripeTexture = 0;
}
