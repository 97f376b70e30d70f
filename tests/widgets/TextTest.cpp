/*
 * Tests the Text widget, which holds a string as a GL texture whose width is measured by its font
 * and may be shortened to a maximum width. It checks that the texture is kept for the same string
 * and freed for an empty one, when FitToWidth shortens, that accented, Greek and Cyrillic text
 * renders, and that a font without a face or missing glyphs fail quietly. It also checks that
 * drawing ignores the matrix's scale and rotation, how the shadow is drawn, and that a move hands
 * over the texture. A MessageBoxLog captures any message boxes so that quiet failure can be
 * asserted.
 */
#include "widgets/Text.h"

#include "WidgetGlTest.h"
#include "support/MessageBoxLog.h"
#include "widgets/Fonts.h"
#include "widgets/TextLayout.h"

namespace {

class TextTest : public WidgetGlTest {};

const std::u16string Sentence = u"Photographs of the summer holiday";

}  // namespace

TEST_F(TextTest, SameStringKeepsItsTextureAndEmptyFreesIt) {
  const Font& font = g_fonts.ListFont;
  Text text(Sentence, font, 0);
  ASSERT_TRUE(text.Valid());
  GLuint texture = text.Texture();
  int height = text.Height();
  EXPECT_EQ(text.Width(), font.Width(Sentence));
  EXPECT_GT(height, 0);
  // Setting the identical string must keep the same texture name.
  text.Set(Sentence);
  EXPECT_EQ(text.Texture(), texture);

  // An empty string deletes the texture and zeroes the width but keeps the height, so the line
  // height does not depend on content.
  text.Set(u"");
  EXPECT_FALSE(text.Valid());
  EXPECT_FALSE(glIsTexture(texture));
  EXPECT_EQ(text.Width(), 0);
  EXPECT_EQ(text.Height(), height);
  EXPECT_EQ(text.String(), u"");
}

TEST_F(TextTest, MaximumWidthShortensOnlyWhatIsTooWide) {
  const Font& font = g_fonts.ListFont;
  const int whole = font.Width(Sentence);
  const struct {
    int maxWidth;
    bool shortened;
  } cases[] = {{0, false}, {whole, false}, {whole - 1, true}, {whole / 2, true}, {5, false}};
  for (const auto& c : cases) {
    Text text(Sentence, font, c.maxWidth);
    ASSERT_TRUE(text.Valid());
    EXPECT_EQ(text.String(), Sentence);
    std::u16string shown = FitToWidth(font, Sentence, c.maxWidth);
    EXPECT_EQ(shown != Sentence, c.shortened) << c.maxWidth;
    // The drawn width follows FitToWidth's result, while String() keeps the original sentence.
    EXPECT_EQ(text.Width(), font.Width(shown)) << c.maxWidth;
    if (c.shortened) {
      EXPECT_NE(shown.find(u"..."), std::u16string::npos);
      EXPECT_LE(text.Width(), c.maxWidth);
    }
  }
}

TEST_F(TextTest, AccentedGreekAndCyrillicTextsDraw) {
  const std::u16string texts[] = {u"Café à la crème brûlée", u"Ελληνικά γράμματα", u"Кириллица и ёлка"};
  for (const std::u16string& string : texts) {
    ResetGlState(Width, Height);
    // ResetGlState undoes the fixture's top-left shift, so it is redone here together with a
    // 10-pixel inset.
    glTranslatef(-Width / 2 + 10, -Height / 2 + 10, 0);
    Text text(string, g_fonts.InputFieldFont, 0);
    ASSERT_TRUE(text.Valid());
    EXPECT_EQ(text.Width(), g_fonts.InputFieldFont.Width(string));
    text.DrawWhite();
    Bounds lit = LitBounds();
    EXPECT_GE(lit.left, 10);
    EXPECT_GE(lit.top, 10);
    // The lit area must cover more than three quarters of the measured width, so most glyphs
    // rendered.
    EXPECT_GT(lit.right - lit.left, text.Width() * 3 / 4);
    EXPECT_LE(lit.right, 10 + text.Width());
  }
}

