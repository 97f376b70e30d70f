#pragma once
// A clock the test sets by hand.

#include "database/DBInterface.h"

struct FakeClock {
  int now = 1300000000;
  unsigned ticks = 0;

  void Install(DBInterface& db) {
    db.SetClock(DBClock{[this] { return now; }, [this] { return ticks; }});
  }
};
