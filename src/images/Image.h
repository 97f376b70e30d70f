#pragma once
// One picture or sub-folder item of a view: its library identity (the DBFile
// part), its place and motion on the canvas, its rotation, and the state of
// its progressive loading into texture tiles. An Image owns its decoder, its
// thumbnail-cache writer, its tiles and its pixel buffers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/DBFile.h"
#include "metadata/ColorStats.h"

class Loader;
class ThumbCacheItem;
class TextureTile;

struct CanvasPoint {
  float x = 0;
  float y = 0;
};

constexpr int kMaxStrips = 256;
constexpr int kImageFlagCount = 5;
enum ImageFlag {
  DistinctFlag = 0,
  FavoriteFlag = 1,
};

// The two steps of a progressive load, taken in turn for every band of rows.
enum class LoadState : int32_t {
  ReadingRows = 0,  // decoding rows into the band's strips
  TilingBand = 1,   // turning the finished band into tiles
};

class Image : public DBFile {
 public:
  // Sets up the record without asking the library anything: no position,
  // size, colour or rotation is read here.
  Image(const std::u16string& path, int modified, bool inView, bool userView, bool isFolder,
        const std::u16string& viewName);
  ~Image() override;

  // Appends the sixteen shadow and border tiles around the loaded picture,
  // their widths fractions (ShadowSize, BorderSize) of its longer side. Made
  // once per loaded picture; they scale with the image tiles afterwards.
  void BuildDecorations();

  bool isFolder = false;
  // The band being decoded: one pixel buffer per strip, with its width and
  // whether rows arrived since its last tile.
  std::unique_ptr<uint8_t[]> stripBuffers[kMaxStrips];
  int stripWidths[kMaxStrips] = {};
  int bandHeight = 0;
  std::unique_ptr<uint8_t[]> rowBuffer;
  bool stripDirty[kMaxStrips] = {};
  LoadState loadState = LoadState::ReadingRows;
  bool fromCache = false;
  std::unique_ptr<ThumbCacheItem> cacheWriter;
  std::vector<int> relatedIds;
  bool relatedCached = false;
  int stripCount = 0;
  bool tagsChanged = false;
  bool decorationsBuilt = false;
  bool colorStored = false;  // size and colour are in the library already
  bool flags[kImageFlagCount] = {};
  std::u16string sourcePath;  // the same text as DBFile::path
  int loadedWidth = 0;
  int loadedHeight = 0;
  int originalWidth = 0;
  int originalHeight = 0;
  int knownWidth = 0;
  int knownHeight = 0;
  int level = 16;  // scale denominator of the loaded level
  float moveRate = 0.333f;
  CanvasPoint position;      // layout position, what is stored
  CanvasPoint drawPosition;  // where it is drawn, easing toward position
  float maxMove = 2000;
  float moving = 1.0f;
  float rotateRate = 1.0f;
  float rotationTarget = 0;
  float rotation = 0;
  float maxRotateStep = 10;
  float rotating = 1.0f;
  CanvasPoint home;
  bool invalid = false;
  bool hasTextures = false;
  bool sizeProbed = false;
  bool tagsCached = false;
  int views = -1;  // -1 = not read
  int sequence = 0;
  int group = 0;
  ColorStats color;
  std::vector<std::unique_ptr<TextureTile>> tiles;
  float loadScale = 1.0f;
  bool selected = false;
  bool loading = false;
  std::unique_ptr<Loader> loader;
  uint32_t lastDrawn = 0;
  bool positionStored = false;
};
