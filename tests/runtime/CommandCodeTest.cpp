/*
 * Checks that command codes keep fixed numbers and that PushCommand posts them as SDL user events
 * in the order they were pushed.
 */
#include "runtime/CommandCode.h"

#include <SDL.h>

#include "support/GlTest.h"

TEST(CommandCodeTest, CodesKeepTheirNumbers) {
  const struct {
    CommandCode code;
    int number;
  } cases[] = {
      {CommandOpen, 0},          {CommandNewView, 6},        {CommandSortByPath, 8},
      {CommandSortByColor, 16},  {CommandFind, 17},          {CommandDeepFind, 24},
      {CommandSortByRelation, 28}, {CommandMakeFavorite, 30}, {CommandParent, 33},
      {CommandEditIptc, 34},
  };
  // The numbers are compared as ints, so renumbering any of these enumerators fails the test.
  for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.code), c.number);
}

// PushCommand needs SDL's event queue, which the video start-up brings.
using PushCommandTest = GlTest;

TEST_F(PushCommandTest, PostsUserEventsWithTheCodeInQueueOrder) {
  SDL_Event event;
  // Drains events already queued, so only the pushed commands are looked for.
  while (SDL_PollEvent(&event)) {
  }
  PushCommand(CommandEditIptc);
  PushCommand(CommandOpen);
  // 34 is CommandEditIptc and 0 is CommandOpen, matching the order of the pushes.
  for (int expected : {34, 0}) {
    SDL_Event pushed = {};
    int found = 0;
    // Skips any event that is not a user event; found becomes 0 when the queue runs out.
    while ((found = SDL_PollEvent(&pushed)) && pushed.type != SDL_USEREVENT) {
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(pushed.type, 24);
    // The command number travels in the event's user.code.
    EXPECT_EQ(pushed.user.code, expected);
  }
}
