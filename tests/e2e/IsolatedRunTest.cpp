// Every test program runs through tests/isolated.sh, which gives it an X
// server of its own: windows of other programs on a shared server (another
// test's, or the desktop of whoever runs the tests) would send its windows
// crossing, focus and motion events at any moment, and take its keys.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Desktop.h"

TEST(IsolatedRunTest, ProgramsStartedAtOnceGetAServerEachAndNotTheCallers) {
  Desktop caller(320, 240);
  ASSERT_TRUE(caller.Ready());
  constexpr size_t kCount = 4;
  std::vector<std::unique_ptr<ChildProcess>> runs;
  for (size_t i = 0; i < kCount; ++i)
    runs.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{LUMISTO_ISOLATE, "sh", "-c", "echo \"$DISPLAY\"; xdotool getdisplaygeometry"},
        EnvironmentChanges{{"DISPLAY", caller.Display().c_str()}}));
  std::set<std::string> displays;
  for (const auto& run : runs) {
    ASSERT_EQ(run->Wait(30), 0) << run->Errors();
    std::istringstream output(run->Output());
    std::string display, width, height;
    output >> display >> width >> height;
    EXPECT_NE(display, caller.Display());
    // The caller's screen is 320x240; a test's own is larger.
    EXPECT_EQ(width + "x" + height, "1280x1024") << display << " is not a server of the run's own";
    displays.insert(display);
  }
  EXPECT_EQ(displays.size(), kCount);
}
