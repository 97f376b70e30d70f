/*
 * Implements the widget drawing fixture. After GlTest's setup it creates the shared textures and
 * global fonts once per process, then moves the origin to the window's top-left corner. The
 * helpers read the frame back and scan the first byte of each 4-byte pixel as red.
 */
#include "WidgetGlTest.h"

#include "runtime/SharedTextures.h"
#include "widgets/Fonts.h"

void WidgetGlTest::SetUp() {
  GlTest::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  // The static initializer runs only in the first SetUp that was neither skipped nor failed.
  static const bool prepared = [] {
    CreateSharedTextures();
    OpenGlobalFonts();
    return true;
  }();
  (void)prepared;
  // Runs on every SetUp, since each test starts with the GL state GlTest sets up.
  glTranslatef(-Width / 2, -Height / 2, 0);
}

WidgetGlTest::Bounds WidgetGlTest::LitBounds(int threshold) const {
  std::vector<uint8_t> frame = ReadFrame(Window());
  // The bounds start inverted so that min and max can only tighten them; if no pixel qualifies,
  // right stays 0 and the result is reset to all zeros.
  Bounds bounds = {Width, Height, 0, 0};
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (frame[(y * Width + x) * 4] > threshold) {
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x + 1);
        bounds.bottom = std::max(bounds.bottom, y + 1);
      }
  if (bounds.right == 0) bounds = {0, 0, 0, 0};
  return bounds;
}

std::vector<int> WidgetGlTest::RedRow(int y) const {
  std::vector<uint8_t> frame = ReadFrame(Window());
  std::vector<int> row;
  for (int x = 0; x < Width; ++x) row.push_back(frame[(y * Width + x) * 4]);
  return row;
}
