#pragma once
// A main screen over folders of library pictures, for the commands that
// rename, move and delete their files: folders opened as views, commands given
// by their keys as the user gives them, and the view's pictures read back.

#include <algorithm>
#include <string>

#include "TagListFixture.h"
#include "support/QueuedEvents.h"

class FileCommandsFixture : public TagListFixture {
 protected:
  static constexpr SDLMod kCtrlShift = static_cast<SDLMod>(KMOD_LCTRL | KMOD_LSHIFT);

  // The library pictures of a folder, loaded as the view.
  void OpenFolder(const std::string& relative) {
    browser_->LoadDirectory(Wide(relative) + u"/", false);
  }
  // A command given as the user gives it: its keys, then the typed text and
  // Enter.
  void Command(SDLKey key, SDLMod mod, const std::string& text) {
    Key(key, 0, mod);
    RunBatch();
    Typed(text);
    Key(SDLK_RETURN, 13);
    RunOperationBatch();
  }
  void SelectOnly(const std::string& name) {
    for (Image* image : browser_->images) image->selected = Utf16ToUtf8(image->FileName()) == name;
  }
  // Where the view's pictures are, in name order, each file read where the
  // library knows it.
  Dump Paths() const {
    Dump paths;
    for (const Image* image : browser_->images) {
      EXPECT_EQ(image->path, image->sourcePath);
      paths.push_back(Utf16ToUtf8(image->sourcePath));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  std::string Title() const { return Utf16ToUtf8(browser_->titleText.GetText()); }
  CanvasPoint PositionOf(const std::string& name) const {
    const Image* image = Shown(name);
    EXPECT_NE(image, nullptr) << name;
    return image ? image->position : CanvasPoint{};
  }
};
