// The film strip drawn under Xvfb, with coloured quads standing in for the
// pictures: the band's fade, the entries' places and sizes, the one load a
// frame, and pictures whose drawing fails.

#include <stdexcept>

#include "WidgetGlTest.h"
#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "util/Exceptions.h"
#include "widgets/FilmStrip.h"
#include "widgets/TexturedQuad.h"

namespace {

constexpr int Thumb = 40;  // entries 60 pixels apart; the band 124 high
constexpr int CentreY = 100;

struct Drawn {
  int index;
  StripPicture how;
};

class FilmStripGlTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    saved_ = g_runtime;
    g_runtime.ThumbSize = Thumb;
    g_runtime.FilmStripRows = 1;
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override { g_runtime = saved_; }

  // count pictures, ids 100 + i; the drawer records each call, then draws
  // picture `red` as a red quad filling its box and the others blue.
  std::unique_ptr<FilmStrip> Strip(int count, int red, StripPictureDrawer then = nullptr) {
    for (int i = 0; i < count; ++i)
      pictures_.push_back(std::make_unique<Image>(Image::Detached{}, u"/p/picture" + std::u16string(1, u'a' + i) + u".jpg", 0,
                                                  false, false, false, u""));
    auto strip = std::make_unique<FilmStrip>(Width, Height, [this, red, then](Image& picture, const StripPicture& how) {
      const int index = IndexOf(picture);
      drawn_.push_back({index, how});
      if (then) return then(picture, how);
      glDisable(GL_TEXTURE_2D);
      glColor3f(index == red ? 1 : 0, 0, index == red ? 0 : 1);
      DrawTexturedQuad(-how.box / 2.0f, -how.box / 2.0f, how.box, how.box);
      return false;
    });
    for (int i = 0; i < count; ++i) strip->AddItem(100 + i, pictures_[i].get());
    return strip;
  }
  int IndexOf(const Image& picture) const {
    for (size_t i = 0; i < pictures_.size(); ++i)
      if (pictures_[i].get() == &picture) return static_cast<int>(i);
    return -1;
  }
  // Draws one frame with the band centred at (Width / 2, CentreY).
  bool DrawFrame(FilmStrip& strip) {
    drawn_.clear();
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    glTranslatef(Width / 2, CentreY, 0);
    const bool moving = strip.Draw();
    glPopMatrix();
    return moving;
  }
  void Settle(FilmStrip& strip) {
    for (int frame = 0; frame < 200 && DrawFrame(strip); ++frame) {
    }
  }
  // The columns of row y whose red exceeds 200: first and one past the last.
  std::pair<int, int> RedSpan(int y) const {
    std::vector<int> row = RedRow(y);
    int first = -1, last = -1;
    for (int x = 0; x < Width; ++x)
      if (row[x] > 200) {
        if (first < 0) first = x;
        last = x + 1;
      }
    return {first, last};
  }
  static GLint StackDepth() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth;
  }

  std::vector<Drawn> drawn_;

 private:
  RuntimeValues saved_;
  std::vector<std::unique_ptr<Image>> pictures_;
};

}  // namespace

TEST_F(FilmStripGlTest, BandFadesInToHalfDarkAndTheSelectedPictureStandsInTheMiddleAtOneAndAHalf) {
  auto strip = Strip(5, 2);
  strip->Select(102);
  EXPECT_TRUE(DrawFrame(*strip));
  EXPECT_GT(Pixel(5, CentreY).r, 120) << "the first frame's band is all but transparent";
  Settle(*strip);
  EXPECT_FALSE(DrawFrame(*strip));
  // Half black over grey 127; the band is 2.5 x 40 + 24 = 124 high.
  EXPECT_NEAR(Pixel(5, CentreY).r, 64, 2);
  EXPECT_NEAR(Pixel(5, CentreY - 61).r, 64, 2);
  EXPECT_GT(Pixel(5, CentreY - 62 - 8).r, 120);
  const auto span = RedSpan(CentreY);
  EXPECT_NEAR(span.first, Width / 2 - 30, 1);
  EXPECT_NEAR(span.second, Width / 2 + 30, 1);
  EXPECT_GT(Pixel(Width / 2 + 60, CentreY).b, 200) << "the next entry, 60 pixels on";
  EXPECT_EQ(strip->items[2].scale.current, 1.5f);
}

