// The main screens the Browser fixture makes in a real window (needs an X
// display): one window for the whole process, resized by every main screen.

#include "support/BrowserFixture.h"

namespace {

constexpr int W = 1024, H = 768;

class BrowserFixtureTest : public BrowserFixture {
 protected:
  BrowserFixtureTest() : BrowserFixture(W, H) {}
};

}  // namespace

// A smaller main screen before, which showed a frame and drew one more, leaves
// its size to none of the frames of the next.
TEST_F(BrowserFixtureTest, AMainScreenDrawsItsWholeWindowAfterASmallerOne) {
  {
    Browser smaller(320, 240);
    ASSERT_FALSE(smaller.Failed());
    smaller.Render(true, true, true);
    smaller.Render(true, true, false);
  }
  Start();
  browser_->Render(true, true, false);
  EXPECT_TRUE(Near(PixelAt(W / 2, H / 2), GradientAt(H / 2))) << Describe(PixelAt(W / 2, H / 2));
  EXPECT_TRUE(Near(PixelAt(W - 20, 20), GradientAt(20))) << Describe(PixelAt(W - 20, 20));
}
