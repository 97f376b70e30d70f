#include "widgets/EditIPTCForm.h"

#include <gtest/gtest.h>

#include "support/FakeMeasure.h"

namespace {

SDL_keysym KeyOf(SDLKey sym, char16_t unicode = 0, SDLMod mod = KMOD_NONE) {
  SDL_keysym key = {};
  key.sym = sym;
  key.unicode = unicode;
  key.mod = mod;
  return key;
}

class EditIPTCFormTest : public ::testing::Test {
 public:
  // The form is built from measure, which is declared before form and is therefore constructed
  // first.
  EditIPTCFormTest() : form(measure, Record(), u"/pictures/beach.jpg") {}

  static IPTCInfo Record() {
    IPTCInfo record;
    record.headline = u"Beach";
    record.caption = u"Evening\r\nwalk";
    record.copyrightNotice = u"(c) Ann";
    record.keywords = {u"sea"};
    return record;
  }

  void Type(const std::u16string& text) {
    // Each character is sent as an SDLK_UNKNOWN key that carries it as unicode, the way typed text
    // arrives.
    for (char16_t c : text) form.Key(KeyOf(SDLK_UNKNOWN, c));
  }
  void Press(SDLKey sym, SDLMod mod = KMOD_NONE) { form.Key(KeyOf(sym, 0, mod)); }
  // Presses and releases at the same point 2 pixels inside the control. A release over a different
  // control does nothing, so both events must land on the same one.
  void Click(int control) {
    const FormRect rect = form.ControlRect(control);
    form.Press(rect.x + 2, rect.y + 2);
    form.Release(rect.x + 2, rect.y + 2);
  }

  const FakeMeasure measure;
  EditIPTCForm form;
};

}  // namespace

TEST_F(EditIPTCFormTest, OpensOnTheHeadlineWithSaveDisabledAndTheBoxUnchecked) {
  EXPECT_EQ(form.Focus(), IPTCHeadline);
  EXPECT_FALSE(form.SaveEnabled());
  EXPECT_FALSE(form.ModifyTime());
  EXPECT_EQ(form.Result(), EditIPTCForm::Open);
  EXPECT_EQ(form.FieldText(IPTCHeadline), u"Beach");
  EXPECT_EQ(form.FieldText(IPTCCaption), u"Evening\r\nwalk");
  EXPECT_EQ(form.FieldText(IPTCCopyright), u"(c) Ann");
  EXPECT_EQ(form.Path(), u"/pictures/beach.jpg");
  // Caption is twice as tall as the other fields and shows more lines.
  EXPECT_GT(form.Field(IPTCCaption).VisibleLines(), form.Field(IPTCHeadline).VisibleLines());
  EXPECT_GE(form.Field(IPTCHeadline).VisibleLines(), 1);
}

