#include "runtime/LoadTrace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"

namespace {

// The events of the trace file, one word each, in order.
std::string Events(const std::string& path) {
  std::istringstream lines(ReadFileBytes(path));
  std::string events, word, seconds;
  while (lines >> word >> seconds) {
    EXPECT_GT(std::stod(seconds), 1e9) << word;
    events += (events.empty() ? "" : " ") + word;
  }
  return events;
}

}  // namespace

// Frames before the load ends, frames that draw nothing, and frames after
// every picture showed write nothing; each load gets one "first" and one
// "all".
TEST(LoadTraceTest, EachLoadWritesItsFirstAndLastFrameOnce) {
  TestFolder folder;
  const std::string path = folder.File("trace");
  ScopedEnvironmentVariable trace("LUMISTO_TRACE_LOAD", path.c_str());
  ASSERT_TRUE(LoadTraceOn());
  TraceFrameDrawn(3, 3, 3);
  TraceFolderStart();
  TraceFrameDrawn(3, 3, 3);
  TraceFolderLoaded();
  TraceFrameDrawn(0, 0, 3);
  TraceFrameDrawn(1, 0, 3);
  TraceFrameDrawn(2, 1, 3);
  TraceFrameDrawn(3, 3, 3);
  TraceFrameDrawn(3, 3, 3);
  TraceFolderStart();
  TraceFolderLoaded();
  TraceFrameDrawn(2, 2, 2);
  EXPECT_EQ(Events(path), "start loaded first all start loaded first all");
}

TEST(LoadTraceTest, NothingIsWrittenWithoutTheVariable) {
  TestFolder folder;
  ScopedEnvironmentVariable trace("LUMISTO_TRACE_LOAD", nullptr);
  EXPECT_FALSE(LoadTraceOn());
  TraceFolderStart();
  TraceFolderLoaded();
  TraceFrameDrawn(1, 1, 1);
  ScopedEnvironmentVariable later("LUMISTO_TRACE_LOAD", folder.File("trace").c_str());
  TraceFrameDrawn(1, 1, 1);
  EXPECT_EQ(ReadFileBytes(folder.File("trace")), "");
}
