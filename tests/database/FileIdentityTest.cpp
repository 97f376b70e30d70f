#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "IdentityFixture.h"
#include "database/LibraryOptions.h"
#include "images/Image.h"
#include "support/IptcJpeg.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

using Names = std::vector<std::u16string>;

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

}  // namespace

TEST_F(IdentityTest, EqualBytesShareOneIdUnderAnyNameAndFolder) {
  std::u16string first = Picture("a/sea.jpg", "same bytes");
  std::u16string copy = Picture("b/c/Copy of sea.jpg", "same bytes");
  std::u16string other = Picture("a/other.jpg", "other bytes");
  int id = db.GetFileId(*Record(first, kTime));
  EXPECT_EQ(db.GetFileId(*Record(copy, kTime)), id);
  EXPECT_NE(db.GetFileId(*Record(other, kTime)), id);
  EXPECT_EQ(Rows("file"), 2);
  EXPECT_EQ(Rows("link_file_path"), 3);
  EXPECT_EQ(db.QueryTable("select hash from file where id=%d", id).Text(0, 0),
            u"b7c7a19ff9841101a57b7867181d267e");  // md5 of "same bytes"
}

// Linux names are case-sensitive: two files that differ only in the case of
// their names are two files, even with the same folder and time.
TEST_F(IdentityTest, NamesDifferingInCaseAreDifferentFiles) {
  std::u16string upper = Picture("p/A.jpg", "upper");
  std::u16string lower = Picture("p/a.jpg", "lower");
  int a = db.GetFileId(*Record(upper, kTime));
  int b = db.GetFileId(*Record(lower, kTime));
  EXPECT_NE(a, b);
  // Found again by (folder, time, name), each its own.
  EXPECT_EQ(db.GetFileId(*Record(upper, kTime)), a);
  EXPECT_EQ(db.GetFileId(*Record(lower, kTime)), b);
  EXPECT_EQ(Rows("link_file_path"), 2);
}

TEST_F(IdentityTest, KnownLinkIsFoundWithoutReadingTheFile) {
  std::u16string path = Picture("p/x.jpg", "bytes");
  int id = db.GetFileId(*Record(path, kTime));
  ASSERT_EQ(unlink(Utf8(path).c_str()), 0);
  auto again = Record(path, kTime);
  EXPECT_EQ(db.GetFileId(*again), id);
  EXPECT_TRUE(again->hash.empty());
}

TEST_F(IdentityTest, GetIdAsksTheLibraryOnce) {
  std::u16string path = Picture("p/x.jpg", "bytes");
  auto file = std::make_unique<Image>(path, kTime, false, false, false, u"");
  int id = file->GetId();
  EXPECT_NE(id, 0);
  EXPECT_EQ(file->hash.size(), 32u);
  StatementCounter counter(db);
  EXPECT_EQ(file->GetId(), id);
  EXPECT_EQ(counter.Count(), 0);
}

