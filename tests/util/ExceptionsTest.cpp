#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestFolder.h"
#include "util/Exceptions.h"

namespace {

// Points the box log at a file of the test's own and returns what it holds.
class BoxLog {
 public:
  BoxLog() { setenv("LUMISTO_MESSAGE_BOX_LOG", folder_.File("boxes.log").c_str(), 1); }
  ~BoxLog() { unsetenv("LUMISTO_MESSAGE_BOX_LOG"); }
  std::string Text() const { return ReadFileBytes(folder_.File("boxes.log")); }

 private:
  TestFolder folder_;
};

}  // namespace

TEST(Exceptions, CExpShowsItsBoxWhenBuiltEvenIfNotThrown) {
  BoxLog log;
  { CExp shown(""); }
  CExp message("Id not found");
  EXPECT_EQ(log.Text(),
            "Caught teh exception\t\tOK\tOK\n"
            "Caught teh exception\tId not found\tOK\tOK\n");
}

TEST(Exceptions, DBExpJoinsErrorAndStatement) {
  BoxLog log;
  DBExp e("no such table: x", "select * from x");
  EXPECT_EQ(e.Message(), "no such table: x\nQuery: select * from x");
  EXPECT_EQ(log.Text(), "Caught teh exception\tno such table: x\\nQuery: select * from x\tOK\tOK\n");
}

TEST(Exceptions, WarningIsSilentAndOnlyItsHandlerCatchesIt) {
  BoxLog log;
  int outer = 0;
  try {
    try {
      throw CWarningExp("undecodable");
    } catch (CWarningExp&) {
    }
    try {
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
