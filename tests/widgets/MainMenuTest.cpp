#include "widgets/MainMenu.h"

#include <SDL.h>

#include "WidgetGlTest.h"
#include "runtime/CommandCode.h"
#include "runtime/RuntimeValues.h"

namespace {

// The icon size the menus below are laid out with; restored afterwards.
class IconSize {
 public:
  explicit IconSize(int size) : saved_(g_runtime.ToolbarIconSize) { g_runtime.ToolbarIconSize = size; }
  ~IconSize() { g_runtime.ToolbarIconSize = saved_; }

 private:
  int saved_;
};

struct Place {
  float x, width;
};

std::vector<Place> Places(const MainMenu& menu) {
  std::vector<Place> places;
  for (const MainMenuEntry& entry : menu.Entries()) places.push_back({entry.x, entry.width});
  return places;
}

bool operator==(const Place& a, const Place& b) { return a.x == b.x && a.width == b.width; }
std::ostream& operator<<(std::ostream& out, const Place& p) { return out << "{" << p.x << ", " << p.width << "}"; }

// From the left end an icon, a separator and a disabled icon, and one icon at
// the right end, on a bar at (8, 8) that is 64 high; icons 48 square.
MainMenu MixedMenu(float width) {
  MainMenu menu(8, 8, width, 64);
  menu.AddEntry(u"Back", CommandBack, AlignLeft, 0, 0);
  menu.AddSeparator(AlignLeft);
  menu.AddEntry(u"Parent", CommandParent, AlignLeft, EntryDisabled, 0);
  menu.AddEntry(u"Find", CommandFind, AlignRight, 0, 0);
  return menu;
}

}  // namespace

TEST(MainMenuLayout, LeftEntriesFollowEachOtherAndRightEntriesGrowLeftward) {
  IconSize size(48);
  MainMenu menu(8, 8, 1000, 64);
  menu.AddEntry(u"Back", CommandBack, AlignLeft, 0, 0);
  menu.AddEntry(u"Forward", CommandForward, AlignLeft, 0, 0);
  menu.AddEntry(u"Open", CommandOpen, AlignLeft, 0, 0);
  menu.AddSeparator(AlignLeft);
  menu.AddEntry(u"Find", CommandFind, AlignRight, 0, 0);
  menu.AddSeparator(AlignRight);
  menu.AddEntry(u"Parent", CommandParent, AlignLeft, EntryDisabled, 0);
  menu.AddEntry(u"History", CommandHistory, AlignRight, 0, 0);
  EXPECT_EQ(Places(menu), (std::vector<Place>{
                              {0, 48}, {48, 48}, {96, 48}, {144, 8},  // left, then a separator
                              {952, 48}, {944, 8},                    // right end of the bar
                              {152, 48},                              // after the separator
                              {896, 48},
                          }));
  for (const MainMenuEntry& entry : menu.Entries()) {
    EXPECT_EQ(entry.y, 0);
    EXPECT_EQ(entry.height, 48);  // separators too
  }
  EXPECT_EQ(menu.Entries()[3].flags, EntryDisabled | EntrySeparator);
  EXPECT_EQ(menu.NextEntryPosition(AlignLeft), 200);
  EXPECT_EQ(menu.NextEntryPosition(AlignRight), 896);
}

TEST(MainMenuLayout, EmptyBarStartsAtItsEndsAndIconsTakeTheIconSize) {
  IconSize size(32);
  MainMenu menu(10.9f, 5.5f, 640.7f, 48.2f);
  EXPECT_EQ(menu.NextEntryPosition(AlignLeft), 0);
  EXPECT_EQ(menu.NextEntryPosition(AlignRight), 640);  // the width, cut to a whole number
  menu.AddEntry(u"a", 1, AlignRight, 0, 0);
  menu.AddEntry(u"b", 2, AlignLeft, 0, 0);
  EXPECT_EQ(Places(menu), (std::vector<Place>{{608, 32}, {0, 32}}));
}

