#pragma once
// A zoomed-out canvas of loaded thumbnails for the frame benchmarks: pictures
// as a folder view holds them once loaded (a 100 x 75 picture in a 128 x 128
// thumbnail texture of its own, with its sixteen decoration pieces, tags
// read), laid out in a square grid that fills the window's width, and a bare
// loop that draws the same quads (image tile, shadow and border pieces, tag
// marker) with the same GL states and textures as Image::Draw would.

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "images/Image.h"
#include "images/TextureList.h"

struct ThumbnailCanvas {
  // With ownTextures the shared and icon textures are made in the current GL
  // context (and the shared ones deleted again); otherwise whoever set up
  // the context made them.
  ThumbnailCanvas(int count, int windowWidth, int windowHeight, bool ownTextures);
  ~ThumbnailCanvas();
  ThumbnailCanvas(const ThumbnailCanvas&) = delete;
  ThumbnailCanvas& operator=(const ThumbnailCanvas&) = delete;

  // Every picture through Image::Draw, in a fresh GL state.
  void DrawWithImageDraw();
  // What Image::Draw amounts to for these pictures, written straight out.
  void DrawBare() const;

  std::vector<std::unique_ptr<Image>> pictures;
  std::vector<std::pair<float, float>> places;  // canvas points, centred on 0
  float zoom = 1;
  int windowWidth;
  int windowHeight;
  bool ownTextures;
  TextureList icons;

 private:
  void BeginFrame() const;
};

// Seconds one call of frame takes.
template <typename Frame>
double Seconds(Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
