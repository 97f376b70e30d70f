#include "runtime/RedrawFlags.h"

#include <gtest/gtest.h>

// One test, because the registration lasts for the rest of the process.
TEST(RedrawFlagsTest, RequestsOrIntoTheRegisteredWordOnlyOnceOneIsRegistered) {
  RequestRedraw(RedrawFrame);  // nothing registered yet: no effect, no crash

  int word = RedrawRelaxLayout;
  SetMainBrowser(&word);
  RequestRedraw(RedrawRestartBlink);
  EXPECT_EQ(word, RedrawRelaxLayout | RedrawRestartBlink);
  RequestRedraw(RedrawFrame | RedrawRestartBlink);
  EXPECT_EQ(word, 7);
  RequestRedraw(0);
  EXPECT_EQ(word, 7);
}