TEST_F(EditIPTCFormTest, TabGoesRoundTheControlsPassingSaveWhileDisabled) {
  const int disabled[] = {IPTCCaption, IPTCCopyright, IPTCModifyTime, IPTCCancel, IPTCHeadline};
  for (int expected : disabled) {
    Press(SDLK_TAB);
    EXPECT_EQ(form.Focus(), expected);
  }
  Type(u"!");
  const int enabled[] = {IPTCCancel, IPTCSave, IPTCModifyTime};
  // Typing "!" enabled Save, so stepping back from the headline now passes Cancel and Save before
  // reaching the check box.
  for (int expected : enabled) {
    Press(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(form.Focus(), expected);
  }
}

TEST_F(EditIPTCFormTest, OnlyAChangedTextEnablesSave) {
  const struct {
    SDLKey key;
    bool enables;
  } cases[] = {
      {SDLK_LEFT, false}, {SDLK_HOME, false}, {SDLK_BACKSPACE, false},  // at the start, nothing to delete
      {SDLK_DOWN, false}, {SDLK_END, false}, {SDLK_DELETE, false},     // at the end, likewise
      {SDLK_BACKSPACE, true},
  };
  for (const auto& c : cases) {
    Press(c.key);
    EXPECT_EQ(form.SaveEnabled(), c.enables) << c.key;
  }
  Click(IPTCModifyTime);  // the check box is no edit
  EditIPTCForm fresh(measure, IPTCInfo(), u"");
  // In a form built from an empty record, a typed space is already a change to the headline.
  fresh.Key(KeyOf(SDLK_SPACE, u' '));
  EXPECT_TRUE(fresh.SaveEnabled());
}

TEST_F(EditIPTCFormTest, EnterInEachFieldStartsANewLine) {
  // The result stays Open after each Return, so Enter inside a field never presses a button.
  for (int field : {IPTCHeadline, IPTCCaption, IPTCCopyright}) {
    Click(field);
    Press(SDLK_END);
    Press(SDLK_RETURN);
    Type(u"x");
    EXPECT_EQ(form.Result(), EditIPTCForm::Open);
  }
  EXPECT_EQ(form.FieldText(IPTCHeadline), u"Beach\r\nx");
  EXPECT_EQ(form.FieldText(IPTCCaption), u"Evening\r\nx\r\nwalk");  // the click put the caret in the first line
  EXPECT_EQ(form.FieldText(IPTCCopyright), u"(c) Ann\r\nx");
}

TEST_F(EditIPTCFormTest, TypedTextKeepsNonAsciiAndDropsControlCharacters) {
  Press(SDLK_END);
  // Both \x01 and \x7f are dropped. The accented letters and the CJK character are kept as typed.
  Type(u" \u00e9t\u00e9\x01\x7f \u65e5");
  // A Tab that carries '\t' as unicode moves the focus and inserts nothing.
  form.Key(KeyOf(SDLK_TAB, u'\t'));
  EXPECT_EQ(form.FieldText(IPTCHeadline), u"Beach \u00e9t\u00e9 \u65e5");
  EXPECT_EQ(form.Focus(), IPTCCaption);
}

TEST_F(EditIPTCFormTest, EnterOutsideTheFieldsPressesTheFocusedOrDefaultButton) {
  for (int i = 0; i < 3; ++i) Press(SDLK_TAB);
  ASSERT_EQ(form.Focus(), IPTCModifyTime);
  Press(SDLK_SPACE);
  EXPECT_TRUE(form.ModifyTime());
  // The focus is on the check box, so Return would press the default button, but Save is still
  // disabled.
  Press(SDLK_RETURN);  // Save is disabled: nothing happens
  EXPECT_EQ(form.Result(), EditIPTCForm::Open);
  Click(IPTCSave);
  EXPECT_EQ(form.Result(), EditIPTCForm::Open);
  Click(IPTCHeadline);
  Type(u"s");
  Click(IPTCModifyTime);
  EXPECT_FALSE(form.ModifyTime());
  // Typing 's' enabled Save. A click on the check box keeps the focus there, so Return presses
  // Save.
  Press(SDLK_RETURN);
  EXPECT_EQ(form.Result(), EditIPTCForm::Saved);
}

TEST_F(EditIPTCFormTest, CancelEscapeAndQuitCancel) {
  const struct {
    const char* how;
    void (*act)(EditIPTCFormTest&);
  } cases[] = {
      {"Escape", [](EditIPTCFormTest& t) { t.Press(SDLK_ESCAPE); }},
      {"click", [](EditIPTCFormTest& t) { t.Click(IPTCCancel); }},
      {"Enter on Cancel",
       [](EditIPTCFormTest& t) {
         for (int i = 0; i < 5; ++i) t.Press(SDLK_TAB);  // Save is enabled by the typing
         t.Press(SDLK_RETURN);
       }},
      {"quit", [](EditIPTCFormTest& t) { t.form.Quit(); }},
  };
  for (const auto& c : cases) {
    // Each case starts from a new form that replaces the previous one by assignment.
    form = EditIPTCForm(measure, Record(), u"");
    Type(u"edited");
    c.act(*this);
    EXPECT_EQ(form.Result(), EditIPTCForm::Cancelled) << c.how;
    // A second Return after cancelling leaves the result at Cancelled, because a finished form
    // takes no further action.
    Press(SDLK_RETURN);
    EXPECT_EQ(form.Result(), EditIPTCForm::Cancelled) << c.how;
  }
}

TEST_F(EditIPTCFormTest, AClickElsewhereThanWhereThePressWasDoesNothing) {
  const FormRect box = form.ControlRect(IPTCModifyTime);
  const FormRect cancel = form.ControlRect(IPTCCancel);
  form.Press(box.x + 1, box.y + 1);
  form.Release(cancel.x + 1, cancel.y + 1);
  EXPECT_FALSE(form.ModifyTime());
  EXPECT_EQ(form.Result(), EditIPTCForm::Open);
  // The press alone moved the focus to the check box. Without a release over that same control,
  // the box stays unchecked.
  EXPECT_EQ(form.Focus(), IPTCModifyTime);
}

TEST_F(EditIPTCFormTest, TheControlsStandInsideTheFormWithoutOverlapping) {
  for (int a = 0; a < IPTCControlCount; ++a) {
    const FormRect r = form.ControlRect(a);
    EXPECT_GE(r.y, form.TitleHeight());
    EXPECT_LE(r.x + r.width, form.Width());
    EXPECT_LE(r.y + r.height, form.Height());
    for (int b = a + 1; b < IPTCControlCount; ++b) {
      const FormRect s = form.ControlRect(b);
      // Rectangles that only share an edge count as apart, because each comparison uses <=.
      const bool apart = r.x + r.width <= s.x || s.x + s.width <= r.x || r.y + r.height <= s.y ||
                         s.y + s.height <= r.y;
      EXPECT_TRUE(apart) << a << " " << b;
    }
  }
}

TEST_F(EditIPTCFormTest, AFieldGivesBackAtMost4095Units) {
  IPTCInfo record;
  record.caption = std::u16string(5000, u'a');
  EditIPTCForm longer(measure, record, u"");
  // A 5000-unit caption is cut to its first 4095 units as soon as the form is built.
  EXPECT_EQ(longer.FieldText(IPTCCaption), std::u16string(4095, u'a'));
  longer.Key(KeyOf(SDLK_TAB));
  longer.Key(KeyOf(SDLK_UNKNOWN, u'b'));  // a full field takes nothing more
  EXPECT_FALSE(longer.SaveEnabled());
}

TEST_F(EditIPTCFormTest, TheWheelScrollsTheFieldUnderThePointer) {
  IPTCInfo record;
  record.caption = u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9";
  EditIPTCForm tall(measure, record, u"");
  const FormRect caption = tall.ControlRect(IPTCCaption);
  const FormRect save = tall.ControlRect(IPTCSave);
  // A wheel turn over Save leaves the caption unscrolled. Only the field under the pointer
  // scrolls, one line per step.
  tall.Wheel(save.x + 1, save.y + 1, 1);
  EXPECT_EQ(tall.Field(IPTCCaption).FirstVisibleLine(), 0);
  tall.Wheel(caption.x + 1, caption.y + 1, 1);
  EXPECT_EQ(tall.Field(IPTCCaption).FirstVisibleLine(), 1);
  EXPECT_EQ(tall.Focus(), IPTCHeadline);  // the wheel moves no focus
}
