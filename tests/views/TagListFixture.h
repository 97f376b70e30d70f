#pragma once
// A main screen in a real window (needs an X display) for the tag list and
// the tagging commands: pictures with tags of their own or from the test's
// library, the rows of the open tag list, and the questions the commands ask,
// answered by a script and logged.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "support/BrowserFixture.h"
#include "support/IptcJpeg.h"
#include "support/MessageBoxLog.h"
#include "support/ScopedEnvironment.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"
#include "widgets/ListView.h"

using Names = std::vector<std::u16string>;
using Dump = std::vector<std::string>;

class TagListFixture : public BrowserFixture {
 protected:
  static constexpr int W = 640, H = 480;
  // Canvas point (0, 0) is at the centre of the screen while the camera and
  // zoom are as they start.
  static constexpr int CX = W / 2, CY = H / 2;

  TagListFixture() : BrowserFixture(W, H) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Answers("");
    Start();
    ASSERT_FALSE(HasFailure());
    // Pictures without files draw placeholders and never try to load.
    g_runtime.ImageLoadChunk = 0;
  }

  // The questions from now on get these answers ("OK\nCancel\n"), then the
  // answer for nobody (Cancel, No).
  void Answers(const std::string& lines) { boxes_.Answers(lines); }
  std::string Boxes() const { return boxes_.Text(); }
  static std::string Box(const std::string& caption, const std::string& text, const std::string& buttons,
                         const std::string& answer) {
    return ScriptedMessageBoxes::Line(caption, text, buttons, answer);
  }

  // A picture outside the library carrying these tags, at canvas point (x, y).
  Image& Tagged(float x, float y, const Names& tags, bool selected = false) {
    Image& image = Add(x, y);
    image.tags = tags;
    image.selected = selected;
    return image;
  }
  // A picture of the library, its content told apart from the others' by
  // its width.
  Image* Picture(const std::string& name, bool selected = false) {
    Image* picture = AddPicture(name, 40 + 4 * static_cast<int>(browser_->images.size()), 30);
    picture->selected = selected;
    return picture;
  }
  // A library picture whose file holds these IPTC keywords.
  Image* IptcPicture(const std::string& name, const std::vector<std::string>& keywords) {
    std::string datasets;
    for (const std::string& keyword : keywords) datasets += IptcDataset(2, 25, keyword);
    MakeIptcJpeg(folder_, name, datasets);
    const std::u16string path = folder_.WideFile(name);
    Image* picture = new Image(path, GetFileModifiedTime(path), false, false, false, u"");
    browser_->images.push_back(picture);
    return picture;
  }
  static Names FileTags(Image* picture) { return TheDB.GetFileTags(picture->GetId()); }

  // The open tag list's rows: "--" for a separator, otherwise the value in
  // hexadecimal and the name.
  Dump ListRows() const {
    Dump dump;
    if (!browser_->rightList) return dump;
    const ListView& list = *browser_->rightList;
    for (int i = 0; i < list.RowCount(); ++i) {
      const LVItem& row = list.Row(i);
      if (row.id == SeparatorRow) {
        dump.push_back("--");
        continue;
      }
      char value[16];
      std::snprintf(value, sizeof value, "%x", row.id);
      dump.push_back(std::string(value) + " " + Utf16ToUtf8(row.GetText()));
    }
    return dump;
  }
  // The window point in the middle of the open list's row of this value, as
  // the list lies now (scrolled, sections folded).
  std::pair<int, int> RowPoint(int value) const {
    const ListView& list = *browser_->rightList;
    const int x = W - g_settings.GetInt(HotSpotSize) - 20 - list.PanelWidth() / 2;
    int y = list.TitleHeight();
    for (int i = list.firstVisible; i < list.RowCount(); ++i) {
      const LVItem& row = list.Row(i);
      if (row.hidden) continue;
      if (row.id == value) return {x, y + row.GetHeight() / 2};
      y += row.GetHeight();
    }
    ADD_FAILURE() << "no row " << std::hex << value;
    return {0, 0};
  }
  // Selects the open list's rows of these values.
  void SelectRows(const std::vector<int>& values) {
    ListView& list = *browser_->rightList;
    for (int i = 0; i < list.RowCount(); ++i)
      for (int value : values)
        if (list.Row(i).id == value) list.Row(i).SetSelected(true);
  }

 private:
  ScriptedMessageBoxes boxes_;
};
