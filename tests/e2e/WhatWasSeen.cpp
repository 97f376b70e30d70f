/*
 * Builds the diagnostics that end-to-end test failures print. WhatWasSeen names the window holding
 * keyboard focus, saves a screenshot to a new file under e2e-failures beside the test executable,
 * and appends the program's error output. EndsWithCodeZero polls until the program exits or the
 * deadline passes, and attaches that report when the program outlives the deadline or exits with a
 * non-zero code.
 */
#include "WhatWasSeen.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

// Drops trailing newlines and carriage returns, so that a window id from xdotool can be passed on
// as an argument.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// A new file each time, named after the test: a test may fail several waits.
std::string ScreenshotPath() {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "e2e-failures";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
  // Counts up until a name is unused: when a test has already written -1 and -2, its third failed
  // wait writes -3.png.
  for (int n = 1;; ++n) {
    const std::filesystem::path path = folder / (name + "-" + std::to_string(n) + ".png");
    if (!std::filesystem::exists(path)) return path.string();
  }
}

}  // namespace

std::string WhatWasSeen(const Desktop& desktop, const ChildProcess* program) {
  // With no focused window the name query is skipped and the report says "(none)".
  const std::string focused = Trimmed(desktop.Xdotool({"getwindowfocus", "-f"}));
  const std::string name = focused.empty() ? "" : Trimmed(desktop.Xdotool({"getwindowname", focused}));
  const std::string screenshot = ScreenshotPath();
  desktop.Capture(screenshot);
  std::string seen = "\nOn display " + desktop.Display() + " the keyboard went to window " +
                     (focused.empty() ? "(none)" : focused) + ", named \"" + name + "\".\nScreenshot: " + screenshot;
  if (program) {
    const std::string errors = program->Errors();
    seen += errors.empty() ? "\nThe program wrote no errors." : "\nThe program's errors:\n" + errors;
  }
  return seen;
}

::testing::AssertionResult EndsWithCodeZero(const Desktop& desktop, ChildProcess& program, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (program.Running() && std::chrono::steady_clock::now() < deadline) usleep(20 * 1000);
  if (program.Running()) {
    const std::string seen = WhatWasSeen(desktop, &program);
    program.Wait(0);
    return ::testing::AssertionFailure() << "the program still ran after " << seconds << " s" << seen;
  }
  const int code = program.Wait(0);
  if (code == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the program ended with code " << code << " (-1: a signal)"
                                       << WhatWasSeen(desktop, &program);
}
