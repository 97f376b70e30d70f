// The end-to-end tests run side by side, each on an X server of its own: a
// test that found itself on another's server would send its keys to the other
// test's program and read the other's screen.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/Desktop.h"

TEST(DesktopTest, DesktopsStartedAtOnceGetAServerEach) {
  constexpr size_t kCount = 8;
  std::vector<std::unique_ptr<Desktop>> desktops(kCount);
  std::vector<std::thread> starts;
  for (auto& desktop : desktops) starts.emplace_back([&desktop] { desktop = std::make_unique<Desktop>(320, 240); });
  for (std::thread& start : starts) start.join();
  std::set<std::string> displays;
  for (const auto& desktop : desktops) {
    ASSERT_TRUE(desktop->Ready());
    displays.insert(desktop->Display());
    EXPECT_EQ(desktop->Capture().width, 320) << desktop->Display() << " is not a server of this test's";
  }
  EXPECT_EQ(displays.size(), kCount);
}
