#pragma once
// The real program on a folder of coloured pictures, last written long ago,
// in a desktop of its own, its message boxes answered by a script and logged,
// its window focused once the thumbnails show; and what the end-to-end tests
// around it share.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Eventually.h"
#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "platform/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"

constexpr int kWidth = 640, kHeight = 480;
constexpr int kOldTime = 1000000000;

inline bool Saturated(const Screenshot::Rgb& p) {
  return std::max({p.r, p.g, p.b}) > 180 && std::min({p.r, p.g, p.b}) < 80;
}

inline bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

class ProgramOnPictures {
 public:
  // prepare, when given, changes the pictures before the program starts.
  ProgramOnPictures(const std::vector<std::string>& names, const std::string& answers,
                    const std::function<void(const ProgramOnPictures&)>& prepare = nullptr)
      : pictures_(start_.pictures) {
    const unsigned char colours[4][3] = {{230, 20, 20}, {20, 200, 20}, {20, 20, 230}, {230, 200, 20}};
    for (size_t i = 0; i < names.size(); ++i) {
      JpegFixture fixture(160, 120, 3);
      fixture.color = {colours[i % 4][0], colours[i % 4][1], colours[i % 4][2]};
      WriteJpeg(File(names[i]), fixture);
      SetModifiedTime(File(names[i]), kOldTime);
    }
    if (prepare) prepare(*this);
    const std::string script = start_.root.Write("answers", answers);
    log_ = start_.root.File("boxes.log");
    desktop_ = std::make_unique<Desktop>(kWidth, kHeight);
    if (!desktop_->Ready()) return;
    program_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{LUMISTO_PROGRAM, pictures_},
        EnvironmentChanges{{"DISPLAY", desktop_->Display().c_str()},
                           {"LUMISTO_MESSAGE_BOX_SCRIPT", script.c_str()},
                           {"LUMISTO_MESSAGE_BOX_LOG", log_.c_str()}});
    const std::string window = desktop_->FocusWindow("Lumisto", kHangLimitSeconds);
    if (window.empty()) return;
    shown_ = Eventually([&] { return SaturatedPixels() >= 200 * static_cast<int>(names.size()); });
  }

  // False when the thumbnails never showed.
  bool Shown() const { return shown_; }
  // What a failed wait saw (WhatWasSeen.h).
  std::string Seen() const { return desktop_->Ready() ? WhatWasSeen(*desktop_, program_.get()) : "no desktop"; }
  std::string File(const std::string& name) const { return pictures_ + "/" + name; }
  std::string Boxes() const { return ReadFileBytes(log_); }
  const TestFolder& Root() const { return start_.root; }
  std::string LibraryPath() const { return start_.folders.LibraryPath(); }

  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      desktop_->Xdotool({"key", key});
      usleep(300000);
    }
  }
  void Type(const std::string& text) {
    desktop_->Xdotool({"type", "--delay", "50", text});
    usleep(300000);
  }
  // Any other xdotool command (pointer moves and buttons).
  void Xdotool(const std::vector<std::string>& arguments) {
    desktop_->Xdotool(arguments);
    usleep(100000);
  }
  Screenshot Capture(const std::string& name = "") {
    return desktop_->Capture(name.empty() ? name : start_.root.File(name));
  }
  std::string FocusedWindowName() const {
    std::string name = desktop_->Xdotool({"getwindowfocus", "getwindowname"});
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
  }
  // Ctrl+Q ends the program once what it is doing has ended: an operation
  // still under way hands the key back (Escape would stop the operation).
  ::testing::AssertionResult Quit() {
    Keys({"ctrl+q"});
    return EndsWithCodeZero(*desktop_, *program_);
  }

 private:
  int SaturatedPixels() const { return desktop_->Capture().Count(Saturated); }

  FreshStart start_;
  std::string pictures_, log_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<ChildProcess> program_;
  bool shown_ = false;
};
