#pragma once
// A main screen in a real window (needs an X display) over a folder of five
// pictures the library knows, with their tags, for the searches and the
// stored views. The folder is the view when a test begins:
//   beach.jpg   "sunset"
//   cat.jpg     "cat"
//   dog.jpg     "dog"
//   hound.jpg   "dog", "sunset"
//   puppy.jpg   "dog"

#include <sqlite3.h>

#include <algorithm>

#include "TagListFixture.h"

class SearchViewFixture : public TagListFixture {
 protected:
  void SetUp() override {
    TagListFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::pair<const char*, Names> pictures[] = {
        {"beach.jpg", {u"sunset"}}, {"cat.jpg", {u"cat"}},   {"dog.jpg", {u"dog"}},
        {"hound.jpg", {u"dog", u"sunset"}}, {"puppy.jpg", {u"dog"}},
    };
    int width = 40;
    for (const auto& picture : pictures) Jpeg(picture.first, width++);
    browser_->LoadDirectory(Folder() + u"/", false);
    for (const auto& picture : pictures) {
      Image* image = Shown(picture.first);
      ASSERT_NE(image, nullptr) << picture.first;
      TheDB.AddTags(image->GetId(), picture.second);
      image->ClearTagCache();
    }
  }

  // The names of the view's pictures, in name order.
  Dump SortedNames() const {
    Dump names = ShownNames();
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Title() const { return Utf16ToUtf8(browser_->titleText.GetText()); }
  // The stored search or user view of this name: its row id, 0 when none.
  static int StoredPath(const std::string& name) {
    return TheDB.QueryInt("select id from path where virtual and parent=0 and name='%q'", name);
  }
  static int HistoryRows(int type) { return TheDB.QueryInt("select count(*) from history where type=%d", type); }
  static int Links(int path) { return TheDB.QueryInt("select count(*) from link_file_path where path=%d", path); }
  static bool TransactionOpen() { return sqlite3_get_autocommit(TheDB.Connection()) == 0; }
  static std::string Caption() {
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    return caption ? caption : "";
  }
};
