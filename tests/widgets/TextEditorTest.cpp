#include "widgets/TextEditor.h"

#include <gtest/gtest.h>

#include "support/FakeMeasure.h"

namespace {

using Lines = std::vector<std::u16string>;

Lines Shown(const TextEditor& editor) {
  Lines lines;
  for (int i = 0; i < static_cast<int>(editor.Lines().size()); ++i) lines.push_back(editor.LineText(i));
  return lines;
}

class TextEditorTest : public ::testing::Test {
 protected:
  const FakeMeasure measure;
  // Ten ordinary characters to a line, three lines shown, 20 units at most.
  TextEditor editor{measure, 100, 3, 20};
};

}  // namespace

TEST_F(TextEditorTest, LaysTextOutAtBreaksAndWrapsAfterBlanks) {
  const struct {
    const char16_t* text;
    int width;
    Lines lines;
  } cases[] = {
      {u"", 100, {u""}},
      {u"abcd efgh jklm", 100, {u"abcd efgh ", u"jklm"}},    // the blank stays at the wrap
      {u"abcdefghjklmn", 100, {u"abcdefghjk", u"lmn"}},       // a word too wide is cut
      {u"ab    cd", 30, {u"ab    ", u"cd"}},                   // a run of blanks hangs
      {u"ab\r\ncd\nef\rgh", 100, {u"ab", u"cd", u"ef", u"gh"}},  // every kind of break
      {u"ab\r\n", 100, {u"ab", u""}},
      {u"\r\n\r\n", 100, {u"", u"", u""}},
      {u"a\U0001F600b", 25, {u"a", u"\U0001F600", u"b"}},  // a surrogate pair is never cut
  };
  for (const auto& c : cases) {
    TextEditor wrapped(measure, c.width, 3, 100);
    wrapped.SetText(c.text);
    EXPECT_EQ(Shown(wrapped), c.lines) << c.width;
    EXPECT_EQ(wrapped.GetText(), c.text);
  }
}

TEST_F(TextEditorTest, TypesAtTheCaretWithoutControlCharacters) {
  editor.SetText(u"ac");
  editor.MoveRight();
  EXPECT_TRUE(editor.Type(u"b"));
  EXPECT_EQ(editor.GetText(), u"abc");
  EXPECT_EQ(editor.Caret(), 2u);
  EXPECT_TRUE(editor.Type(u"\t\x1b\x7f\u00e9\r"));
  EXPECT_EQ(editor.GetText(), u"ab\u00e9c");
  EXPECT_FALSE(editor.Type(u"\x08\n"));
  EXPECT_EQ(editor.GetText(), u"ab\u00e9c");
  EXPECT_TRUE(editor.InsertLineBreak());
  EXPECT_EQ(editor.GetText(), u"ab\u00e9\r\nc");
  EXPECT_EQ(editor.CaretLine(), 1);
  EXPECT_EQ(editor.CaretX(), 0);
}

TEST_F(TextEditorTest, DeletesBreaksAndSurrogatePairsWhole) {
  const struct {
    const char16_t* text;
    int rightSteps;
    bool backspace;
    const char16_t* after;
  } cases[] = {
      {u"ab\r\ncd", 3, true, u"abcd"},
      {u"ab\r\ncd", 2, false, u"abcd"},
      {u"ab\ncd", 3, true, u"abcd"},
      {u"a\U0001F600b", 2, true, u"ab"},
      {u"a\U0001F600b", 1, false, u"ab"},
      {u"ab", 0, true, u"ab"},  // nothing before the caret
      {u"ab", 2, false, u"ab"},  // nothing after it
  };
  for (const auto& c : cases) {
    editor.SetText(c.text);
    for (int i = 0; i < c.rightSteps; ++i) editor.MoveRight();
    const bool changed = c.backspace ? editor.Backspace() : editor.Delete();
    EXPECT_EQ(editor.GetText(), c.after);
    EXPECT_EQ(changed, editor.GetText() != c.text);
  }
}

TEST_F(TextEditorTest, RefusesWhatWouldPassTheLengthLimit) {
  editor.SetText(u"abcdefghjklmnopqrs");  // 18 of 20
  EXPECT_FALSE(editor.Type(u"xyz"));
  EXPECT_TRUE(editor.InsertLineBreak());
  EXPECT_FALSE(editor.Type(u"x"));
  EXPECT_EQ(editor.GetText(), u"\r\nabcdefghjklmnopqrs");
}

