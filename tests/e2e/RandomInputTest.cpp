// Random keys, clicks, drags and wheel turns sent to the real program on a
// folder of pictures, as a restless user would, leaving out only the
// gestures that end it (Escape, Ctrl+Q, Alt+F4, the top-left corner). The
// program must survive them all and still answer, and its library must stay
// whole. LUMISTO_RANDOM_EVENTS sets how many events are sent (default 300)
// and LUMISTO_RANDOM_SEED the seed (default 1), for longer runs by hand.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FreshStart.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/PictureFixtures.h"
#include "support/TestFolder.h"
#include "util/PseudoRandom.h"
#include "util/TextConversion.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

const char* const kKeys[] = {
    "Left",   "Right",  "Up",     "Down",   "space",  "plus",   "minus",   "KP_Add",  "KP_Subtract",
    "Return", "KP_Enter", "BackSpace", "Delete", "Home", "End", "Prior",  "Next",    "Tab",     "a",
    "b",      "e",      "j",      "p",      "1",      "comma",  "ctrl+a", "ctrl+d",  "ctrl+i",  "ctrl+o",
    "ctrl+s", "ctrl+shift+s", "ctrl+n", "ctrl+b", "alt+Left", "alt+Right", "ctrl+f", "ctrl+t", "ctrl+e",
    "ctrl+c", "ctrl+v", "ctrl+r", "ctrl+l", "ctrl+alt+o", "shift+Left", "y", "n",
};

// One random event as xdotool commands; never a press on the top-left pixel.
std::vector<std::string> RandomEvent(PseudoRandom& random) {
  auto x = [&] { return std::to_string(1 + random.Next() % (kWidth - 1)); };
  auto y = [&] { return std::to_string(1 + random.Next() % (kHeight - 1)); };
  switch (random.Next() % 6) {
    case 0: return {"key", kKeys[random.Next() % (sizeof kKeys / sizeof *kKeys)]};
    case 1: return {"mousemove", x(), y(), "click", std::to_string(1 + random.Next() % 3)};
    case 2: {
      const std::string button = std::to_string(1 + random.Next() % 3);
      return {"mousemove", x(), y(), "mousedown", button, "mousemove", x(), y(), "mouseup", button};
    }
    case 3: return {"mousemove", x(), y(), "click", std::to_string(4 + random.Next() % 2)};
    case 4: return {"mousemove", x(), y(), "click", "--repeat", "2", "--delay", "30", "1"};
    default: return {"mousemove", x(), y()};
  }
}

}  // namespace

TEST(RandomInputTest, TheProgramSurvivesARestlessUserAndKeepsItsLibraryWhole) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const int events = EnvironmentNumber("LUMISTO_RANDOM_EVENTS", 300);
  PseudoRandom random(static_cast<uint32_t>(EnvironmentNumber("LUMISTO_RANDOM_SEED", 1)));
  FreshStart start;
  const std::string& pictures = start.pictures;
  ASSERT_EQ(mkdir((pictures + "/inner").c_str(), 0755), 0);
  for (int i = 0; i < 200; ++i) {
    JpegFixture fixture(48 + i % 40, 36 + i % 30, 3);
    fixture.color = {static_cast<unsigned char>(i * 7), static_cast<unsigned char>(i * 13), 120};
    WriteJpeg(pictures + "/p" + std::to_string(i) + ".jpg", fixture);
  }

  Desktop desktop(kWidth, kHeight);
  ASSERT_TRUE(desktop.Ready());
  ChildProcess program({LUMISTO_PROGRAM, pictures}, {{"DISPLAY", desktop.Display().c_str()}});
  const std::string window = desktop.FocusWindow("Lumisto", 2 * kHangLimitSeconds);
  ASSERT_FALSE(window.empty()) << WhatWasSeen(desktop, &program);
  // A few events a call keep xdotool's start-up from dominating the run.
  for (int sent = 0; sent < events && program.Running();) {
    std::vector<std::string> batch;
    for (int i = 0; i < 10 && sent < events; ++i, ++sent) {
      const std::vector<std::string> event = RandomEvent(random);
      batch.insert(batch.end(), event.begin(), event.end());
      batch.insert(batch.end(), {"sleep", "0.02"});
    }
    desktop.Xdotool(batch);
  }
  ASSERT_TRUE(program.Running()) << "the program ended during the events" << WhatWasSeen(desktop, &program);

  // Still answering: Escape closes whatever is open, one thing a press, and
  // with nothing left open ends the program.
  for (int i = 0; i < 8 && program.Running(); ++i) {
    desktop.Xdotool({"key", "Escape"});
    usleep(500000);
  }
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));

  DBInterface library;
  library.OpenFile(Utf8ToUtf16(start.folders.LibraryPath()));
  DBTable check = library.QueryTable("pragma integrity_check");
  ASSERT_EQ(check.Rows(), 1);
  EXPECT_EQ(check.Text(0, 0), u"ok");
}
