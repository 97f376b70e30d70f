/*
 * Checks the Transaction scope object against the fixture's SQLite connection. A committed scope
 * keeps its rows, while a scope left by an exception or without Commit rolls back and leaves
 * autocommit on. A nested scope joins the open transaction and leaves the outer scope to decide.
 * Commit does nothing once SQLite has itself ended the transaction, and a failed commit still
 * rolls back. The last test forks a process holding the library's write lock to show that a write
 * waits for it instead of failing.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "LibraryFixture.h"
#include "database/Transaction.h"
#include "util/Exceptions.h"

namespace {

int Tags(DBInterface& db) { return db.QueryInt("select count(*) from tag"); }

// sqlite3_get_autocommit returns zero only while a BEGIN is in effect, so this reports whether a
// transaction is open.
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
    // The table does not exist, so this throws DBExp, and the destructor runs with Commit skipped
    // and the transaction still open.
    db.Exec("insert into missing values (1)");
    transaction.Commit();
  } catch (DBExp&) {
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 0);
  // Beginning again shows the rollback returned the connection to autocommit.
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
  // No text was recorded in boxes, so the rollback happened without a message.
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
    // Leaving the inner scope by an exception ended nothing: the outer transaction is still open.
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
  // This rolls back through the raw handle, behind the Transaction's back, so the later Commit
  // finds no transaction open.
  sqlite3_exec(db.Connection(), "rollback", nullptr, nullptr, nullptr);
  transaction.Commit();
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Tags(db), 0);
}

TEST_F(LibraryTest, FailedCommitRollsBackWhenTheScopeEnds) {
  // A deferred reference is checked only at commit, so both inserts succeed and Commit itself
  // throws, because no tag has id 999.
  db.Exec("create table child (parent int references tag(id) deferrable initially deferred)");
  db.Exec("pragma foreign_keys=on");
  try {
    Transaction transaction(db);
    db.Exec("insert into tag (name) values ('lost')");
    db.Exec("insert into child values (999)");
    transaction.Commit();
    // This line runs only if Commit did not throw.
    ADD_FAILURE() << "the commit should fail on the deferred constraint";
  } catch (DBExp&) {
  }
  EXPECT_FALSE(InTransaction(db));
  EXPECT_EQ(Tags(db), 0);
}

// A second process (another instance, a backup) holds a write transaction for
// a second: a write of the library waits for it and succeeds, with no box.
TEST_F(LibraryTest, AWriteWaitsForAnotherProcessesTransaction) {
  // The child writes one byte to this pipe once it holds the lock, so the parent starts timing
  // only after the lock is taken.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string path = folder.File("library.db");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* other = nullptr;
    int code = sqlite3_open(path.c_str(), &other);
    if (code == SQLITE_OK)
      code = sqlite3_exec(other, "begin immediate; insert into tag (name) values ('held')", nullptr, nullptr, nullptr);
    const char byte = code == SQLITE_OK ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    // The child holds the lock for one second; the parent expects its own write to have waited
    // more than 0.5 s.
    usleep(1000000);
    code = sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // _exit ends the forked child without running the test process's exit handlers.
    _exit(code == SQLITE_OK ? 0 : 1);
  }
  // With its own write end closed, the parent's read returns 0 instead of blocking if the child
  // dies before writing.
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  ASSERT_EQ(held, 1) << "the other process could not take the lock";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(db.Exec("insert into tag (name) values ('mine')"));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(waited, 0.5) << "the write did not wait for the lock";
  EXPECT_TRUE(boxes.Texts().empty());
  // Both rows exist: the child's commit and the parent's insert that waited.
  EXPECT_EQ(db.QueryInt("select count(*) from tag where name in ('held','mine')"), 2);
}
