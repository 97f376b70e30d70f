/*
 * Tests three pure rules of the event loop, each driven by a table of cases. They cover when a
 * frame is due, how toggling an input mode changes the working input, and how a left-button
 * release is classified. The streamed `&c - cases` index names the failing row.
 */
#include <gtest/gtest.h>

#include "canvas/PointerButtons.h"
#include "shell/EventLoop.h"
#include "shell/WorkingInput.h"

// With flags set a frame is always due. Otherwise a frame is due only once more than 500 ticks
// have passed, using unsigned subtraction so the counter may wrap: 1000-500=500 is not due but
// 1001 is, and 300 after 0xFFFFFF00 is 556 ticks, so it is due, while 5 after it is 261, so it is
// not.
TEST(EventLoopRules, FrameWhenAskedOrAfterHalfASecond) {
  const struct {
    int flags;
    Uint32 now, last;
    bool due;
  } cases[] = {
      {0, 1000, 500, false},  {0, 1001, 500, true},  {4, 1000, 999, true},
      {1, 1000, 1000, true},  {0, 100, 0, false},    {0, 5, 0xFFFFFF00u, false},
      {0, 300, 0xFFFFFF00u, true},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameDue(c.flags, c.now, c.last), c.due) << &c - cases;
}

// Toggling the open mode closes the field and clears its text; toggling any other mode switches to
// it and keeps the text typed so far.
TEST(EventLoopRules, ToggleClosesItsOwnModeAndKeepsTextOtherwise) {
  const struct {
    InputMode mode;
    const char16_t* text;
    InputMode toggled;
    InputMode mode2;
    const char16_t* text2;
  } cases[] = {
      {InputNone, u"", InputFastSearch, InputFastSearch, u""},
      {InputFastSearch, u"cat", InputFastSearch, InputNone, u""},
      {InputAddTags, u"cat", InputFastSearch, InputFastSearch, u"cat"},
      {InputFileMask, u"ab", InputDeepSearch, InputDeepSearch, u"ab"},
  };
  for (const auto& c : cases) {
    WorkingInput input{c.text, c.mode};
    ToggleInputMode(input, c.toggled);
    EXPECT_EQ(input.mode, c.mode2) << &c - cases;
    EXPECT_EQ(input.text, c.text2) << &c - cases;
  }
}

// A double click needs under 250 ticks since the last release (249 counts, 250 does not), no Ctrl
// and no right button held. A last time of 0 counts as no earlier release, so 100 after 0 is
// single. A lone release at (0,0) quits. 20 after 0xFFFFFFF0 is 36 ticks, so it is a double click.
TEST(EventLoopRules, LeftReleases) {
  using R = LeftRelease;
  const struct {
    Uint32 now, last;
    bool ctrl, rightHeld;
    int x, y;
    LeftRelease expected;
  } cases[] = {
      {1249, 1000, false, false, 5, 5, R::DoubleClick},
      {1250, 1000, false, false, 5, 5, R::Single},
      {1249, 1000, true, false, 5, 5, R::Single},   // Ctrl: two single clicks
      {1249, 1000, false, true, 5, 5, R::Ignored},
      {1249, 1000, false, false, 0, 0, R::DoubleClick},  // completes a double click: no quit
      {5000, 1000, false, false, 0, 0, R::Quit},
      {5000, 1000, false, false, 0, 1, R::Single},
      {100, 0, false, false, 5, 5, R::Single},       // no earlier release
      {100, 0, false, false, 0, 0, R::Quit},
      {20, 0xFFFFFFF0u, false, false, 5, 5, R::DoubleClick},  // across the tick counter's wrap
  };
  for (const auto& c : cases) {
    uint32_t last = c.last;
    EXPECT_EQ(ClassifyLeftRelease(c.now, last, c.x, c.y, c.ctrl, c.rightHeld), c.expected)
        << &c - cases;
  }
}
