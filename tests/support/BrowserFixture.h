#pragma once
// The main screen in a real window (needs an X display) over a library of
// the test's own: pictures put in its view by the test, events queued for the
// real event loop, frames drawn and read back. Whatever a test or the main
// screen changes in the settings is put back after the test, the event loop
// reads the times of button releases from a clock the test sets, never from
// the wall clock, and frames read the pointer from the test.

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/Browser.h"
#include "support/FramePixels.h"
#include "support/QueuedEvents.h"
#include "support/ScopedSettings.h"
#include "support/TestFolder.h"

class Image;

class BrowserFixture : public ::testing::Test {
 protected:
  // The main screens open a window of width x height; with startInSetUp the
  // first is made before the test, otherwise the test calls Start.
  explicit BrowserFixture(int width = 320, int height = 240, bool startInSetUp = false);

  void SetUp() override;
  void TearDown() override;

  // A new main screen over this test's library and thumbnail cache; the one
  // before is destroyed first (its views saved). The window's own first
  // events are taken out of the queue, so that the test's events come first.
  Browser& Start();
  void Stop() { browser_.reset(); }

  // Pictures added at the end of the view. A picture with no file behind it
  // and not in the library, at canvas point (x, y); its (empty) tags are
  // known, so drawing its markers asks the library nothing.
  Image& Add(float x, float y, const std::string& name = "picture.jpg");
  // A library picture: a JPEG of the pattern, or of one colour, of that size.
  Image* AddPicture(const std::string& name, int width = 64, int height = 48);
  Image* AddPicture(const std::string& name, int width, int height, std::vector<unsigned char> rgb, float x,
                    float y);
  // A file with the picture's name that no decoder can read.
  Image* AddBrokenPicture(const std::string& name, float x, float y);
  // A sub-folder item.
  Image* AddFolderItem(const std::string& name);
  std::vector<bool> Selection() const;

  // Files of the test's folder, not in any view: a JPEG of the given size
  // (its pixels depend on the size only), and a small PNG.
  std::string Jpeg(const std::string& name, int width, int height = 30) const;
  void Png(const std::string& name) const;
  std::u16string Wide(const std::string& name) const { return folder_.WideFile(name); }
  std::u16string Folder() const;
  // The picture of the current view with this file name.
  Image* Shown(const std::string& name) const;
  std::vector<std::string> ShownNames() const;
  std::string Status() const;
  int Count(const char* sql);

  // Frames as the loop draws them between batches of events.
  void Frames(int count);
  // Frames until nothing moves or loads any more; false when it never settles.
  bool RenderUntilSettled();

  // Runs the loop until the queued events are handled: a quit request queued
  // behind them ends it after the batch. Button releases read `ticks`, by
  // default releaseTime.
  void RunBatch(std::function<Uint32()> ticks = nullptr);
  // RunBatch for events that start an operation with a progress line (a
  // search, a folder load): the batch ends with the quit key, which the
  // operation hands back to the loop, as a quit request queued behind would
  // cancel the operation the way closing the window does.
  void RunOperationBatch();
  // RunBatch with these modifiers held. Other windows on the display may take
  // the focus meanwhile, and SDL then forgets the modifiers; such a batch is
  // run again from the selection it started with.
  void RunBatchHolding(SDLMod mod, void (*queue)(int), int argument);

  ScopedSettings settings_;
  TestFolder folder_;
  TestFolder library_;
  std::unique_ptr<Browser> browser_;
  // The time of every button release the loop reads, unless a batch is given
  // its own times; a test moves it on to keep clicks apart.
  Uint32 releaseTime = 100000;
  // Where frames find the pointer, in window pixels: the top-left corner, on
  // no picture, unless a test moves it. (The pointer of the display is shared
  // with whatever else runs there.)
  int pointerX = 0, pointerY = 0;

 private:
  Image* Place(Image* picture, float x, float y);
  void EndSessionsLeftOpen();
  // The event loop until it quits.
  void RunLoop(std::function<Uint32()> ticks);

  const int width_, height_;
  const bool startInSetUp_;
  bool started_ = false;
};
