#pragma once
// A main screen in a real window (needs an X display) over pictures of the
// test's library, for the commands on picture files: the questions they ask
// answered by a script and logged.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "support/BrowserFixture.h"
#include "support/MessageBoxLog.h"
#include "util/TextConversion.h"

class FileCommandsFixture : public BrowserFixture {
 protected:
  FileCommandsFixture() : BrowserFixture(320, 240, true) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The pictures are never drawn: nothing needs loading.
    g_runtime.ImageLoadChunk = 0;
  }

  // A library picture in the test's folder, its content told apart from the
  // others' by its width.
  Image* Picture(const std::string& name, bool selected = true) {
    Image* picture = AddPicture(name, 40 + 4 * static_cast<int>(browser_->images.size()), 30);
    picture->selected = selected;
    return picture;
  }
  bool Exists(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
  }
  static std::string Path(const Image* picture) { return Utf16ToUtf8(picture->sourcePath); }

  ScriptedMessageBoxes boxes;
};
