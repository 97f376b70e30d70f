#include <string>
#include <vector>

#include "IdentityFixture.h"
#include "database/FileDigest.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

// A picture known in its folder and in a user view, tagged, turned, related,
// viewed and laid out, whose file is then rewritten in place.
class RehashTest : public IdentityTest {
 protected:
  RehashTest() {
    path = Picture("album/sea.jpg", "old content");
    copy = Picture("album/sea copy.jpg", "old content");
    other = Picture("album/lake.jpg", "lake");
    picture = Record(path, kTime);
    oldId = picture->GetId();
    otherId = db.GetFileId(*Record(other, kTime));
    db.GetFileId(*Record(copy, kTime));
    view = db.GetPathId(u"Trip", true, true);
    db.GetFileId(*Record(path, kTime, u"Trip"));
    db.SetPosition(u"sea.jpg", oldId, Folder(path), kTime, 1.0f, 2.0f);
    db.SetPosition(u"sea.jpg", oldId, view, kTime, 3.0f, 4.0f);
    db.AddTags(oldId, {u"sea", u"holiday"});
    db.SetRotation(*picture, 90.0f);
    db.AddRelation(oldId, otherId, 0);
    db.BeginSession(oldId);
    clock.ticks += 1500;
    db.EndSession(oldId);
    db.BeginSession(oldId);
  }

  // Rewrites the file in place with the bytes, last written at time.
  void Rewrite(const std::string& bytes, int time) { Picture("album/sea.jpg", bytes, time); }

  struct Link {
    int modified;
    double x, y;
    bool found;
  };
  Link LinkOf(const char* name, int file, int pathId) {
    DBTable row = db.QueryTable(
        "select modified,x,y from link_file_path where name='%q' and file=%d and path=%d", name, file,
        pathId);
    if (row.Rows() == 0) return Link{0, 0, 0, false};
    return Link{row.Int(0, 0), row.Double(0, 1), row.Double(0, 2), true};
  }
  // Every row of the tables the rewrite may touch, as one text; the links'
  // times are left out on request.
  std::string Dump(bool linkTimes = true) {
    std::string text;
    const char* queries[] = {
        "select id,hash,color,width,height,pixels,views from file order by id",
        linkTimes ? "select name,file,path,modified,added,x,y from link_file_path order by id"
                  : "select name,file,path,added,x,y from link_file_path order by id",
        "select tag,file from link_tag_file order by id",
        "select file,type,data from translate",
        "select a,b,type from relation order by id",
        "select file,starttime,viewtime from session",
        "select word,file from link_word_file"};
    for (const char* query : queries) {
      DBTable table = db.QueryTable(query);
      for (int row = 0; row < table.Rows(); ++row)
        for (int column = 0; column < table.Columns(); ++column)
          text += std::string(table.Cell(row, column) ? table.Cell(row, column) : "NULL") + ",";
      text += "\n";
    }
    return text;
  }

  std::u16string path, copy, other;
  std::unique_ptr<DBFile> picture;
  int oldId = 0, otherId = 0, view = 0;
};

}  // namespace

TEST_F(RehashTest, NewContentTakesOverEverythingOfThisPicture) {
  db.Exec("update file set width=640,height=480,pixels=307200,views=3 where id=%d", oldId);
  const int written = kTime + 100;
  Rewrite("new content", written);
  db.RehashFile(oldId, *picture, false);
  const int newId = picture->id;
  ASSERT_NE(newId, oldId);
  EXPECT_EQ(picture->modified, written);
  EXPECT_EQ(db.QueryInt("select count(*) from file where id=%d and width=640 and views=3", newId), 1);
  EXPECT_EQ(db.GetFileTags(newId), (Names{u"holiday", u"sea"}));
  EXPECT_EQ(db.GetRotation(*picture), 90.0);
  EXPECT_EQ(db.GetRelatedFiles(newId), std::vector<int>{otherId});
  EXPECT_EQ(db.QueryInt("select count(*) from session where file=%d and viewtime=1500", newId), 1);
  // The open viewing session goes on under the new id.
  db.EndSession(newId);
  EXPECT_EQ(db.QueryInt("select count(*) from session where file=%d", newId), 2);

  Link folderLink = LinkOf("sea.jpg", newId, Folder(path));
  EXPECT_TRUE(folderLink.found);
  EXPECT_EQ(folderLink.modified, written);
  EXPECT_EQ(folderLink.x, 1.0);
  EXPECT_EQ(folderLink.y, 2.0);
  Link viewLink = LinkOf("sea.jpg", newId, view);
  EXPECT_TRUE(viewLink.found);
  EXPECT_EQ(viewLink.x, 3.0);
  EXPECT_FALSE(LinkOf("sea.jpg", oldId, Folder(path)).found);
  // The copy still holds the old content, with everything of its own.
  EXPECT_TRUE(LinkOf("sea copy.jpg", oldId, Folder(path)).found);
  EXPECT_EQ(db.GetFileTags(oldId), (Names{u"holiday", u"sea"}));
  // The next visit finds the new id by folder, time and name.
  auto again = Record(path, written);
  EXPECT_EQ(again->GetId(), newId);
  EXPECT_TRUE(again->hash.empty());
  // The view lists the edited picture, and the old content too while a copy
  // of it exists.
  EXPECT_EQ(db.GetPathFiles(view), (Names{copy, path}));
}

