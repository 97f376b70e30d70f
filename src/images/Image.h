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
#include "images/LoadingBand.h"
#include "metadata/ColorStats.h"

class Loader;
class ThumbCacheItem;
class ThumbnailEntryWrite;
class TextureTile;

struct CanvasPoint {
  float x = 0;
  float y = 0;
};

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
  // A picture or folder item as a view shows it. A picture is identified in
  // the library here (a file met for the first time is read whole and gets
  // its rows) and takes back its remembered position, size, colour and
  // rotation; a file that cannot be read throws CWarningExp and leaves no
  // row. A folder item asks the library nothing.
  Image(const std::u16string& path, int modified, bool inView, bool userView, bool isFolder,
        const std::u16string& viewName);
  // The bare record with its starting values, outside the library: nothing
  // is read now, and unless it is asked for its file id nothing is written
  // back when it goes. For code and tests that work on pictures without a
  // library.
  struct Detached {};
  Image(Detached, const std::u16string& path, int modified, bool inView, bool userView,
        bool isFolder, const std::u16string& viewName);
  // Frees the textures and, for a picture, stores its rotation; when its
  // tags changed and SyncIPTC is on, writes them into the file's keywords and
  // re-files the rewritten file. Never throws.
  ~Image() override;

  // The tag names, read from the library once and then kept; excludeHidden
  // leaves out names beginning with ".". The read also sets the distinct and
  // favourite markers. A folder item has no tags.
  std::vector<std::u16string> GetTags(bool excludeHidden);
  // The cached list itself, read from the library the first time: what
  // GetTags(false) gives, without a copy (the frame asks for every picture).
  const std::vector<std::u16string>& ReadTags();
  // Makes the next GetTags read the library again.
  void ClearTagCache();
  // A marker byte (ImageFlag), the tags read first so that it is current.
  bool GetFlag(int index);
  void SetFlag(int index, bool value) { flags[index] = value; }
  // The ids of related files, read once.
  std::vector<int> RelatedIds();
  void ClearRelatedCache() { relatedCached = false; }
  // How often the picture was viewed (a folder item: all pictures below
  // it), read once.
  int GetViews();
  // Turns the picture further; drawing animates the turn.
  void RotateBy(float degrees) {
    rotating = 1.0f;
    rotationTarget += degrees;
  }
  float RotationTarget() const { return rotationTarget; }

  // Starts loading the picture at the coarsest DCT scale (1/8, 1/4, 1/2 or
  // full) that still covers `width` x `height`, unless what is loaded is
  // already that fine. Thumbnail loads (thumbnail set) read the picture's
  // thumbnail-cache entry whole when there is one, and otherwise write one
  // while the picture file is decoded. The rows themselves come in LoadStep.
  // A folder item gets the folder tile; a picture that cannot be opened
  // throws CWarningExp "LoadImageData fails" and is marked invalid.
  void LoadImageData(int width, int height, bool thumbnail);
  // Reads rows, or turns a finished band into tiles, until Responsivity
  // milliseconds of the load clock have passed; true while work remains. A
  // decoder failure ends the load, marks the picture invalid and passes on.
  bool LoadStep();
  // Starts the picture afresh from its thumbnail.
  void Reload();
  // The scale that fits the loaded picture, turned by its rotation, into the
  // box, and the fitted size through the outputs given (either may be null).
  float FitScale(float* outWidth, float* outHeight, float boxWidth, float boxHeight) const;
  // Shows the picture centred on the GL origin, fitted into the box (in the
  // units of the current transform), and starts or continues its loading at
  // the level the box needs. plain leaves out the border pieces, the folder
  // tile and the selection veil; mayLoad permits starting a load and running
  // a step; showSelection lets the selected flag highlight it, highlight
  // does so regardless; draw off only loads and turns; iconScale divides the
  // size of the tag markers. Every call makes one step of the rotation
  // animation. True when a load started or progressed or the picture still
  // turns. A failing load passes its CWarningExp on.
  bool Draw(float boxWidth, float boxHeight, bool plain, bool mayLoad, bool showSelection, bool draw,
            bool highlight, float iconScale);
  // The loading half of Draw alone, without drawing or turning: between
  // frames it takes the rows workers have decoded and starts the next loads.
  // True when a load started or progressed.
  bool Load(float boxWidth, float boxHeight, bool mayLoad);
  // Whether the canvas point lies on the picture around its drawPosition;
  // the rotation is ignored.
  bool HitTest(float x, float y) const;
  // The cache entry of a file id in the folder of ThumbCacheLocation.
  static std::u16string ThumbCachePath(int fileId);
  // Whether the entry exists; one that does is touched, so that the trim at
  // exit counts it as new.
  static bool ThumbCacheExists(int fileId);

  // Ends a load under way: stores the colour sampled so far (once), closes
  // the decoder and finishes or drops the thumbnail-cache entry.
  void StopLoading();
  // Ends a load under way without storing anything: closes the decoder and
  // finishes or drops the thumbnail-cache entry.
  void CloseLoad();
  // Stops loading, drops an entry write not finished, and frees every tile
  // and texture; the first known size and whether the size was probed stay.
  void Unload();
  // Drops a thumbnail-cache entry write not finished, with its picture file,
  // its temporary and its memory; the picture does not start it again.
  void DropEntryWrite();
  // The picture's view leaves the screen. What only drawing steps would wait
  // there with its file, temporary and memory: the entry write is dropped,
  // and a load decoded in the steps themselves unloads (the picture loads
  // again when shown). A load decoding on a worker goes on there.
  void LeaveScreen();

  // Appends the sixteen shadow and border tiles around the loaded picture,
  // their widths fractions (ShadowSize, BorderSize) of its longer side. Made
  // once per loaded picture; they scale with the image tiles afterwards.
  void BuildDecorations();

  bool isFolder = false;
  // The band being decoded, while the picture loads; null otherwise.
  std::unique_ptr<LoadingBand> band;
  LoadState loadState = LoadState::ReadingRows;
  bool fromCache = false;
  std::unique_ptr<ThumbCacheItem> cacheWriter;
  // The thumbnail-cache entry being written for a picture loaded finer first;
  // entryLooked: the thumbnail box has looked for the entry (once).
  std::unique_ptr<ThumbnailEntryWrite> entryWrite;
  bool entryLooked = false;
  std::vector<int> relatedIds;
  bool relatedCached = false;
  bool tagsChanged = false;
  bool decorationsBuilt = false;
  bool colorStored = false;  // size and colour are in the library already
  bool flags[kImageFlagCount] = {};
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
  int sequence = NextSequence();
  int group = 0;
  ColorStats color;
  std::vector<std::unique_ptr<TextureTile>> tiles;
  float loadScale = 1.0f;
  bool selected = false;
  bool loading = false;
  std::unique_ptr<Loader> loader;
  uint32_t lastDrawn = 0;
  bool positionStored = false;

 private:
  // The construction counter: a view's original order (sort key 8) is the
  // order its pictures were made in.
  static int NextSequence();
  void ReadStoredPosition();
  void ReadStoredData();
  void WriteBack();
  void ProbeSize(bool thumbnail);
  std::unique_ptr<Loader> OpenProbe(bool thumbnail);
  bool OpenSource(int scale, bool thumbnail);
  void OpenCacheEntry(int scale);
  void StartLoading(int previousWidth, bool whole, bool thumbnail);
  void LayOutStrips();
  void AbandonLoad();
  void CopyRowIntoStrips(int row, int components);
  void TakeRow(int row);
  int MakeBandTiles(int row);
  void ClearStripRowsUpTo(int rows);
  void RefineCoveredTiles(int row, int decodedWidth);
  void FinishLoad();
  bool WriteMissingEntry(float fittedWidth, float fittedHeight);
  bool TryLoading(float fittedWidth, float fittedHeight, bool thumbBox, bool mayLoad);
  void DrawPicture(float boxWidth, float boxHeight, bool plain, bool highlighted);
  void DrawMarkers(float boxWidth, float boxHeight, float iconScale);
  float StepRotation();
};