TEST(MainMenuHit, EntriesIncludeTheirLeftAndTopEdgesOnly) {
  IconSize size(48);
  MainMenu menu = MixedMenu(1000);
  // Window points: the bar's corner is (8, 8).
  const struct {
    float x, y;
    const char16_t* label;
    int hovered;
  } cases[] = {
      {8, 8, u"Back", 0},        {55.9f, 55.9f, u"Back", 0},
      {56, 8, u"", 1},           // the separator's left edge: hovered, no label
      {63.9f, 30, u"", 1},       {64, 30, u"Parent", 2},  // disabled icons are found too
      {111.9f, 8, u"Parent", 2}, {112, 8, u"", -1},
      {30, 56, u"", -1},         // the icons' bottom edge
      {30, 7.9f, u"", -1},       {7.9f, 30, u"", -1},
      {960, 20, u"Find", 3},     {1007.9f, 20, u"Find", 3},
      {1008, 20, u"", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menu.EntryLabelAt(c.x, c.y), c.label) << c.x << "," << c.y;
    EXPECT_EQ(menu.Hovered(), c.hovered) << c.x << "," << c.y;
  }
}

TEST(MainMenuHit, TheBarIsHalfOpenToo) {
  MainMenu menu(8, 8, 100, 50);
  const struct {
    float x, y;
    bool inside;
  } cases[] = {
      {8, 8, true}, {107.9f, 57.9f, true}, {108, 30, false}, {30, 58, false}, {7.9f, 30, false}, {30, 7.9f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(menu.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

namespace {

class MainMenuTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
  }
  void TearDown() override {
    if (icon_) glDeleteTextures(1, &icon_);
  }

  // The user-event codes waiting in SDL's queue, taken out of it.
  static std::vector<int> PostedCommands() {
    std::vector<int> codes;
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_USEREVENT) codes.push_back(event.user.code);
    return codes;
  }

  // An opaque icon of one colour.
  GLuint SolidIcon(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    glGenTextures(1, &icon_);
    glBindTexture(GL_TEXTURE_2D, icon_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return icon_;
  }

  // Draws until the fade has settled; the number of draws that still moved.
  static int Settle(MainMenu& menu) {
    int moving = 0;
    while (menu.Draw()) {
      if (++moving > 1000) break;
    }
    return moving;
  }

  GLuint icon_ = 0;
};

}  // namespace

TEST_F(MainMenuTest, ClickSendsTheCommandOfAnEnabledIconOnly) {
  IconSize size(48);
  MainMenu menu = MixedMenu(300);
  const struct {
    float x, y;
    bool hit;
    std::vector<int> posted;
  } cases[] = {
      {20, 20, true, {CommandBack}},
      {300, 55.9f, true, {CommandFind}},
      {60, 20, false, {}},   // separator
      {80, 20, false, {}},   // disabled icon
      {200, 20, false, {}},  // bar, no entry
      {4, 20, false, {}},    // off the bar
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menu.Click(c.x, c.y), c.hit) << c.x;
    EXPECT_EQ(PostedCommands(), c.posted) << c.x;
  }
}

TEST_F(MainMenuTest, ClickOutsideTheBarSendsNothingWhereAnEntryReachesBeyondIt) {
  IconSize size(48);
  MainMenu menu(8, 8, 300, 20);  // lower than its icons
  menu.AddEntry(u"Rotate", CommandRotateLeft, AlignLeft, 0, 0);
  EXPECT_EQ(menu.EntryLabelAt(20, 40), u"Rotate");
  EXPECT_FALSE(menu.Click(20, 40));
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_TRUE(menu.Click(20, 27));
  EXPECT_EQ(PostedCommands(), std::vector<int>{CommandRotateLeft});
}

TEST_F(MainMenuTest, ClosedMenuDrawsNothing) {
  MainMenu menu(8, 8, 300, 0);
  menu.AddEntry(u"Rotate", CommandRotateLeft, AlignLeft, 0, SolidIcon(255, 255, 255, 255));
  EXPECT_TRUE(menu.Closed());
  EXPECT_FALSE(menu.Draw());
  EXPECT_EQ(LitBounds(0).right, 0);
}

TEST_F(MainMenuTest, FadeMovesFor45FramesThenSnapsToOne) {
  MainMenu menu(8, 8, 300, 64);
  EXPECT_EQ(menu.Fade(), 0);
  EXPECT_EQ(Settle(menu), 45);
  EXPECT_EQ(menu.Fade(), 1);
  EXPECT_FALSE(menu.Draw());
}

TEST_F(MainMenuTest, PanelSlidesDownFromAboveTheWindow) {
  MainMenu menu(8, 8, 300, 64);
  menu.Draw();  // drawn at fade 0: wholly above the window
  EXPECT_EQ(LitBounds(0).right, 0);

  // Fade 0.15 after the first frame: the panel's bottom edge shows at
  // 64 * (2 * 0.15 - 1) - 8 + 72 = 19.2.
  glClear(GL_COLOR_BUFFER_BIT);
  menu.Draw();
  Bounds early = LitBounds(40);
  EXPECT_EQ(early.top, 0);
  EXPECT_NEAR(early.bottom, 19, 1);
  EXPECT_EQ(early.left, 0);
  EXPECT_EQ(early.right, 316);

  // At rest: from 8 above the window's top to 8 below the bar's top plus its
  // height (x - 8 to x + width + 8 across).
  Settle(menu);
  glClear(GL_COLOR_BUFFER_BIT);
  menu.Draw();
  Bounds rest = LitBounds(40);
  EXPECT_EQ(rest.top, 0);
  EXPECT_EQ(rest.bottom, 64);
  EXPECT_EQ(rest.left, 0);
  EXPECT_EQ(rest.right, 316);
  EXPECT_NEAR(Pixel(150, 0).r, 128, 2);  // white at alpha 0.5 over black
}

TEST_F(MainMenuTest, IconsFadeInAndDisabledOnesShowAQuarter) {
  IconSize size(48);
  MainMenu menu(100, 8, 200, 64);
  const GLuint red = SolidIcon(255, 0, 0, 255);
  menu.AddEntry(u"On", 1, AlignLeft, 0, red);
  menu.AddEntry(u"Off", 2, AlignLeft, EntryDisabled, red);
  menu.Draw();
  EXPECT_EQ(Pixel(124, 30).g, Pixel(220, 30).g);  // at fade 0 the icons are transparent
  Settle(menu);
  glClear(GL_COLOR_BUFFER_BIT);
  menu.Draw();
  for (int y : {9, 30, 55}) {
    const Rgba8 enabled = Pixel(124, y), disabled = Pixel(172, y), panel = Pixel(220, y);
    EXPECT_GT(panel.g, 60) << y;
    EXPECT_EQ(enabled.r, 255) << y;
    EXPECT_EQ(enabled.g, 0) << y;
    EXPECT_NEAR(disabled.r, 0.25 * 255 + 0.75 * panel.r, 2) << y;
    EXPECT_NEAR(disabled.g, 0.75 * panel.g, 2) << y;
  }
}

TEST_F(MainMenuTest, HoveredEnabledIconGlowsFadingDownward) {
  IconSize size(48);
  MainMenu menu(100, 8, 200, 64);
  const GLuint clear = SolidIcon(0, 0, 0, 0);  // an icon that shows nothing
  menu.AddEntry(u"On", 1, AlignLeft, 0, clear);
  menu.AddEntry(u"Off", 2, AlignLeft, EntryDisabled, clear);
  menu.AddSeparator(AlignLeft);
  Settle(menu);
  auto drawHovering = [&](float x) {
    glClear(GL_COLOR_BUFFER_BIT);
    menu.EntryLabelAt(x, 30);
    menu.Draw();
  };
  drawHovering(0);
  const int panelTop = Pixel(124, 8).r, panelBottom = Pixel(124, 55).r;
  drawHovering(124);
  EXPECT_EQ(menu.Hovered(), 0);
  EXPECT_GT(Pixel(124, 8).r, 250);  // white at the top
  EXPECT_GT(Pixel(124, 32).r, panelTop + 40);
  EXPECT_NEAR(Pixel(124, 55).r, panelBottom, 8);  // nearly gone at the bottom
  EXPECT_EQ(Pixel(172, 8).r, panelTop);          // only the hovered icon
  for (float x : {172.f, 198.f}) {                  // a disabled icon or a separator: no glow
    drawHovering(x);
    EXPECT_GE(menu.Hovered(), 1);
    EXPECT_EQ(Pixel(static_cast<int>(x), 8).r, panelTop) << x;
  }
}