// Shown through the view: the view's link moves, and so does the folder's.
TEST_F(RehashTest, PictureShownInAViewMovesBothItsLinks) {
  auto inView = Record(path, kTime, u"Trip");
  inView->GetId();
  Rewrite("new content", kTime + 7);
  db.RehashFile(oldId, *inView, false);
  EXPECT_NE(inView->id, oldId);
  EXPECT_EQ(LinkOf("sea.jpg", inView->id, view).x, 3.0);
  EXPECT_EQ(LinkOf("sea.jpg", inView->id, Folder(path)).x, 1.0);
  EXPECT_FALSE(LinkOf("sea.jpg", oldId, view).found);
  EXPECT_FALSE(LinkOf("sea.jpg", oldId, Folder(path)).found);
}

TEST_F(RehashTest, SameContentOnlyChangesTheTimes) {
  SetTime(path, kTime + 30);
  const std::string before = Dump(false);
  db.RehashFile(oldId, *picture, true);
  EXPECT_EQ(picture->id, oldId);
  EXPECT_EQ(picture->modified, kTime + 30);
  EXPECT_EQ(Dump(false), before);
  Link own = LinkOf("sea.jpg", oldId, Folder(path));
  EXPECT_EQ(own.modified, kTime + 30);
  EXPECT_EQ(own.x, 1.0);
  // The copy's link, and the view's (not the path the picture is shown in), keep theirs.
  EXPECT_EQ(LinkOf("sea copy.jpg", oldId, Folder(path)).modified, kTime);
  EXPECT_EQ(LinkOf("sea.jpg", oldId, view).modified, kTime);
}

// Content A, then B, then A again: the pair (A, B) related on the way would
// relate the picture to itself, and nothing fails.
TEST_F(RehashTest, EditingBackToAnEarlierContentFailsNothing) {
  Rewrite("new content", kTime + 10);
  db.RehashFile(oldId, *picture, false);
  const int second = picture->id;
  db.AddRelation(oldId, second, 0);
  db.AddTags(second, {u"edited"});
  db.SetRotation(*picture, 180.0f);
  Rewrite("old content", kTime + 20);
  db.RehashFile(second, *picture, false);
  EXPECT_EQ(picture->id, oldId);
  EXPECT_EQ(db.GetFileTags(oldId), (Names{u"edited", u"holiday", u"sea"}));
  EXPECT_EQ(db.GetRotation(*picture), 180.0);
  EXPECT_EQ(db.QueryInt("select count(*) from relation where a=b"), 0);
  EXPECT_EQ(LinkOf("sea.jpg", oldId, Folder(path)).modified, kTime + 20);
  EXPECT_EQ(LinkOf("sea.jpg", oldId, Folder(path)).x, 1.0);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(RehashTest, ReindexingGivesTheNewContentItsWords) {
  Rewrite("new content", kTime + 10);
  db.RehashFile(oldId, *picture, true);
  EXPECT_EQ(db.QueryInt("select count(*) from link_word_file where file=%d", picture->id), 1);
  EXPECT_EQ(db.QueryInt("select count(*) from link_word_file where file=%d", oldId), 0);
}

TEST_F(RehashTest, UnreadableFileChangesNothing) {
  std::string before = Dump();
  auto gone = Record(folder.WideFile("album/gone.jpg"), kTime);
  gone->id = oldId;
  try {
    db.RehashFile(oldId, *gone, true);
    FAIL() << "no exception";
  } catch (const CWarningExp& e) {
    EXPECT_EQ(e.Message(), "GetMD5() fails");
  }
  EXPECT_EQ(gone->id, oldId);
  EXPECT_EQ(Dump(), before);
}

// After the file was renamed (and a new file took its old name), its new
// bytes, time and words are read where the file is now, and the links move
// under the name the library and the view know.
TEST_F(RehashTest, ARenamedPictureIsReadWhereItIsNow) {
  const std::u16string renamed = Picture("album/harbour.jpg", "new content", kTime + 20);
  Picture("album/sea.jpg", "an impostor");
  picture->sourcePath = renamed;
  SetAutoExtractWords(1);
  db.RehashFile(oldId, *picture, true);
  const int newId = picture->id;
  EXPECT_EQ(db.QueryInt("select id from file where hash='%q'", FileDigestOf(renamed)), newId);
  EXPECT_EQ(picture->modified, kTime + 20);
  const Link folderLink = LinkOf("sea.jpg", newId, Folder(path));
  EXPECT_TRUE(folderLink.found);
  EXPECT_EQ(folderLink.modified, kTime + 20);
  EXPECT_EQ(folderLink.x, 1.0);
  EXPECT_EQ(db.GetFileTags(newId), (Names{u"holiday", u"sea"}));
  EXPECT_EQ(db.QueryInt("select count(*) from link_word_file,word where word.id=link_word_file.word and "
                        "file=%d and name='harbour'",
                        newId),
            1);
}
