// The prompt, hint and completions of every input mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "shell/InputMode.h"
#include "shell/InputModeTable.h"
#include "support/MessageBoxLog.h"
#include "support/TestFolder.h"

namespace {

using Names = std::vector<std::u16string>;

// The two search hints differ only by the "~fuzzy" term; the first test expects the fast search
// hint to list it and the deep search hint to leave it out.
const std::u16string kFastHint = u"\"exact search\" wild*cards* -exclude ~fuzzy OR";
const std::u16string kDeepHint = u"\"exact search\" wild*cards* -exclude OR";
// InputHint gives this warning for fast search when its second argument is false; the deep search
// hint and empty hints stay the same.
const std::u16string kNoIndexHint = u"Warning: Word indexing is not enabled";

// Each test gets a new library file in its own test folder, filled with five tag names and four
// earlier searches.
class CompletionTest : public ::testing::Test {
 protected:
  CompletionTest() {
    db.OpenFile(folder.WideFile("library.db"));
    // "blue sky" shows that a name matches when it holds the typed piece anywhere, not only at its
    // start, and "a,b" is the name the quoted-comma checks need.
    for (const char* tag : {"sky", "skyline", "blue sky", "sea", "a,b"})
      db.Exec("insert into tag (name,lastused) values ('%q',0)", tag);
    // The history times rise from 100 to 103 in insert order, so "fast: catalog" (102) is newer
    // than "deep: cat and dog" (101); the search test expects the newer one first.
    int time = 100;
    for (const char* search : {"fast: cat", "deep: cat and dog", "fast: catalog", "fast: dog"}) {
      // Each search is stored as a virtual path row, and the history row links to it through
      // last_insert_rowid(), so the two inserts must stay in this order.
      db.Exec("insert into path (name,parent,virtual) values ('%q',0,1)", search);
      db.Exec("insert into history (type,link,time) values (0,last_insert_rowid(),%d)", time++);
    }
  }

  TestFolder folder;
  // The tag completion test expects this log to be empty after it runs, so no message box may
  // appear while completing.
  MessageBoxLog boxes;
  DBInterface db;
};

}  // namespace

TEST(InputModes, PromptHintAndSourceOfEveryMode) {
  const struct {
    InputMode mode;
    std::u16string prompt;
    std::u16string hint;
    CompletionSource source;
  } cases[] = {
      {InputNone, u"", u"", CompletionSource::None},
      {InputAddTags, u"Add tags", u"", CompletionSource::TagNames},
      {InputFileMask, u"Enter filemask", u"", CompletionSource::None},
      {InputFastSearch, u"Fast Search", kFastHint, CompletionSource::EarlierSearches},
      {InputRenameView, u"Rename view", u"", CompletionSource::None},
      {InputDeepSearch, u"Deep Search", kDeepHint, CompletionSource::EarlierSearches},
      {InputLoadView, u"Load view", u"", CompletionSource::None},
      {InputOpenPath, u"Open path", u"", CompletionSource::None},
      {InputFindTags, u"Find tags", u"", CompletionSource::TagNames},
      {InputAddPrefix, u"Add prefix", u"", CompletionSource::None},
      {InputMoveFiles, u"Move files", u"", CompletionSource::None},
  };
  // SCOPED_TRACE prints the mode with any failure, so a wrong row can be found without counting
  // the table.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const InputModeInfo* info = FindInputMode(c.mode);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->prompt, c.prompt);
    EXPECT_EQ(InputHint(c.mode, true), c.hint);
    EXPECT_EQ(info->completions, c.source);
  }
  // Values outside the defined modes give nullptr, and InputHint gives an empty hint for them
  // rather than failing.
  EXPECT_EQ(FindInputMode(-1), nullptr);
  EXPECT_EQ(FindInputMode(11), nullptr);
  EXPECT_EQ(InputHint(11, true), u"");
}

TEST(InputModes, WithoutTheWordIndexTheFastSearchWarns) {
  EXPECT_EQ(InputHint(InputFastSearch, false), kNoIndexHint);
  EXPECT_EQ(InputHint(InputDeepSearch, false), kDeepHint);
  EXPECT_EQ(InputHint(InputAddTags, false), u"");
}

TEST(InputModes, TagCompletionWorksOnTheLastCommaSeparatedPiece) {
  const struct {
    std::u16string text;
    std::u16string piece;
  } cases[] = {
      {u"sk", u"sk"},
      {u"sea, sk", u" sk"},
      {u"sea, ", u" "},
      {u"sea,", u"sea"},
      {u"", u""},
      {u"x, \"a,b", u" a,b"},
  };
  // The piece is what follows the last comma outside quotes, with its leading blank kept and the
  // quotes dropped: "x, \"a,b" gives " a,b". A trailing comma with nothing after it gives the
  // piece before it, so "sea," gives "sea".
  for (const auto& c : cases) EXPECT_EQ(LastTagPiece(c.text), c.piece);
}

TEST_F(CompletionTest, TagModesCompleteTheLastPiece) {
  for (InputMode mode : {InputAddTags, InputFindTags}) {
    SCOPED_TRACE(mode);
    // The expected names are in alphabetical order, and "blue sky" comes first even though "sky"
    // sits inside it.
    EXPECT_EQ(ComputeCompletions(mode, u"sea, sk", db), (Names{u"blue sky", u"sky", u"skyline"}));
    // An accepted name is not offered again; longer names holding it are.
    EXPECT_EQ(ComputeCompletions(mode, u"sea, sky", db), (Names{u"blue sky", u"skyline"}));
    // A blank after the last comma trims to nothing.
    EXPECT_EQ(ComputeCompletions(mode, u"sea, ", db), Names{});
    // Empty text has an empty piece, and it completes to nothing rather than to every tag.
    EXPECT_EQ(ComputeCompletions(mode, u"", db), Names{});
    // A quoted comma stays in its piece.
    EXPECT_EQ(ComputeCompletions(mode, u"sea, \"a,", db), (Names{u"a,b"}));
  }
  EXPECT_EQ(boxes.Text(), "");
}

TEST_F(CompletionTest, SearchModesOfferEarlierSearchesThatExtendTheText) {
  for (InputMode mode : {InputFastSearch, InputDeepSearch}) {
    SCOPED_TRACE(mode);
    // Both modes draw on the same history, whatever mode each search was made in; "fast: cat" is
    // left out because it equals the text, and "fast: dog" because it does not start with it.
    EXPECT_EQ(ComputeCompletions(mode, u"cat", db), (Names{u"catalog", u"cat and dog"}));
  }
}

TEST_F(CompletionTest, OtherModesOfferNothing) {
  for (InputMode mode : {InputNone, InputFileMask, InputRenameView, InputLoadView, InputOpenPath,
                         InputAddPrefix, InputMoveFiles}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(ComputeCompletions(mode, u"sk", db), Names{});
    EXPECT_EQ(ComputeCompletions(mode, u"cat", db), Names{});
  }
  // A value outside the defined modes gives no completions rather than failing.
  EXPECT_EQ(ComputeCompletions(42, u"sk", db), Names{});
}
