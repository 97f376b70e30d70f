/*
 * Checks the exception types through a MessageBoxLog, which records each box shown as one
 * tab-separated line of title, text and two buttons.
 */
#include <gtest/gtest.h>

#include "support/MessageBoxLog.h"
#include "util/Exceptions.h"


TEST(Exceptions, CExpShowsItsBoxWhenBuiltEvenIfNotThrown) {
  MessageBoxLog log;
  { CExp shown(""); }
  // A CExp shows its box when it is constructed, so the one above, built and destroyed without a
  // throw, still adds a line with empty text.
  CExp message("Id not found");
  EXPECT_EQ(log.Text(),
            "Caught teh exception\t\tOK\tOK\n"
            "Caught teh exception\tId not found\tOK\tOK\n");
}

TEST(Exceptions, DBExpJoinsErrorAndStatement) {
  MessageBoxLog log;
  DBExp e("no such table: x", "select * from x");
  EXPECT_EQ(e.Message(), "no such table: x\nQuery: select * from x");
  // The line break in the message shows in the log as a backslash followed by n.
  EXPECT_EQ(log.Text(), "Caught teh exception\tno such table: x\\nQuery: select * from x\tOK\tOK\n");
}

TEST(Exceptions, WarningIsSilentAndOnlyItsHandlerCatchesIt) {
  MessageBoxLog log;
  int outer = 0;
  try {
    try {
      throw CWarningExp("undecodable");
    } catch (CWarningExp&) {
    }
    try {
      // A CExp is not a CWarningExp, so it passes this handler and reaches catch (...); only the
      // CExp logs a box, and the warning logs none.
      throw CExp("Not int");
    } catch (CWarningExp&) {
      ADD_FAILURE() << "a CExp must pass a CWarningExp handler";
    }
  } catch (...) {
    ++outer;
  }
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(log.Text(), "Caught teh exception\tNot int\tOK\tOK\n");
}
