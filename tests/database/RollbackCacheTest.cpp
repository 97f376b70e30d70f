#include <stdexcept>
#include <string>

#include "LibraryFixture.h"
#include "database/DBFile.h"
#include "database/Transaction.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

// Rows made inside a transaction that did not commit are gone, and SQLite
// gives their ids to the next rows: nothing the library cached of them may
// answer a later question, whichever way the transaction ended.
namespace {

enum class Ending { Exception, SQLiteRollsBackByItself };

// Runs the work inside a scoped transaction and ends it without a commit.
template <typename Work>
void RolledBack(DBInterface& db, Ending ending, Work work) {
  // RAISE(ROLLBACK) makes SQLite end the whole transaction itself; the scope
  // then commits as if nothing had happened, so only SQLite saw the rollback.
  db.Exec("create temp table if not exists refuse (x)");
  db.Exec("create temp trigger if not exists refuse_all after insert on refuse begin "
          "select raise(rollback, 'refused'); end");
  try {
    Transaction transaction(db);
    work();
    if (ending == Ending::Exception) throw std::runtime_error("left early");
    try {
      db.Exec("insert into refuse values (1)");
      ADD_FAILURE() << "the trigger should have refused the row";
    } catch (const DBExp&) {
    }
    transaction.Commit();
  } catch (const std::runtime_error&) {
  }
}

const Ending kEndings[] = {Ending::Exception, Ending::SQLiteRollsBackByItself};

}  // namespace

TEST_F(LibraryTest, FolderMadeInARolledBackTransactionIsNotCached) {
  for (Ending ending : kEndings) {
    SCOPED_TRACE(static_cast<int>(ending));
    db.OpenFile(folder.WideFile(std::to_string(static_cast<int>(ending)) + ".db"));
    RolledBack(db, ending, [&] { db.GetPathId(u"/photos/lost", false, false); });
    const int made = db.GetPathId(u"/photos/made", false, false);
    const int lost = db.GetPathId(u"/photos/lost", false, false);
    EXPECT_NE(made, lost);
    EXPECT_EQ(db.GetPathName(made), u"/photos/made");
    EXPECT_EQ(db.GetPathName(lost), u"/photos/lost");
    EXPECT_EQ(db.QueryInt("select count(*) from path where rowid='%d'", lost), 1);
  }
}

TEST_F(LibraryTest, FileIdFoundInARolledBackTransactionIsAskedAgain) {
  for (Ending ending : kEndings) {
    SCOPED_TRACE(static_cast<int>(ending));
    db.OpenFile(folder.WideFile(std::to_string(static_cast<int>(ending)) + ".db"));
    const std::string prefix = std::to_string(static_cast<int>(ending));
    DBFile lost(Utf8ToUtf16(folder.Write(prefix + "lost.jpg", "lost bytes " + prefix)), 100,
                false, false, u"");
    DBFile made(Utf8ToUtf16(folder.Write(prefix + "made.jpg", "made bytes " + prefix)), 100,
                false, false, u"");
    RolledBack(db, ending, [&] { lost.GetIdIn(db); });
    const int madeId = made.GetIdIn(db);
    const int lostId = lost.GetIdIn(db);
    EXPECT_NE(madeId, lostId);
    EXPECT_EQ(db.QueryInt("select count(*) from link_file_path where file='%d' and name='%q'",
                          lostId, prefix + "lost.jpg"),
              1);
  }
}

TEST_F(LibraryTest, TagListsReadInARolledBackTransactionAreReadAgain) {
  for (Ending ending : kEndings) {
    SCOPED_TRACE(static_cast<int>(ending));
    db.OpenFile(folder.WideFile(std::to_string(static_cast<int>(ending)) + ".db"));
    RolledBack(db, ending, [&] {
      db.Exec("insert into link_file_path (name,file,path) values ('p.jpg',7,%d)",
              db.GetPathId(u"/photos", false, false));
      db.AddTags(7, {u"harbour"});
      EXPECT_EQ(db.GetRecentTags(), std::vector<std::u16string>{u"harbour"});
      EXPECT_EQ(db.GetConnectedTags(), std::vector<std::u16string>{u"harbour"});
      EXPECT_FALSE(db.GetTopTags().empty());
    });
    EXPECT_TRUE(db.GetRecentTags().empty());
    EXPECT_TRUE(db.GetConnectedTags().empty());
    EXPECT_TRUE(db.GetTopTags().empty());
  }
}
