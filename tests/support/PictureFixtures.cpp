/*
 * Writes JPEG and PNG test pictures whose samples come from PatternSample, and recomputes what a
 * decoder should give for a PNG. WriteJpeg and WritePng fill rows from the pattern and hand them
 * to libjpeg and libpng; WritePngClaimingSize and WithInvalidSecondScan build broken files byte by
 * byte. File failures throw std::runtime_error, while library errors end the process.
 */
#include "support/PictureFixtures.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using FileCloser = std::unique_ptr<FILE, int (*)(FILE*)>;

FileCloser OpenForWriting(const std::string& path) {
  FileCloser file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  return file;
}

// A fixture that cannot be made is a broken test: say why and stop.
[[noreturn]] void AbortOnPngError(png_structp, png_const_charp message) {
  std::fprintf(stderr, "libpng: %s\n", message);
  std::abort();
}

void AppendBigEndian(std::string& out, uint32_t value) {
  // Most significant byte first: 0x0102A0FF becomes the bytes 01 02 A0 FF.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 255);
}

// Length, type, data and the CRC of type and data.
std::string PngChunk(const char* type, const std::string& data) {
  std::string chunk;
  AppendBigEndian(chunk, static_cast<uint32_t>(data.size()));
  chunk += std::string(type, 4) + data;
  // The CRC covers the 4 type bytes and the data but not the 4 length bytes, hence the offset of
  // 4.
  AppendBigEndian(chunk, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4),
                                                     static_cast<uInt>(chunk.size() - 4))));
  return chunk;
}

bool IsGrey(int colorType) { return (colorType & PNG_COLOR_MASK_COLOR) == 0; }

int StoredChannels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_RGB: return 3;
    default: return 4;
  }
}

// Palette entry i, channel c.
unsigned char PaletteSample(unsigned i, int c) { return static_cast<unsigned char>((i * (37 + 54 * c) + 11 * c) & 255); }

// The 8-bit value a decoder gives for a stored sample of `depth` bits.
unsigned char To8Bits(unsigned sample, int depth) {
  if (depth == 16) return static_cast<unsigned char>(sample >> 8);  // png_set_strip_16 drops the low byte
  // Stretches the sample's range onto 0 to 255: at depth 4, 15 gives 255 and 5 gives 85; at depth
  // 16, 0x1234 gives 0x12.
  return static_cast<unsigned char>(sample * 255 / ((1u << depth) - 1));
}

}  // namespace

unsigned PatternSample(int x, int y, int c, unsigned levels) {
  // A little noise, as a photograph has, keeps the files from compressing to
  // almost nothing.
  const unsigned noise = ((static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u)) >> 13 & 7;
  const unsigned value = static_cast<unsigned>(x + 2 * y + 40 * c + ((x ^ y) & 15)) + noise;
  // Noise adds 0 to 7; for 16-bit levels the value is multiplied by 257 and offset by x * 31 + y
  // so samples reach far past 255, while smaller ranges just wrap, e.g. 2-bit keeps value % 4.
  return levels > 256 ? (value * 257 + static_cast<unsigned>(x * 31 + y)) % levels : value % levels;
}

std::string WithInvalidSecondScan(std::string bytes) {
  // FF DA marks the start of a scan, so the input needs at least two scans.
  const size_t first = bytes.find("\xFF\xDA");
  const size_t second = first == std::string::npos ? first : bytes.find("\xFF\xDA", first + 2);
  if (second == std::string::npos || second + 5 >= bytes.size()) throw std::runtime_error("no second scan");
  // The marker is followed by a 2-byte length, the component count at second + 4 and 2 bytes per
  // component, then spectral start and end; with one component, spectrum is second + 7.
  const size_t spectrum = second + 5 + 2 * static_cast<unsigned char>(bytes[second + 4]);
  if (spectrum + 1 >= bytes.size()) throw std::runtime_error("no second scan");
  bytes[spectrum] = 0;
  bytes[spectrum + 1] = 63;
  return bytes;
}

void WriteJpeg(const std::string& path, const JpegFixture& fixture) {
  FileCloser file = OpenForWriting(path);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);  // its error_exit ends the process, loudly
  jpeg_create_compress(&info);
  std::unique_ptr<jpeg_compress_struct, void (*)(jpeg_compress_struct*)> guard(&info, jpeg_destroy_compress);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(fixture.width);
  info.image_height = static_cast<JDIMENSION>(fixture.height);
  info.input_components = fixture.components;
  // Must be set before jpeg_set_defaults, which derives the file's colour space from it; 2
  // components map to JCS_UNKNOWN.
  info.in_color_space = fixture.components == 1   ? JCS_GRAYSCALE
                        : fixture.components == 3 ? JCS_RGB
                        : fixture.components == 4 ? JCS_CMYK
                                                  : JCS_UNKNOWN;
  jpeg_set_defaults(&info);
  if (fixture.ycck) jpeg_set_colorspace(&info, JCS_YCCK);
  jpeg_set_quality(&info, fixture.quality, TRUE);
  // Comes after jpeg_set_defaults and jpeg_set_colorspace, which both set sampling factors and
  // would undo 1 × 1.
  if (fixture.fullChroma) {
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  }
  // Called once the colour space is final, since the scan script it builds depends on the
  // components.
  if (fixture.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(fixture.width * fixture.components));
  for (int y = 0; y < fixture.height; ++y) {
    // With height 10 and lowerRows 3, rows 7 to 9 use lowerColor; with lowerRows 0 no row does.
    const std::vector<unsigned char>& color =
        y >= fixture.height - fixture.lowerRows ? fixture.lowerColor : fixture.color;
    for (int x = 0; x < fixture.width; ++x) {
      for (int c = 0; c < fixture.components; ++c) {
        row[static_cast<size_t>(x * fixture.components + c)] =
            color.empty() ? static_cast<unsigned char>(PatternSample(x, y, c, 256)) : color[static_cast<size_t>(c)];
      }
    }
    // The row buffer is reused, since libjpeg has consumed it when jpeg_write_scanlines returns.
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
}

