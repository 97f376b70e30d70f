/*
 * Checks the global fonts and the Font class against real font files. OpenGlobalFonts must give
 * every global font a face, with line heights ordered by their default sizes. A missing file falls
 * back silently to arial.ttf at the requested size, and a later Load replaces the open face. A
 * move leaves the source without a face, and a faceless font measures zero. When the fallback also
 * fails, the test runs in a child process with an empty fontconfig setup and expects the thrown
 * CExp to name the requested file.
 */
#include "widgets/Fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/MessageBoxLog.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// The eight global fonts; the first test asserts that each has a face once OpenGlobalFonts has
// run.
const Font* const AllFonts[] = {
    &g_fonts.DirectoryFont,   &g_fonts.FilmStripFont,        &g_fonts.InputFieldFont, &g_fonts.ImageDetailFont,
    &g_fonts.ImageDetailTitleFont, &g_fonts.StatusLineFont, &g_fonts.ListFont,       &g_fonts.ListTitleFont,
};

}  // namespace

TEST(FontTest, GlobalFontsOpenFromTheirSettings) {
  OpenGlobalFonts();
  for (const Font* font : AllFonts) ASSERT_NE(font->Face(), nullptr);
  // The default point sizes: directory 24, input field 18, status line 14,
  // detail 12.
  EXPECT_GT(g_fonts.DirectoryFont.LineHeight(), g_fonts.InputFieldFont.LineHeight());
  EXPECT_GT(g_fonts.InputFieldFont.LineHeight(), g_fonts.StatusLineFont.LineHeight());
  EXPECT_GT(g_fonts.StatusLineFont.LineHeight(), g_fonts.ImageDetailFont.LineHeight());
  // The title font is the bold face at the same size.
  EXPECT_GT(g_fonts.ImageDetailTitleFont.Width(u"Keywords"), g_fonts.ImageDetailFont.Width(u"Keywords"));
}

TEST(FontTest, MissingFileFallsBackToArialAtTheSameSize) {
  MessageBoxLog boxes;
  Font fallback, arial;
  // The result is compared with arial.ttf loaded at the same size 20, so line height and width of
  // a sample must match exactly.
  fallback.Load(u"/nonexistent/folder/missing.ttf", 3, 20);
  arial.Load(u"arial.ttf", 0, 20);
  ASSERT_NE(fallback.Face(), nullptr);
  EXPECT_EQ(fallback.LineHeight(), arial.LineHeight());
  EXPECT_EQ(fallback.Width(u"Holiday"), arial.Width(u"Holiday"));
  // MessageBoxLog records any message box shown; an empty log means the fallback reports nothing
  // to the user.
  EXPECT_EQ(boxes.Text(), "");
}

TEST(FontTest, LoadReplacesTheOpenFace) {
  Font font;
  font.Load(u"verdana.ttf", 0, 10);
  int small = font.LineHeight();
  font.Load(u"verdana.ttf", 0, 30);
  EXPECT_GT(font.LineHeight(), 2 * small);
  // Moving out of a font leaves the source with a null face, while the target keeps the 30-point
  // measurements.
  Font moved(std::move(font));
  EXPECT_EQ(font.Face(), nullptr);
  EXPECT_GT(moved.LineHeight(), 2 * small);
}

TEST(FontTest, WithoutAFaceEverythingMeasuresZero) {
  Font font;
  EXPECT_EQ(font.Width(u"abc"), 0);
  EXPECT_EQ(font.LineHeight(), 0);
}

// fontconfig reads its configuration once per process, so the font-less
// machine is set up in a fresh child process.
TEST(FontDeathTest, WithoutFallbackTheErrorNamesTheRequestedFont) {
  // The threadsafe style re-runs the test binary for the child, so the environment change inside
  // stays in that process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TestFolder folder;
  const std::string config = folder.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const std::string missing = folder.File("missing.ttf");
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        Font font;
        try {
          font.Load(Utf8ToUtf16(missing), 0, 12);
        } catch (const CExp& e) {
          bool named = e.Message() == "Font load (and fallback to arial.ttf) failed: " + missing;
          // Exit code 0 only if the message matches and the font holds no face, 2 if either fails,
          // 3 if nothing was thrown; _Exit skips destructors and atexit handlers in the child.
          std::_Exit(named && !font.Face() ? 0 : 2);
        }
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}
