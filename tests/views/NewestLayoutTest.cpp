// A folder arranged, left, opened again and arranged anew: whichever way the
// views were stepped through, the library keeps the arrangement made last.

#include <algorithm>
#include <functional>
#include <tuple>

#include "FileCommandsFixture.h"

namespace {

using Layout = std::vector<std::tuple<std::string, float, float>>;

class NewestLayoutTest : public FileCommandsFixture {
 protected:
  // Each picture's place relative to the view's top left corner, as the
  // library stores it.
  Layout Arrangement() const {
    float minX = 1e30f, minY = 1e30f;
    for (const Image* image : browser_->images) {
      minX = std::min(minX, image->position.x);
      minY = std::min(minY, image->position.y);
    }
    Layout layout;
    for (const Image* image : browser_->images)
      layout.emplace_back(Utf16ToUtf8(image->FileName()), image->position.x - minX, image->position.y - minY);
    std::sort(layout.begin(), layout.end());
    return layout;
  }
  void Open(const std::string& relative) {
    Command(SDLK_g, kCtrlShift, folder_.File(relative));
    ASSERT_EQ(Title(), folder_.File(relative));
  }
};

}  // namespace

TEST_F(NewestLayoutTest, TheArrangementMadeLastIsKeptAtExit) {
  const struct {
    const char* how;
    std::function<void()> between;  // after p's first arrangement and n's opening
    std::function<void()> last;     // after p's second arrangement, before the exit
  } ways[] = {
      {"opened again", [] {}, [] {}},
      {"Back and Forward between", [&] { BackAndForward("p", "n"); }, [] {}},
      {"quit with it on the forward stack", [] {},
       [&] {
         Press(SDLK_LEFT, KMOD_LALT);
         ASSERT_EQ(Title(), folder_.File("n"));
         ASSERT_EQ(browser_->forwardStack.size(), 1u);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    StartAfresh({"n", "p"});
    Jpeg("n/n1.jpg", 40);
    int width = 44;
    for (const char* name : {"p/a.jpg", "p/b.jpg", "p/c.jpg", "p/d.jpg", "p/e.jpg"}) Jpeg(name, width += 4);

    Open("p");
    // A drag would leave b at the top right, away from the others.
    Shown("b.jpg")->position = {5000, -3000};
    browser_->canvas.layoutChanged = true;
    const Layout first = Arrangement();
    Open("n");
    way.between();
    Open("p");
    ASSERT_EQ(Arrangement(), first);
    Press(SDLK_o, KMOD_LCTRL);
    const Layout last = Arrangement();
    ASSERT_NE(last, first);
    way.last();

    Restart();
    Open("p");
    EXPECT_EQ(Arrangement(), last);
  }
}
