#pragma once
// A main screen over folders of library pictures, for the commands that
// rename, move and delete their files: folders opened as views, commands given
// by their keys as the user gives them, and the view's pictures read back.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TagListFixture.h"
#include "support/QueuedEvents.h"

class FileCommandsFixture : public TagListFixture {
 protected:
  static constexpr SDLMod kCtrlShift = static_cast<SDLMod>(KMOD_LCTRL | KMOD_LSHIFT);

  // The program quit and started again over the same library; its pictures
  // do not load, as after SetUp.
  void Restart() {
    Stop();
    Start();
    g_runtime.ImageLoadChunk = 0;
  }
  // A first start: no library, no thumbnail cache, and these folders of the
  // test's folder made again, empty.
  void StartAfresh(const std::vector<std::string>& folders) {
    Stop();
    for (const std::string& folder : folders) std::filesystem::remove_all(folder_.File(folder));
    for (const char* file : {"lumisto.db", "ThumbCache"}) std::filesystem::remove_all(library_.File(file));
    Start();
    g_runtime.ImageLoadChunk = 0;
    for (const std::string& folder : folders) std::filesystem::create_directory(folder_.File(folder));
  }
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
  void Press(SDLKey key, SDLMod mod) {
    Key(key, 0, mod);
    RunBatch();
  }
  // Alt+Left to the folder behind the view, and Alt+Right back to it.
  void BackAndForward(const std::string& behind, const std::string& shown) {
    Press(SDLK_LEFT, KMOD_LALT);
    ASSERT_EQ(Title(), folder_.File(behind));
    Press(SDLK_RIGHT, KMOD_LALT);
    ASSERT_EQ(Title(), folder_.File(shown));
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