TEST_F(TextTest, UnrenderableTextsAreQuietlyNotValid) {
  MessageBoxLog boxes;
  // A default-constructed Font has no face, so the Text cannot render.
  Font noFace;
  Text withoutFace(u"abc", noFace, 0);
  EXPECT_FALSE(withoutFace.Valid());
  EXPECT_EQ(withoutFace.Width(), 0);
  // Glyphs the face lacks come out as boxes or nothing, but never fail.
  for (const std::u16string& string : {std::u16string(u"漢字かな"), std::u16string(u"\U0001F600\U0001F680"),
                                       std::u16string(u"\u200B"), std::u16string(u"\uE000\uE001")}) {
    Text text(string, g_fonts.ListFont, 0);
    // Missing glyphs may yield an empty texture; validity must then match a zero width, and
    // drawing must not raise a message box.
    EXPECT_EQ(text.Valid(), text.Width() > 0);
    text.DrawWhite();
  }
  EXPECT_EQ(boxes.Text(), "");
}

TEST_F(TextTest, DrawnUprightAndUnscaledAtTheProjectedOrigin) {
  Text text(u"Upright", g_fonts.DirectoryFont, 0);
  glTranslatef(40, 30, 0);
  text.DrawWhite();
  Bounds plain = LitBounds();
  ASSERT_GT(plain.right, plain.left);

  ResetGlState(Width, Height);
  glTranslatef(-Width / 2, -Height / 2, 0);
  glTranslatef(40, 30, 0);
  // Scaling and rotation are applied after the same 40,30 offset, and the bounds must still equal
  // the plain ones, so drawing uses only the projected origin.
  glScalef(3, 2, 1);
  glRotatef(30, 0, 0, 1);
  text.DrawWhite();
  Bounds turned = LitBounds();
  EXPECT_EQ(turned.left, plain.left);
  EXPECT_EQ(turned.top, plain.top);
  EXPECT_EQ(turned.right, plain.right);
  EXPECT_EQ(turned.bottom, plain.bottom);
}

TEST_F(TextTest, NotValidTextDrawsNothingAndLeavesTheState) {
  Text text(g_fonts.ListFont, 0);
  // A Text built without a string is not valid; drawing it must leave blending and texturing
  // disabled and light nothing, even at threshold 0.
  text.Draw(1, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  Bounds lit = LitBounds(0);
  EXPECT_EQ(lit.right, 0);
}

TEST_F(TextTest, ShadowIsBlackOnePixelRightAndDown) {
  Text text(u"I", g_fonts.DirectoryFont, 0);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glTranslatef(20, 20, 0);
  text.DrawWithShadow(1, 1, 1);
  // The grey background lets a black shadow and the white glyph both stand out; threshold 200
  // isolates the white.
  Bounds white = LitBounds(200);
  ASSERT_GT(white.right, white.left);
  // The capital I is a bar: the column right of it is shadow for its height.
  int y = (white.top + white.bottom) / 2;
  // The column just right of the white bar is dark shadow, the next is background grey again, and
  // the left side is not darkened.
  EXPECT_LT(Pixel(white.right, y).r, 40);
  EXPECT_GT(Pixel(white.right + 1, y).r, 100);
  EXPECT_GE(Pixel(white.left - 1, y).r, 120);
  glClearColor(0, 0, 0, 0);
}

TEST_F(TextTest, MovedTextTakesItsTextureAlong) {
  static_assert(!std::is_copy_constructible_v<Text> && std::is_nothrow_move_constructible_v<Text>);
  Text first(u"Moved", g_fonts.ListFont, 0);
  GLuint texture = first.Texture();
  Text second(std::move(first));
  // The moved-from Text becomes not valid, and the texture name travels with the move.
  EXPECT_FALSE(first.Valid());
  EXPECT_EQ(second.Texture(), texture);
  Text third(u"Replaced", g_fonts.ListFont, 0);
  GLuint replaced = third.Texture();
  third = std::move(second);
  // Move assignment frees the target's old texture and keeps the moved one alive.
  EXPECT_FALSE(glIsTexture(replaced));
  EXPECT_TRUE(glIsTexture(texture));
  EXPECT_EQ(third.String(), u"Moved");
}
