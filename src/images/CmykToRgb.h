#pragma once
// JPEG files in a CMYK or YCCK colour space decode to 4 bytes a pixel, which
// neither the texture strips, the thumbnail-cache writer nor the colour sampler
// take. They get RGB rows from here instead.

// Converts width pixels of C, M, Y, K into R, G, B, stored inverted as Adobe
// writes them (and libjpeg hands them on): R = C·K/255, G = M·K/255,
// B = Y·K/255. The output may be the input buffer itself (each pixel is read
// before its 3 bytes are written, and those never reach an unread pixel).
void CmykRowToRgb(const unsigned char* cmyk, unsigned char* rgb, int width);

// The components of a decoder's rows once CMYK rows are turned into RGB.
inline int RgbComponents(int components) { return components == 4 ? 3 : components; }
