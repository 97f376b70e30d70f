/*
 * Drives an EditIPTCForm with key presses, measured with FakeMeasure, and then checks what
 * ApplyIPTCForm copies into an IPTCDialogState. Only a form closed with Save returns true. In that
 * case the form's texts are written into the record, each field marks whether it was edited, and
 * keepTime is the inverse of the "modify date/time" check box. The keywords are not part of the
 * form and stay as they were. Cancelling returns false and changes neither the record nor the last
 * keepTime. The final test checks that EditIPTCDialog refuses to open when there is no window.
 */
#include "widgets/EditIPTCDialog.h"

#include <gtest/gtest.h>

#include "support/FakeMeasure.h"

namespace {

// The keysym is zero-initialised, so every field other than sym and unicode is empty, including
// mod.
SDL_keysym KeyOf(SDLKey sym, char16_t unicode = 0) {
  SDL_keysym key = {};
  key.sym = sym;
  key.unicode = unicode;
  return key;
}

IPTCInfo Record() {
  IPTCInfo record;
  record.headline = u"Beach";
  record.caption = u"Evening";
  record.copyrightNotice = u"Ann";
  record.keywords = {u"sea", u"sand"};
  return record;
}

}  // namespace

TEST(EditIPTCDialogTest, SaveTakesTheTextsAndTheFlagAndKeepsTheKeywords) {
  const FakeMeasure measure;
  IPTCDialogState state;
  state.record = Record();
  EditIPTCForm form(measure, state.record, u"");
  form.Key(KeyOf(SDLK_BACKSPACE));  // nothing before the caret
  // Backspace at the caret's start erases nothing, and Delete removes the 'B', so typing 'P' gives
  // "Peach". Return in the caption then puts "\r\n" before "Evening".
  form.Key(KeyOf(SDLK_DELETE));     // "each"
  form.Key(KeyOf(SDLK_UNKNOWN, u'P'));
  form.Key(KeyOf(SDLK_TAB));
  form.Key(KeyOf(SDLK_RETURN));
  for (int i = 0; i < 3; ++i) form.Key(KeyOf(SDLK_TAB));  // Copyright, check box, Save
  ASSERT_EQ(form.Focus(), IPTCSave);
  form.Key(KeyOf(SDLK_RETURN));
  EXPECT_TRUE(ApplyIPTCForm(form, state));
  EXPECT_EQ(state.record.headline, u"Peach");
  EXPECT_EQ(state.record.caption, u"\r\nEvening");
  EXPECT_EQ(state.record.copyrightNotice, u"Ann");
  EXPECT_EQ(state.record.keywords, Record().keywords);
  EXPECT_TRUE(state.keepTime);
  EXPECT_TRUE(state.edited.headline);
  EXPECT_TRUE(state.edited.caption);
  EXPECT_FALSE(state.edited.copyrightNotice);
}

// A text typed and erased again is still an edit: the empty text is meant.
TEST(EditIPTCDialogTest, AFieldChangedBackCountsAsEdited) {
  const FakeMeasure measure;
  IPTCDialogState state;
  EditIPTCForm form(measure, state.record, u"");
  form.Key(KeyOf(SDLK_TAB));
  form.Key(KeyOf(SDLK_UNKNOWN, u'x'));
  form.Key(KeyOf(SDLK_BACKSPACE));
  form.Key(KeyOf(SDLK_TAB));
  form.Key(KeyOf(SDLK_BACKSPACE));  // nothing to erase: no edit
  form.Key(KeyOf(SDLK_TAB));
  form.Key(KeyOf(SDLK_SPACE));  // "Modify file date/time" checked
  form.Key(KeyOf(SDLK_TAB));
  form.Key(KeyOf(SDLK_RETURN));
  ASSERT_TRUE(ApplyIPTCForm(form, state));
  EXPECT_FALSE(state.edited.headline);
  EXPECT_TRUE(state.edited.caption);
  EXPECT_FALSE(state.edited.copyrightNotice);
  EXPECT_EQ(state.record.caption, u"");
  EXPECT_FALSE(state.keepTime);
}

TEST(EditIPTCDialogTest, CancelLeavesTheRecordAndTheLastSavesFlag) {
  const FakeMeasure measure;
  for (bool lastKeepTime : {false, true}) {
    IPTCDialogState state;
    state.record = Record();
    state.keepTime = lastKeepTime;
    EditIPTCForm form(measure, state.record, u"");
    form.Key(KeyOf(SDLK_UNKNOWN, u'x'));
    form.Key(KeyOf(SDLK_ESCAPE));
    // Typing 'x' changed the headline, but Escape cancels, so neither the record nor keepTime
    // takes anything from the form.
    EXPECT_FALSE(ApplyIPTCForm(form, state));
    EXPECT_EQ(state.record.headline, u"Beach");
    EXPECT_EQ(state.keepTime, lastKeepTime);
  }
}

TEST(EditIPTCDialogTest, WithoutAWindowTheDialogDoesNotOpen) {
  if (SDL_GetVideoSurface()) GTEST_SKIP() << "this process has a window";
  IPTCInfo record = Record();
  int keepTime = -1;
  // When no video surface exists the dialog returns false, leaves the record alone and sets
  // keepTime to 0 from -1.
  EXPECT_FALSE(EditIPTCDialog(record, u"/pictures/beach.jpg", keepTime));
  EXPECT_EQ(record.headline, u"Beach");
  EXPECT_EQ(record.keywords, Record().keywords);
  EXPECT_EQ(keepTime, 0);
}
