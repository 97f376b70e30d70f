#pragma once
// Textures the program draws with besides the pictures: three patterns computed
// at start-up and one texture per built-in image. They are made by the main
// screen once its window exists and live until it is destroyed.

#include <GL/gl.h>

// Soft shadow falloff around texel (0, 0); shadow pieces of pictures.
extern GLuint ShadowTexture;
// Quarter disc of radius 256 around texel (0, 0); rounded corners and borders.
extern GLuint DiscTexture;
// Diagonal bands 128 texels wide, repeating; the moving progress bar.
extern GLuint StripeTexture;

// IconTextures[i] is the texture of built-in image i. The names are owned by
// the main screen's TextureList, which deletes them.
constexpr int IconTextureCount = 30;
extern GLuint IconTextures[IconTextureCount];

// The computed textures are SharedTextureSize texels square, one alpha byte
// each; x is the column and y the row.
constexpr int SharedTextureSize = 256;
unsigned char ShadowTexel(int x, int y, int borderAlpha);
unsigned char DiscTexel(int x, int y);
unsigned char StripeTexel(int x, int y);

// Sets GL_UNPACK_ALIGNMENT to 1 for every later upload (rows of RGB texels are
// not padded to four bytes anywhere in the program), then makes the shadow
// texture (with g_runtime.BorderAlpha), the disc and the stripes, each with all
// its mipmap levels.
void CreateSharedTextures();
void DeleteSharedTextures();