// The frame that meets the change asks for the next one, although nothing
// moved in it yet.
TEST_F(FilmStripGlTest, NewSelectionGrowsFromTheFrameAfterTheChange) {
  auto strip = Strip(5, 2);
  strip->Select(102);
  Settle(*strip);
  strip->Select(103);
  EXPECT_TRUE(DrawFrame(*strip));
  EXPECT_EQ(strip->items[3].scale.current, 1.0f);
  EXPECT_EQ(strip->items[2].scale.current, 1.5f);
  EXPECT_TRUE(DrawFrame(*strip));
  EXPECT_FLOAT_EQ(strip->items[3].scale.current, 1.075f);
  EXPECT_FLOAT_EQ(strip->items[2].scale.current, 1.425f);
  Settle(*strip);
  EXPECT_EQ(strip->items[3].scale.current, 1.5f);
  EXPECT_EQ(strip->items[2].scale.current, 1.0f);
}

TEST_F(FilmStripGlTest, OnlyEntriesNearTheScreenAreDrawnAndOnlyTheFirstChangeMayLoad) {
  // 320 wide: entries within 160 + 41.3 pixels of the centre, three either side.
  auto strip = Strip(20, -1, [](Image&, const StripPicture&) { return true; });
  strip->Select(110);
  DrawFrame(*strip);
  ASSERT_EQ(drawn_.size(), 7u);
  for (size_t i = 0; i < drawn_.size(); ++i) {
    EXPECT_EQ(drawn_[i].index, 7 + static_cast<int>(i));
    EXPECT_EQ(drawn_[i].how.mayLoad, i == 0);
    EXPECT_EQ(drawn_[i].how.highlighted, drawn_[i].index == 10);
    EXPECT_EQ(drawn_[i].how.box, Thumb);
  }
}

TEST_F(FilmStripGlTest, PictureThatFailsIsLeftOutAndTheMatricesStayBalanced) {
  auto strip = Strip(3, 2, [](Image&, const StripPicture&) -> bool { throw CWarningExp("Load failed"); });
  strip->Select(101);
  const GLint depth = StackDepth();
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  EXPECT_NO_THROW(DrawFrame(*strip));
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  EXPECT_EQ(StackDepth(), depth);
  EXPECT_TRUE(std::equal(before, before + 16, after));
  EXPECT_EQ(drawn_.size(), 3u) << "every picture was tried";
}

TEST_F(FilmStripGlTest, OtherFailuresPassThroughWithTheMatricesRestored) {
  auto strip = Strip(3, 2, [](Image&, const StripPicture&) -> bool { throw std::runtime_error("broken"); });
  const GLint depth = StackDepth();
  glPushMatrix();
  glTranslatef(Width / 2, CentreY, 0);
  EXPECT_THROW(strip->Draw(), std::runtime_error);
  glPopMatrix();
  EXPECT_EQ(StackDepth(), depth);
}

TEST_F(FilmStripGlTest, CaptionShowsTheSelectedFileNameBelowTheBand) {
  auto strip = Strip(3, -1);
  strip->Select(101);
  Settle(*strip);
  // The caption's panel starts 8 below the band's gradient-free edge.
  bool text = false;
  for (int y = CentreY + 62 + 8; y < Height; ++y) text |= RedSpan(y).first >= 0;
  EXPECT_TRUE(text);
  EXPECT_EQ(strip->caption.GetText(), u"pictureb.jpg");
}
