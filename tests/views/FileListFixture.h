#pragma once
// A main screen in a real window (needs an X display) for the file list: a
// folder of pictures with sub-folders opened as the view, the rows of the
// open left-hand list, the window points of its rows and its scroll-bar.

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "settings/Settings.h"
#include "support/BrowserFixture.h"
#include "util/TextConversion.h"
#include "widgets/ListView.h"

using Dump = std::vector<std::string>;

// A window x on the left-hand list's row column (HotSpotSize 8).
constexpr int kRowX = 8 + 8 + 20;

class FileListFixture : public BrowserFixture {
 protected:
  static constexpr int W = 640, H = 480;

  FileListFixture() : BrowserFixture(W, H, true) {}

  void SetUp() override {
    BrowserFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_settings.SetInt(HotSpotSize, 8);
  }

  // Sub-folders of the test's folder, and JPEG files in it (the names may
  // lie in a sub-folder).
  void SubFolders(const std::vector<std::string>& names) const {
    for (const std::string& name : names) ASSERT_EQ(mkdir(folder_.File(name).c_str(), 0755), 0);
  }
  void Pictures(const std::vector<std::string>& names) const {
    for (size_t i = 0; i < names.size(); ++i) Jpeg(names[i], 40 + 4 * static_cast<int>(i), 30);
  }
  // The folder (or a sub-folder of it) as the view, typed as a location.
  void OpenFolder(const std::string& sub = "") {
    browser_->OpenLocation(sub.empty() ? Folder() : Utf8ToUtf16(folder_.File(sub)));
  }
  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < browser_->images.size(); ++i)
      if (Utf16ToUtf8(browser_->images[i]->FileName()) == name) return static_cast<int>(i);
    return -1;
  }

  // The open left-hand list's rows: "--" for a header, "<name>" for a
  // folder, "name" for a picture (the list says which picture by its id:
  // see ExpectRowsInStep).
  Dump Rows() const {
    Dump dump;
    if (!browser_->leftList) return dump;
    const ListView& list = *browser_->leftList;
    for (int i = 0; i < list.RowCount(); ++i) {
      const LVItem& row = list.Row(i);
      if (row.id == SeparatorRow)
        dump.push_back("--");
      else if (row.id == DirectoryRow)
        dump.push_back("<" + Utf16ToUtf8(row.GetText()) + ">");
      else
        dump.push_back(Utf16ToUtf8(row.GetText()));
    }
    return dump;
  }
  int RowOf(const std::string& shown) const {
    const Dump rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == shown) return static_cast<int>(i);
    return -1;
  }

  // The window point in the middle of a row on the list's page.
  std::pair<int, int> RowPoint(int index) const {
    const ListView& list = *browser_->leftList;
    int top = list.TitleHeight();
    for (int i = list.firstVisible; i < index; ++i)
      if (!list.Row(i).hidden) top += list.Row(i).GetHeight();
    return {kRowX, top + list.Row(index).GetHeight() / 2};
  }
  // The middle of the scroll-bar column.
  int ScrollBarX() const { return 8 + browser_->leftList->PanelWidth() + 18; }

  // Every file row names, by its id, the picture whose name it shows, and
  // every picture of the view has its row.
  void ExpectRowsInStep() const {
    ASSERT_TRUE(browser_->leftList) << "the file list is open";
    const ListView& list = *browser_->leftList;
    const std::vector<Image*>& images = browser_->images;
    std::vector<int> rowsOf(images.size(), 0);
    for (int i = 0; i < list.RowCount(); ++i) {
      const Image* image = list.Row(i).GetImage();
      if (!image) continue;
      const int id = list.Row(i).id;
      ASSERT_TRUE(id >= 0 && id < static_cast<int>(images.size())) << "row " << i << " has id " << id;
      // A row naming a picture gone from the view is not read further.
      ASSERT_EQ(images[id], image) << "row " << i;
      EXPECT_EQ(list.Row(i).GetText(), images[id]->FileName());
      ++rowsOf[id];
    }
    for (size_t k = 0; k < images.size(); ++k)
      EXPECT_EQ(rowsOf[k], images[k]->isFolder ? 0 : 1) << Utf16ToUtf8(images[k]->FileName());
  }
};