TEST_F(TextEditorTest, CaretStepsOverBreaksAndKeepsItsColumnUpAndDown) {
  editor.SetText(u"abcdef\r\nab\r\nabcdefgh");
  for (int i = 0; i < 5; ++i) editor.MoveRight();
  EXPECT_EQ(editor.CaretX(), 50);
  editor.MoveDown();  // the short line: its end
  EXPECT_EQ(editor.Caret(), 10u);
  editor.MoveDown();  // back to the column aimed at
  EXPECT_EQ(editor.Caret(), 17u);
  editor.MoveDown();  // no line below: stays
  EXPECT_EQ(editor.Caret(), 17u);
  editor.MoveLeft();
  editor.MoveLeft();
  editor.MoveLeft();
  editor.MoveLeft();
  editor.MoveLeft();
  editor.MoveLeft();  // over the break in one step
  EXPECT_EQ(editor.Caret(), 10u);
  editor.MoveHome();
  EXPECT_EQ(editor.Caret(), 8u);
  editor.MoveEnd();
  EXPECT_EQ(editor.Caret(), 10u);
  editor.MoveUp();
  editor.MoveUp();
  EXPECT_EQ(editor.Caret(), 2u);
  editor.MoveUp();
  EXPECT_EQ(editor.Caret(), 2u);
}

TEST_F(TextEditorTest, HomeAndEndKeepToTheWrappedLine) {
  editor.SetText(u"abcd efgh jklm");
  editor.MoveDown();  // the start of "jklm"
  EXPECT_EQ(editor.Caret(), 10u);
  EXPECT_EQ(editor.CaretLine(), 1);
  editor.MoveUp();
  editor.MoveEnd();  // after the hanging blank, still on the first line
  EXPECT_EQ(editor.Caret(), 10u);
  EXPECT_EQ(editor.CaretLine(), 0);
  EXPECT_EQ(editor.CaretX(), 90);
  editor.MoveHome();
  EXPECT_EQ(editor.Caret(), 0u);
  editor.MoveDown();
  editor.MoveEnd();
  EXPECT_EQ(editor.Caret(), 14u);
}

TEST_F(TextEditorTest, ScrollsToKeepTheCaretShown) {
  editor.SetText(u"1\r\n2\r\n3\r\n4\r\n5");
  EXPECT_EQ(editor.FirstVisibleLine(), 0);
  for (int i = 0; i < 4; ++i) editor.MoveDown();
  EXPECT_EQ(editor.CaretLine(), 4);
  EXPECT_EQ(editor.FirstVisibleLine(), 2);
  editor.MoveUp();
  editor.MoveUp();
  EXPECT_EQ(editor.FirstVisibleLine(), 2);
  editor.MoveUp();
  EXPECT_EQ(editor.FirstVisibleLine(), 1);
  // Deleting lines below pulls the view back so that no space is wasted.
  for (int i = 0; i < 4; ++i) editor.MoveDown();
  editor.MoveEnd();
  for (int i = 0; i < 8; ++i) editor.Backspace();
  EXPECT_EQ(editor.GetText(), u"1");
  EXPECT_EQ(editor.FirstVisibleLine(), 0);
}

TEST_F(TextEditorTest, TheWheelScrollsWithinTheTextAndTheNextMoveBringsTheCaretBack) {
  editor.SetText(u"1\r\n2\r\n3\r\n4\r\n5");
  editor.Scroll(1);
  EXPECT_EQ(editor.FirstVisibleLine(), 1);
  editor.Scroll(10);  // no further than the last line at the bottom
  EXPECT_EQ(editor.FirstVisibleLine(), 2);
  EXPECT_EQ(editor.Caret(), 0u);
  editor.Scroll(-10);
  EXPECT_EQ(editor.FirstVisibleLine(), 0);
  editor.Scroll(2);
  editor.MoveRight();
  EXPECT_EQ(editor.FirstVisibleLine(), 0);
}

TEST_F(TextEditorTest, ClickPlacesTheCaretInTheShownLines) {
  editor.SetText(u"abcdef\r\nabcdef\r\nabcdef\r\nabcdef");
  for (int i = 0; i < 3; ++i) editor.MoveDown();
  ASSERT_EQ(editor.FirstVisibleLine(), 1);
  editor.PlaceCaret(34, 5);  // first line shown, nearest to 30
  EXPECT_EQ(editor.Caret(), 11u);
  editor.PlaceCaret(500, 45);  // third shown line, its end
  EXPECT_EQ(editor.Caret(), 30u);
  editor.PlaceCaret(-5, 400);  // below the text: the last line
  EXPECT_EQ(editor.Caret(), 24u);
}