// A file that cannot be read has no content to be known by: no row, no link,
// and the caller is told by a CWarningExp, without a box.
TEST_F(IdentityTest, UnreadableFileGetsNoIdentity) {
  Picture("p/keep.jpg", "");
  mkdir(folder.File("p/folder.jpg").c_str(), 0755);
  ASSERT_EQ(mkfifo(folder.File("p/pipe.jpg").c_str(), 0600), 0);
  const char* names[] = {"p/missing.jpg", "p/folder.jpg", "p/pipe.jpg"};
  for (const char* name : names) {
    auto file = Record(folder.WideFile(name), kTime);
    EXPECT_THROW(db.GetFileId(*file), CWarningExp) << name;
    EXPECT_THROW(file->GetId(), CWarningExp) << name;
    auto inView = Record(folder.WideFile(name), kTime, u"My view");
    EXPECT_THROW(db.AddFile(db.GetPathId(u"My view", true, true), *inView), CWarningExp) << name;
    EXPECT_EQ(file->id, 0);
    EXPECT_TRUE(file->hash.empty());
  }
  EXPECT_EQ(Rows("file"), 0);
  EXPECT_EQ(Rows("link_file_path"), 0);
  EXPECT_TRUE(boxes.Texts().empty());
  // An empty file is readable: its digest is that of no bytes.
  EXPECT_NE(db.GetFileId(*Record(folder.WideFile("p/keep.jpg"), kTime)), 0);
  EXPECT_EQ(db.QueryTable("select hash from file").Text(0, 0), u"d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(IdentityTest, RenamedFileKeepsItsIdAndTagsButNotItsPosition) {
  std::u16string path = Picture("p/old name.jpg", "content");
  int id = db.GetFileId(*Record(path, kTime));
  db.AddTags(id, {u"harbour"});
  db.SetPosition(u"old name.jpg", id, Folder(path), kTime, 12.5f, -3.0f);
  std::u16string renamed = folder.WideFile("p/new name.jpg");
  ASSERT_EQ(std::rename(Utf8(path).c_str(), Utf8(renamed).c_str()), 0);
  EXPECT_EQ(db.GetFileId(*Record(renamed, kTime)), id);
  EXPECT_EQ(db.GetFileTags(id), Names{u"harbour"});
  float x = 0, y = 0;
  EXPECT_FALSE(db.GetPosition(u"new name.jpg", kTime, Folder(renamed), x, y));
}

// Same bytes, new time: the link takes the new time and keeps its position,
// so the next visit finds the file without reading it.
TEST_F(IdentityTest, TouchedFileKeepsItsLinkAndPosition) {
  std::u16string path = Picture("p/x.jpg", "content");
  int id = db.GetFileId(*Record(path, kTime));
  db.SetPosition(u"x.jpg", id, Folder(path), kTime, 4.0f, 5.0f);
  clock.now += 100;
  SetTime(path, kTime + 60);
  EXPECT_EQ(db.GetFileId(*Record(path, kTime + 60)), id);
  EXPECT_EQ(Rows("link_file_path"), 1);
  float x = 0, y = 0;
  EXPECT_TRUE(db.GetPosition(u"x.jpg", kTime + 60, Folder(path), x, y));
  EXPECT_EQ(x, 4.0f);
  EXPECT_EQ(y, 5.0f);
  ASSERT_EQ(unlink(Utf8(path).c_str()), 0);
  EXPECT_EQ(db.GetFileId(*Record(path, kTime + 60)), id);
}

TEST_F(IdentityTest, PictureInAViewIsKnownByItsFolderLink) {
  std::u16string path = Picture("p/x.jpg", "content");
  int view = db.GetPathId(u"Best", true, true);
  // Not yet in its folder: hashed and linked to the view only.
  int id = db.GetFileId(*Record(path, kTime, u"Best"));
  EXPECT_EQ(db.QueryInt("select count(*) from link_file_path where path=%d", view), 1);
  EXPECT_EQ(db.QueryInt("select count(*) from link_file_path where path=%d", Folder(path)), 0);
  // Opening its folder links it there by its digest.
  EXPECT_EQ(db.GetFileId(*Record(path, kTime)), id);
  // From now on a view finds it by the folder's link, without the digest.
  auto search = Record(path, kTime, u"fast: sea", false);
  EXPECT_EQ(db.GetFileId(*search), id);
  EXPECT_TRUE(search->hash.empty());
  EXPECT_EQ(Rows("link_file_path"), 3);
}

TEST_F(IdentityTest, NewLinkTurnsKeywordsIntoTagsWhenSyncIsOn) {
  const std::string keywords = IptcDataset(2, 25, "sea") + IptcDataset(2, 25, "Harbour");
  std::u16string withSync = Utf8ToUtf16(MakeIptcJpeg(folder, "sync.jpg", keywords));
  std::u16string without = Utf8ToUtf16(MakeIptcJpeg(folder, "nosync.jpg", IptcDataset(2, 25, "lake")));
  SetTime(withSync, kTime);
  SetTime(without, kTime);
  LibraryOptions options = db.Options();
  options.syncIptc = 1;
  db.SetOptions(options);
  int id = db.GetFileId(*Record(withSync, kTime));
  EXPECT_EQ(db.GetFileTags(id), (Names{u"Harbour", u"sea"}));
  EXPECT_EQ(db.QueryInt("select lastused from tag where name='sea'"), clock.now);
  // Only when the link is made: a tag taken off stays off on the next visit.
  db.RemoveTags(id, {u"sea"});
  db.GetFileId(*Record(withSync, kTime));
  EXPECT_EQ(db.GetFileTags(id), Names{u"Harbour"});
  options.syncIptc = 0;
  db.SetOptions(options);
  EXPECT_TRUE(db.GetFileTags(db.GetFileId(*Record(without, kTime))).empty());
}

TEST_F(IdentityTest, NewLinkIndexesWordsWhenAutoExtractIsOn) {
  std::u16string path = Utf8ToUtf16(
      MakeIptcJpeg(folder, "HarbourLights.jpg", IptcDataset(2, 120, "ships at dusk")));
  SetTime(path, kTime);
  std::u16string quiet = Picture("silent_night.jpg", "bytes");
  SetAutoExtractWords(1);
  int id = db.GetFileId(*Record(path, kTime));
  EXPECT_EQ(WordsOfFile(db, id), (Names{u"dusk", u"Harbour", u"Lights", u"ships"}));
  SetAutoExtractWords(0);
  db.GetFileId(*Record(quiet, kTime));
  EXPECT_EQ(Rows("word"), 4);
}

TEST_F(IdentityTest, ExistingPathsSkipMissingAndChangedFiles) {
  std::u16string gone = Picture("a/x.jpg", "content");
  std::u16string changed = Picture("b/x.jpg", "content");
  std::u16string kept = Picture("c/y.jpg", "content");
  int id = db.GetFileId(*Record(gone, kTime));
  db.GetFileId(*Record(changed, kTime));
  db.GetFileId(*Record(kept, kTime));
  ASSERT_EQ(unlink(Utf8(gone).c_str()), 0);
  SetTime(changed, kTime + 1);
  EXPECT_EQ(db.GetExistingPath(id), kept);
  ASSERT_EQ(unlink(Utf8(kept).c_str()), 0);
  EXPECT_EQ(db.GetExistingPath(id), u"");
}

// A view's members are found where their content exists, one entry per
// content; a member with no existing copy is left out.
TEST_F(IdentityTest, PathFilesOfAViewAreExistingLocations) {
  std::u16string sea = Picture("a/sea.jpg", "sea");
  std::u16string seaCopy = Picture("b/sea copy.jpg", "sea");
  std::u16string lake = Picture("a/lake.jpg", "lake");
  std::u16string gone = Picture("a/gone.jpg", "gone");
  int view = db.GetPathId(u"Trip", true, true);
  for (const std::u16string& path : {sea, lake, gone}) {
    db.GetFileId(*Record(path, kTime));
    db.GetFileId(*Record(path, kTime, u"Trip"));
  }
  db.GetFileId(*Record(seaCopy, kTime, u"Trip"));
  ASSERT_EQ(unlink(Utf8(gone).c_str()), 0);
  EXPECT_EQ(db.GetPathFiles(view), (Names{sea, lake}));
  EXPECT_EQ(db.GetPathFiles(Folder(sea)), (Names{sea, lake}));
}

// A member's name under a view is no path: a file named "Trip\gone.jpg" in
// the working folder is not taken for the member whose copies are all gone.
TEST_F(IdentityTest, PathFilesOfAViewNeverReadItsNameAsAPath) {
  std::u16string gone = Picture("a/gone.jpg", "gone");
  std::u16string kept = Picture("a/kept.jpg", "kept");
  int view = db.GetPathId(u"Trip", true, true);
  for (const std::u16string& path : {gone, kept}) {
    db.GetFileId(*Record(path, kTime));
    db.GetFileId(*Record(path, kTime, u"Trip"));
  }
  ASSERT_EQ(unlink(Utf8(gone).c_str()), 0);
  Picture("work/Trip\\gone.jpg", "gone");
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(folder.File("work").c_str()), 0);
  Names files = db.GetPathFiles(view);
  ASSERT_EQ(chdir(saved), 0);
  EXPECT_EQ(files, Names{kept});
}

