#include <sqlite3.h>

#include <stdexcept>

#include "LibraryFixture.h"
#include "database/Transaction.h"
#include "util/Exceptions.h"

namespace {

int Tags(DBInterface& db) { return db.QueryInt("select count(*) from tag"); }

bool InTransaction(DBInterface& db) { return sqlite3_get_autocommit(db.Connection()) == 0; }

}  // namespace

TEST_F(LibraryTest, CommittedScopeKeepsItsChanges) {
  {
    Transaction transaction(db);
    EXPECT_TRUE(InTransaction(db));
    db.Exec("insert into tag (name) values ('kept')");
    transaction.Commit();
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 1);
}

TEST_F(LibraryTest, ExceptionInsideAScopeRollsBackAndTheNextBeginWorks) {
  try {
    Transaction transaction(db);
    db.Exec("insert into tag (name) values ('lost')");
    db.Exec("insert into missing values (1)");
    transaction.Commit();
  } catch (DBExp&) {
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 0);
  Transaction next(db);
  db.Exec("insert into tag (name) values ('next')");
  next.Commit();
  EXPECT_EQ(Tags(db), 1);
}

TEST_F(LibraryTest, ScopeLeftWithoutCommitRollsBackSilently) {
  {
    Transaction transaction(db);
    db.Exec("insert into tag (name) values ('lost')");
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 0);
  EXPECT_TRUE(boxes.Texts().empty());
}

// A joined scope neither commits nor rolls back: the owner decides for both.
TEST_F(LibraryTest, InnerScopeJoinsTheOpenTransaction) {
  {
    Transaction outer(db);
    db.Exec("insert into tag (name) values ('outer')");
    try {
      Transaction inner(db);
      db.Exec("insert into tag (name) values ('inner')");
      throw std::runtime_error("leave the inner scope");
    } catch (std::runtime_error&) {
    }
    EXPECT_TRUE(InTransaction(db));
    {
      Transaction inner(db);
      inner.Commit();
    }
    EXPECT_TRUE(InTransaction(db));
    outer.Commit();
  }
  EXPECT_EQ(Tags(db), 2);
}

// SQLite may end a transaction itself; the commit must not then fail with
// "no transaction is active".
TEST_F(LibraryTest, CommitAfterSQLiteEndedTheTransactionDoesNothing) {
  Transaction transaction(db);
  db.Exec("insert into tag (name) values ('gone')");
  sqlite3_exec(db.Connection(), "rollback", nullptr, nullptr, nullptr);
  transaction.Commit();
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Tags(db), 0);
}

TEST_F(LibraryTest, FailedCommitRollsBackWhenTheScopeEnds) {
  db.Exec("create table child (parent int references tag(id) deferrable initially deferred)");
  db.Exec("pragma foreign_keys=on");
  try {
    Transaction transaction(db);
    db.Exec("insert into tag (name) values ('lost')");
    db.Exec("insert into child values (999)");
    transaction.Commit();
    ADD_FAILURE() << "the commit should fail on the deferred constraint";
  } catch (DBExp&) {
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 0);
}