void WritePng(const std::string& path, const PngFixture& fixture) {
  FileCloser file = OpenForWriting(path);
  // AbortOnPngError never returns, so no setjmp recovery is needed.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, AbortOnPngError, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file.get());
  // A small compression buffer makes libpng flush an IDAT chunk each time it fills, which splits
  // the data into small chunks.
  png_set_compression_buffer_size(png, 512);
  png_set_IHDR(png, info, static_cast<png_uint_32>(fixture.width), static_cast<png_uint_32>(fixture.height),
               fixture.bitDepth, fixture.colorType,
               fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const unsigned levels = 1u << fixture.bitDepth;
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  if (fixture.colorType == PNG_COLOR_TYPE_PALETTE) {
    // One entry per possible index, e.g. 16 at 4 bits; entry i's alpha is i * 53 wrapped to a
    // byte, so entry 5 gets 9.
    for (unsigned i = 0; i < levels; ++i) {
      palette.push_back({PaletteSample(i, 0), PaletteSample(i, 1), PaletteSample(i, 2)});
      alphas.push_back(static_cast<png_byte>(i * 53));
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (fixture.transparency) {
    // Index 0 and red, green, blue and grey all 1: grey files use the grey field, RGB files the
    // colour fields.
    png_color_16 key = {0, 1, 1, 1, 1};
    if (fixture.colorType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else {
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  png_write_info(png, info);
  // The rows below put each 16-bit sample's low byte first; png_set_swap has libpng write it high
  // byte first.
  if (fixture.bitDepth == 16) png_set_swap(png);  // rows below are filled in host order
  // Rows hold one sample per byte; png_set_packing has libpng pack them into 1, 2 or 4 bits.
  if (fixture.bitDepth < 8) png_set_packing(png);
  const int channels = StoredChannels(fixture.colorType);
  const size_t sampleBytes = fixture.bitDepth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(static_cast<size_t>(fixture.height));
  std::vector<png_bytep> pointers;
  for (int y = 0; y < fixture.height; ++y) {
    std::vector<png_byte>& row = rows[static_cast<size_t>(y)];
    row.resize(static_cast<size_t>(fixture.width * channels) * sampleBytes);
    for (int x = 0; x < fixture.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const unsigned v = PatternSample(x, y, c, levels);
        const size_t at = static_cast<size_t>(x * channels + c) * sampleBytes;
        if (sampleBytes == 2) {
          const uint16_t wide = static_cast<uint16_t>(v);
          row[at] = static_cast<png_byte>(wide & 255);
          row[at + 1] = static_cast<png_byte>(wide >> 8);
        } else {
          row[at] = static_cast<png_byte>(v);
        }
      }
    }
    pointers.push_back(row.data());
  }
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

void WritePngClaimingSize(const std::string& path, int width, int height, bool interlaced, int rows) {
  std::string header;
  AppendBigEndian(header, static_cast<uint32_t>(width));
  AppendBigEndian(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00", 4) + (interlaced ? '\x01' : '\x00');  // 8-bit RGB
  // Rows of filter 0 and black pixels; the first pass holds every eighth pixel.
  const size_t rowBytes = static_cast<size_t>(interlaced ? (width + 7) / 8 : width) * 3 + 1;
  // A row is a filter byte plus 3 bytes a pixel; interlaced, width 100 keeps 13 pixels for 40
  // bytes, plain 301.
  const std::vector<Bytef> black(rowBytes * static_cast<size_t>(rows), 0);
  // compress2 lowers packedSize from this bound to the bytes it wrote, which the IDAT chunk takes.
  uLongf packedSize = compressBound(static_cast<uLong>(black.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, black.data(), static_cast<uLong>(black.size()), 9) != Z_OK)
    throw std::runtime_error("cannot compress " + path);
  const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
                            PngChunk("IDAT", std::string(packed.begin(), packed.begin() + packedSize)) +
                            PngChunk("IEND", "");
  FileCloser file = OpenForWriting(path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    throw std::runtime_error("cannot write " + path);
}

int ExpectedPngComponents(const PngFixture& fixture) { return IsGrey(fixture.colorType) ? 1 : 3; }

std::vector<unsigned char> ExpectedPngPixels(const PngFixture& fixture) {
  const unsigned levels = 1u << fixture.bitDepth;
  const int components = ExpectedPngComponents(fixture);
  std::vector<unsigned char> pixels;
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      for (int c = 0; c < components; ++c) {
        // The index comes from channel 0 of the pattern, as WritePng stores it, and the colour
        // from that palette entry; transparency plays no part.
        if (fixture.colorType == PNG_COLOR_TYPE_PALETTE) {
          pixels.push_back(PaletteSample(PatternSample(x, y, 0, levels), c));
        } else {
          // For grey with alpha only c = 0, the grey sample, is taken.
          pixels.push_back(To8Bits(PatternSample(x, y, c, levels), fixture.bitDepth));
        }
      }
    }
  }
  return pixels;
}
