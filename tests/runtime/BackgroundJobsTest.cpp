/*
 * Checks that background jobs start idle: the mutex exists, and there are no jobs and no threads.
 */
#include "runtime/BackgroundJobs.h"

#include <gtest/gtest.h>

#include "runtime/ShellGlobals.h"

TEST(BackgroundJobsTest, NoJobsAndNoThreadsEverRun) {
  ASSERT_NE(g_backgroundMutex, nullptr);
  EXPECT_EQ(GetBackgroundJobCount(), 0);
  EXPECT_TRUE(g_backgroundThreads.empty());
}