TEST_F(IdentityTest, RemovingALinkTakesItFromTheViewOrTheFolder) {
  std::u16string path = Picture("a/x.jpg", "content");
  auto inFolder = Record(path, kTime);
  auto inView = Record(path, kTime, u"Trip");
  int id = inFolder->GetId();
  inView->GetId();
  db.RemoveFileLink(*inView, id, true);
  EXPECT_EQ(db.GetPathFiles(db.GetPathId(u"Trip", true, true)), Names{});
  EXPECT_EQ(Rows("link_file_path"), 1);
  db.RemoveFileLink(*inFolder, id, false);
  EXPECT_EQ(Rows("link_file_path"), 0);
}

TEST_F(IdentityTest, PositionsBelongToTheLinkWithThatTime) {
  std::u16string path = Picture("a/x.jpg", "content");
  int id = db.GetFileId(*Record(path, kTime));
  int in = Folder(path);
  float x = -1, y = -1;
  EXPECT_FALSE(db.GetPosition(u"x.jpg", kTime, in, x, y));
  EXPECT_EQ(x, -1.0f);
  db.SetPosition(u"x.jpg", id, in, kTime, 1.25f, 2.5f);
  EXPECT_TRUE(db.GetPosition(u"x.jpg", kTime, in, x, y));
  EXPECT_EQ(x, 1.25f);
  EXPECT_EQ(y, 2.5f);
  EXPECT_EQ(db.QueryTable("select x from link_file_path").Text(0, 0), u"1.25");
  // Another time: the link exists for (name, file, path), so nothing is stored.
  db.SetPosition(u"x.jpg", id, in, kTime + 5, 9.0f, 9.0f);
  EXPECT_FALSE(db.GetPosition(u"x.jpg", kTime + 5, in, x, y));
  EXPECT_EQ(Rows("link_file_path"), 1);
  // A layout saved for a link that did not exist makes it, added at 0.
  int view = db.GetPathId(u"Trip", true, true);
  db.SetPosition(u"x.jpg", id, view, kTime, 7.0f, 8.0f);
  EXPECT_EQ(db.GetAddedTime(u"x.jpg", view, kTime), 0);
  EXPECT_TRUE(db.GetPosition(u"x.jpg", kTime, view, x, y));
  EXPECT_EQ(x, 7.0f);
}

TEST_F(IdentityTest, AddedTimeIsTheFolderLinksAndKeptOnceFound) {
  std::u16string path = Picture("a/x.jpg", "content");
  auto inView = Record(path, kTime, u"Trip");
  inView->GetId();
  EXPECT_EQ(inView->GetAdded(), 0);  // no folder link yet
  const int linked = clock.now + 50;
  clock.now = linked;
  db.GetFileId(*Record(path, kTime));
  EXPECT_EQ(inView->GetAdded(), linked);
  EXPECT_EQ(db.GetAddedTime(u"x.jpg", Folder(path), kTime), linked);
  StatementCounter counter(db);
  EXPECT_EQ(inView->GetAdded(), linked);
  EXPECT_EQ(counter.Count(), 0);
}
