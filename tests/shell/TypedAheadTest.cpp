// Keys typed while the program is busy wait in the queue behind the key that
// opens their field or changes the view, and the command that key posts
// comes after them. Each test queues everything at once, as a busy program
// finds its queue, and runs the real event loop over it: the keys reach the
// field or view their command made.

#include <SDL.h>

#include <algorithm>

#include "support/QueuedEvents.h"
#include "views/SearchViewFixture.h"

namespace {

class TypedAheadTest : public SearchViewFixture {
 protected:
  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (const Image* image : browser_->images)
      if (image->selected) names.push_back(Utf16ToUtf8(image->FileName()));
    return names;
  }
};

TEST_F(TypedAheadTest, AFastSearchTypedAtOnceRuns) {
  Key(SDLK_f, 0, KMOD_LCTRL);
  Typed("dog");
  Key(SDLK_RETURN, 13);
  RunOperationBatch();
  EXPECT_EQ(Title(), "fast: dog");
  EXPECT_EQ(SortedNames(), (Dump{"dog.jpg", "hound.jpg", "puppy.jpg"}));
  EXPECT_NE(StoredPath("fast: dog"), 0);
  EXPECT_EQ(browser_->inputMode, InputNone);
  EXPECT_EQ(SelectedNames(), Dump{}) << "the letters made a file mask";
}

TEST_F(TypedAheadTest, TagsTypedAtOnceTagTheSelection) {
  Answers("OK\n");
  Key(SDLK_a, 0, KMOD_LCTRL);
  Key(SDLK_t, 0, KMOD_LCTRL);
  Typed("yak");
  Key(SDLK_RETURN, 13);
  RunBatch();
  EXPECT_EQ(Boxes(), Box("Insert tag", "Insert new tag 'yak'?", "OKCancel", "OK"));
  for (Image* image : browser_->images) {
    const Names tags = TheDB.GetFileTags(image->GetId());
    EXPECT_NE(std::find(tags.begin(), tags.end(), u"yak"), tags.end()) << Utf16ToUtf8(image->FileName());
  }
}

// A file mask typed right after Back selects in the view Back shows.
TEST_F(TypedAheadTest, LettersTypedAfterBackSelectInTheViewItShows) {
  ASSERT_TRUE(browser_->Search({u"dog"}, false, false));
  Key(SDLK_LEFT, 0, KMOD_LALT);
  Typed("ca");
  RunBatch();
  EXPECT_EQ(Title(), Utf16ToUtf8(Folder()));
  EXPECT_EQ(browser_->inputMode, InputFileMask);
  EXPECT_EQ(SelectedNames(), Dump{"cat.jpg"});
}

}  // namespace
