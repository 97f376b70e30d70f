// SIGTERM while the real program loads a folder of new pictures: the load
// stops, the program ends by itself with exit code 0, the library stays whole
// and no picture changes. By default a few rounds over a few hundred pictures,
// which only guard against a hang; LUMISTO_QUIT_TEST_FULL=1, run by hand on a
// quiet machine, runs 20 rounds over 1,000 and holds every exit to 2 seconds.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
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

// The sanitizers make the rest of the start-up, which a request that came
// early waits for, and the exit (with its leak check) several times slower.
#ifdef LUMISTO_SANITIZED
constexpr double kExitGoal = 6;
#else
constexpr double kExitGoal = 2;
#endif
// A machine busy with other work takes several times the goal to end the
// program (3.5 seconds seen beside 24 busy processes).
constexpr double kExitHangLimit = 7.5 * kExitGoal;

std::string PictureName(int i) { return "picture_" + std::to_string(10000 + i) + ".jpg"; }

}  // namespace

TEST(QuitDuringLoadTest, SigtermDuringAFolderLoadEndsTheProgramCleanly) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  const bool full = std::getenv("LUMISTO_QUIT_TEST_FULL") != nullptr;
  const int rounds = full ? 20 : 3;
  const int count = full ? 1000 : 300;
  const double exitLimit = full ? kExitGoal : kExitHangLimit;
  TestFolder pictures;
  std::vector<size_t> digests;
  for (int i = 0; i < count; ++i) {
    WriteJpeg(pictures.File(PictureName(i)), JpegFixture(300 + i % 50, 200 + i % 30, 3));
    digests.push_back(std::hash<std::string>()(ReadFileBytes(pictures.File(PictureName(i)))));
  }
  Desktop desktop(640, 480);
  ASSERT_TRUE(desktop.Ready());
  PseudoRandom random(28);

  int interrupted = 0;
  double longest = 0;  // seconds from SIGTERM to the exit
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // A library of its own each round, so that every picture is new to it.
    FreshUserFolders folders;
    ChildProcess program({LUMISTO_PROGRAM, pictures.Path()}, {{"DISPLAY", desktop.Display().c_str()}});
    // The library is made while the main screen is built, SDL running; the
    // folder loads right after. A request that comes before the load must
    // end it as well as one that comes during it.
    const std::string library = folders.LibraryPath();
    for (int wait = 0; wait < 12000 && access(library.c_str(), F_OK) != 0; ++wait) usleep(5000);
    ASSERT_EQ(access(library.c_str(), F_OK), 0) << WhatWasSeen(desktop, &program);
    usleep(static_cast<useconds_t>(random.Next() % 1200) * 1000);
    ASSERT_EQ(kill(program.Pid(), SIGTERM), 0);
    const auto killed = std::chrono::steady_clock::now();
    EXPECT_TRUE(EndsWithCodeZero(desktop, program, exitLimit));
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count());

    DBInterface db;
    db.OpenFile(Utf8ToUtf16(library));
    DBTable check = db.QueryTable("pragma integrity_check");
    ASSERT_EQ(check.Rows(), 1);
    EXPECT_EQ(check.Text(0, 0), u"ok");
    interrupted += db.QueryInt("select count(*) from link_file_path") < count;
  }
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(std::hash<std::string>()(ReadFileBytes(pictures.File(PictureName(i)))), digests[i]) << PictureName(i);
  std::cout << interrupted << " of " << rounds << " rounds stopped a load of " << count
            << " pictures; the longest exit took " << static_cast<int>(longest * 1000) << " ms\n";
}
