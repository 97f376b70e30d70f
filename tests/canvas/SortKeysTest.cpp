// The sort keys' tolerance levels and status texts, and the file-name mask.

#include "canvas/SortKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "util/TextConversion.h"

// Choosing a key again steps its level (and, for some keys, the suffix);
// another key starts at level 0, also one chosen before.
TEST(SortKeys, LevelsAndStatusTextsOfSuccessiveChoices) {
  const struct {
    int key;
    const char* status;
    int level;
  } choices[] = {
      {SortByName, "Sorting by name (strict)", 0},
      {SortByName, "Sorting by name (less strict)", 1},
      {SortByName, "Sorting by name (tolerant)", 2},
      {SortByName, "Sorting by name (very tolerant)", 3},
      {SortByName, "Sorting by name (strict)", 0},
      {SortByPath, "Sorting by path (strict)", 0},
      {SortByPath, "Sorting by path (strict)", 0},
      {SortByViews, "Sorting by views", 0},
      {SortByViews, "Sorting by views", 1},
      {SortByTime, "Sorting by time (strict)", 0},
      {SortByTime, "Sorting by time (less strict)", 1},
      {SortByName, "Sorting by name (strict)", 0},
      {SortByTime, "Sorting by time (strict)", 0},
      {SortByResolution, "Sorting by resolution", 0},
      {SortByResolution, "Sorting by resolution", 0},
      {SortByColor, "Sorting by color (strict)", 0},
      {SortByColor, "Sorting by color (less strict)", 1},
      {SortByTags, "Sorting by tags (strict)", 0},
      {SortByOriginalOrder, "Sorting by original order", 0},
      {SortByRelation, "Sorting by relation", 0},
      {SortProximity, "", 0},
      {SortProximity, "", 0},
  };
  // Starting from SortProximity makes the first SortByName choice a change of key, so it begins at
  // level 0.
  int lastKey = SortProximity, level = 0;
  for (const auto& choice : choices) {
    // Repeating a key steps its level. Name wraps from 3 back to 0, while path and resolution stay
    // at 0. Views steps to 1 even though its status text carries no suffix.
    level = NextToleranceLevel(choice.key, lastKey, level);
    lastKey = choice.key;
    EXPECT_EQ(level, choice.level) << choice.status;
    // SortProximity has an empty status text.
    EXPECT_EQ(Utf16ToUtf8(SortStatusText(choice.key, level)), choice.status);
  }
}

// Each case gives an expected mask. The name is lowered in A-Z only and cut at its last dot, and
// digit runs become one or more '#'. Limit -1 masks every run and 0 masks none. Limit 1 masks only
// the tail of the last run, turning "0042" into "00#" and "100" into "1#".
TEST(MaskDigits, DigitGroupsFromTheEndAndTheLimit) {
  const struct {
    const char16_t* name;
    int limit;
    const char16_t* mask;
  } cases[] = {
      {u"IMG_12345.JPG", -1, u"img_##"},
      {u"IMG_12.jpg", -1, u"img_#"},
      {u"DSC0042.jpg", -1, u"dsc##"},
      {u"x123456789", -1, u"x###"},
      {u"trip2007_0042.jpg", -1, u"trip#_##"},
      {u"trip2007_0042.jpg", 1, u"trip2007_00#"},
      {u"trip2007_0042.jpg", 0, u"trip2007_0042"},
      {u"a9.jpg", -1, u"a#"},
      {u"a10.jpg", -1, u"a#"},
      {u"a100.jpg", -1, u"a##"},
      {u"a100.jpg", 1, u"a1#"},
      {u"NoDigits", -1, u"nodigits"},  // no dot: the whole name
      {u"ÉTÉ.jpg", -1, u"ÉtÉ"},       // only A-Z are lowered
      {u"v1.2.jpg", -1, u"v#.#"},      // only the last dot cuts
  };
  // Both sides are converted to UTF-8 so a failure prints readable text.
  for (const auto& c : cases)
    EXPECT_EQ(Utf16ToUtf8(MaskDigits(c.name, c.limit)), Utf16ToUtf8(c.mask)) << Utf16ToUtf8(c.name) << " " << c.limit;
}

