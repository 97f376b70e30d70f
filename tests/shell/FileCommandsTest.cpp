// Deleting, renaming and moving the files of the selected pictures (or of the
// one in the viewer), relating them and copying their tags, on pictures of the
// test's library with the questions scripted.

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "FileCommandsFixture.h"
#include "database/FileDigest.h"
#include "metadata/IPTCFile.h"
#include "runtime/CommandCode.h"
#include "settings/Settings.h"
#include "shell/CommandSwitch.h"
#include "support/OtherFileSystemFolder.h"

namespace {

using Names = std::vector<std::u16string>;

std::string DeleteQuestion(const std::string& answer) {
  return ScriptedMessageBoxes::Line("Delete files", "Delete selected files?", "YesNo", answer);
}

class DeleteFilesTest : public FileCommandsFixture {};
class RenameFilesTest : public FileCommandsFixture {
 protected:
  static Names LinkNames() {
    const DBTable rows = TheDB.QueryTable("select name from link_file_path order by name");
    Names names;
    for (int row = 0; row < rows.Rows(); ++row) names.push_back(rows.Text(row, 0));
    return names;
  }
};
class RelateAndCopyTest : public FileCommandsFixture {};

}  // namespace

TEST_F(DeleteFilesTest, NothingToDeleteAsksNothing) {
  Image* a = Picture("a.jpg", false);
  browser_->DeleteFiles();
  AddFolderItem("inner")->selected = true;
  browser_->DeleteKey();
  EXPECT_EQ(boxes.Text(), "");
  EXPECT_TRUE(Exists(Path(a)));
  EXPECT_EQ(browser_->images.size(), 2u);
}

// No keeps every file. Yes deletes the files and their links and takes the
// pictures out of the view; the library keeps their file rows and tags.
TEST_F(DeleteFilesTest, YesDeletesTheFilesAndTheirLinks) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg", false);
  Image* c = Picture("c.jpg");
  const std::string pathA = Path(a), pathC = Path(c);
  const int idA = a->GetId(), idC = c->GetId();
  TheDB.AddTags(idA, {u"sky"});
  boxes.Answers("No\nYes\n");
  browser_->DeleteKey();
  EXPECT_EQ(browser_->images.size(), 3u);
  EXPECT_TRUE(Exists(pathA) && Exists(pathC));

  browser_->DeleteKey();
  EXPECT_EQ(boxes.Text(), DeleteQuestion("No") + DeleteQuestion("Yes"));
  EXPECT_EQ(browser_->images, std::vector<Image*>{b});
  EXPECT_FALSE(Exists(pathA) || Exists(pathC));
  EXPECT_TRUE(Exists(Path(b)));
  for (int id : {idA, idC}) {
    EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where file=%d", id), 0);
    EXPECT_EQ(TheDB.QueryInt("select count(*) from file where id=%d", id), 1);
  }
  EXPECT_EQ(TheDB.GetFileTags(idA), Names{u"sky"});
  EXPECT_EQ(Status(), "");
}

// A path the system refuses to delete stays in the view, the walk goes on,
// and one box afterwards names it with the reason. (Folder permissions stop
// nobody running as root: b.jpg becomes a folder after the view was made.)
TEST_F(DeleteFilesTest, AFileThatCannotBeDeletedStaysAndIsNamed) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  const std::string pathA = Path(a), pathB = Path(b), pathC = Path(c);
  ASSERT_EQ(unlink(pathB.c_str()), 0);
  ASSERT_TRUE(std::filesystem::create_directory(pathB));
  boxes.Answers("Yes\n");
  browser_->DeleteFiles();
  EXPECT_EQ(browser_->images, std::vector<Image*>{b});
  EXPECT_FALSE(Exists(pathA) || Exists(pathC));
  EXPECT_TRUE(std::filesystem::is_directory(pathB));
  EXPECT_EQ(boxes.Text(), DeleteQuestion("Yes") +
                              ScriptedMessageBoxes::Line("Delete files", pathB + ": Not a regular file", "OK", "OK"));
}

TEST_F(DeleteFilesTest, InTheViewerOnlyTheShownPictureGoes) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  const std::string pathB = Path(b);
  browser_->OpenImage(1);
  boxes.Answers("Yes\n");
  browser_->DeleteKey();
  EXPECT_EQ(browser_->images, (std::vector<Image*>{a, c}));
  EXPECT_FALSE(Exists(pathB));
  EXPECT_TRUE(Exists(Path(a)) && Exists(Path(c)));
  EXPECT_EQ(browser_->viewMode, ViewCanvas);
  EXPECT_EQ(browser_->currentImage, -1);
}

// A deleted picture whose tags changed has no file to write them into: none
// appears when the main screen ends.
TEST_F(DeleteFilesTest, ADeletedPictureWritesNothingBack) {
  g_settings.SetInt(SyncIPTC, 1);
  Image* a = Picture("a.jpg");
  const std::string path = Path(a);
  TheDB.GetTagId(u"sky", false);
  browser_->TagSelected(u"sky");
  ASSERT_TRUE(a->tagsChanged);
  boxes.Answers("Yes\n");
  browser_->DeleteFiles();
  Stop();
  EXPECT_FALSE(Exists(path));
}

// Add prefix renames each selected picture's file beside it, again and again;
// the view then knows it by its new name.
TEST_F(RenameFilesTest, PrefixesGoInFrontOfTheCurrentName) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg", false);
  Image* inner = AddFolderItem("inner");
  std::filesystem::create_directory(Utf16ToUtf8(inner->sourcePath));
  inner->selected = true;
  const std::string folder = folder_.Path() + "/";

  struct Step {
    const char16_t* prefix;
    const char* file;  // where a's file is afterwards
    const char* status;
  } steps[] = {
      {u"2008_", "2008_a.jpg", "Added prefix to selected files"},
      {u"", "2008_a.jpg", "Added prefix to selected files"},  // onto itself
      {u"x/", "2008_a.jpg", "Renaming files failed."},
      {u"x_", "x_2008_a.jpg", "Added prefix to selected files"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.file);
    browser_->SetStatus(u"", true);
    browser_->RenameFiles(step.prefix, false);
    EXPECT_EQ(Path(a), folder + step.file);
    EXPECT_EQ(a->path, a->sourcePath);
    EXPECT_TRUE(Exists(Path(a)));
    EXPECT_EQ(Status(), step.status);
  }
  EXPECT_EQ(Path(b), folder + "b.jpg");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.jpg", "inner", "x_2008_a.jpg"}));
}

// Move files stops at the first file whose target exists, leaving that target
// alone and the files before it moved. A target typed with a trailing
// separator gives clean paths; an empty one moves nothing.
TEST_F(RenameFilesTest, MovesStopAtTheFirstFailure) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  const std::string target = folder_.File("sorted");
  std::filesystem::create_directory(target);
  folder_.Write("sorted/b.jpg", "someone else's");

  browser_->RenameFiles(Utf8ToUtf16(target + "/"), true);
  EXPECT_EQ(Status(), "Renaming files failed.");
  EXPECT_EQ(Path(a), target + "/a.jpg");
  EXPECT_TRUE(Exists(Path(a)));
  EXPECT_EQ(Path(b), folder_.File("b.jpg"));
  EXPECT_EQ(Path(c), folder_.File("c.jpg"));
  EXPECT_TRUE(Exists(Path(b)) && Exists(Path(c)));
  EXPECT_EQ(ReadFileBytes(target + "/b.jpg"), "someone else's");

  browser_->SetStatus(u"", true);
  browser_->RenameFiles(u"", true);
  EXPECT_EQ(Status(), "Renaming files failed.");
  EXPECT_FALSE(Exists("/b.jpg") || Exists("/c.jpg"));
  EXPECT_EQ(Path(b), folder_.File("b.jpg"));

  // Relative to the current folder; a successful move says nothing.
  browser_->SetStatus(u"", true);
  std::filesystem::remove(target + "/b.jpg");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
  browser_->RenameFiles(u"sorted", true);
  std::filesystem::current_path(before);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Path(b), target + "/b.jpg");
  EXPECT_EQ(Path(c), target + "/c.jpg");
  EXPECT_TRUE(Exists(Path(b)) && Exists(Path(c)));
}

// The moved file is the picture's file from then on: Ctrl+Delete deletes it,
// never a file that took the picture's old name.
TEST_F(RenameFilesTest, DeleteAfterAMoveDeletesTheMovedFile) {
  Picture("a.jpg");
  TestFolder elsewhere;
  browser_->RenameFiles(Utf8ToUtf16(elsewhere.Path()), true);
  const std::string impostor = folder_.Write("a.jpg", "another file");
  boxes.Answers("Yes\n");
  browser_->DeleteKey();
  EXPECT_TRUE(browser_->images.empty());
  EXPECT_FALSE(Exists(elsewhere.File("a.jpg")));
  EXPECT_EQ(ReadFileBytes(impostor), "another file");
}

// Across file systems the file arrives whole and its source goes.
TEST_F(RenameFilesTest, AMoveAcrossFileSystemsCopies) {
  OtherFileSystemFolder other(folder_.Path());
  if (!other.Ready()) GTEST_SKIP() << other.WhyNot();
  Image* a = Picture("a.jpg");
  const std::string bytes = ReadFileBytes(Path(a));
  browser_->RenameFiles(Utf8ToUtf16(other.Path()), true);
  EXPECT_EQ(Path(a), other.File("a.jpg"));
  EXPECT_EQ(ReadFileBytes(Path(a)), bytes);
  EXPECT_FALSE(Exists(folder_.File("a.jpg")));
}

// The tags written into a renamed picture's keywords when the view closes go
// into the file it is now, which the library then files under its new
// content and name; a file that took its old name is left alone.
TEST_F(RenameFilesTest, TagsAreWrittenIntoTheRenamedFile) {
  g_settings.SetInt(SyncIPTC, 1);
  Image* a = Picture("a.jpg");
  TheDB.GetTagId(u"sky", false);
  browser_->TagSelected(u"sky");
  browser_->RenameFiles(u"2008_", false);
  const std::string renamed = Path(a);
  const std::string impostor = folder_.Write("a.jpg", "another file");
  Stop();
  EXPECT_EQ(ReadIPTC(Utf8ToUtf16(renamed)).keywords, Names{u"sky"});
  EXPECT_EQ(ReadFileBytes(impostor), "another file");
  std::string digest;
  ASSERT_TRUE(ComputeFileMD5(renamed, &digest));
  const int id = TheDB.QueryInt("select id from file where hash='%q'", digest);
  EXPECT_EQ(TheDB.GetFileTags(id), Names{u"sky"});
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where name='2008_a.jpg' and file=%d", id), 1);
}

// The library follows each file in a transaction of its own. When it cannot,
// the command ends as a failed move: the file stays where it went and is read
// from there, the library keeps knowing it by its old name, and the files
// before it keep what they got.
TEST_F(RenameFilesTest, ALinkThatCannotFollowEndsTheCommand) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  TheDB.Exec("create trigger refuse before insert on link_file_path when new.file=%d "
             "begin select raise(abort, 'refused'); end",
             b->GetId());
  browser_->RenameFiles(u"s_", false);
  TheDB.Exec("drop trigger refuse");
  EXPECT_EQ(Status(), "Renaming files failed.");
  EXPECT_NE(boxes.Text().find("refused"), std::string::npos);
  EXPECT_EQ(sqlite3_get_autocommit(TheDB.Connection()), 1);
  EXPECT_EQ(Path(a), folder_.File("s_a.jpg"));
  EXPECT_EQ(Path(b), folder_.File("s_b.jpg"));
  EXPECT_EQ(Path(c), folder_.File("c.jpg"));
  EXPECT_EQ(a->path, a->sourcePath);
  EXPECT_EQ(Utf16ToUtf8(b->path), folder_.File("b.jpg"));
  EXPECT_EQ(LinkNames(), (Names{u"b.jpg", u"c.jpg", u"s_a.jpg"}));
}

// A move onto the file itself, its folder spelt through a link, leaves the
// library as it was.
TEST_F(RenameFilesTest, AMoveOntoItselfLeavesTheLibraryAlone) {
  Image* a = Picture("a.jpg");
  TestFolder elsewhere;
  ASSERT_EQ(symlink(folder_.Path().c_str(), elsewhere.File("same").c_str()), 0);
  const int folders = Count("select count(*) from path");
  browser_->RenameFiles(Utf8ToUtf16(elsewhere.File("same")), true);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Path(a), folder_.File("a.jpg"));
  EXPECT_EQ(a->path, a->sourcePath);
  EXPECT_EQ(Count("select count(*) from path"), folders);
  EXPECT_EQ(LinkNames(), Names{u"a.jpg"});
}

TEST_F(RenameFilesTest, InTheViewerOnlyTheShownPictureIsRenamed) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  browser_->OpenImage(1);
  browser_->RenameFiles(u"s_", false);
  EXPECT_EQ(Path(a), folder_.File("a.jpg"));
  EXPECT_EQ(Path(b), folder_.File("s_b.jpg"));
}

// The first selected picture is related to each other one, the smaller id
// first; a folder item is no picture and takes no part.
TEST_F(RelateAndCopyTest, RelatingPairsTheFirstPictureWithEachOther) {
  AddFolderItem("inner")->selected = true;
  Image* a = Picture("a.jpg");
  Picture("x.jpg", false);
  Image* b = Picture("b.jpg");
  Image* c = Picture("c.jpg");
  const int files = Count("select count(*) from file"), links = Count("select count(*) from link_file_path");
  WorkingInput input;
  RunCommand(*browser_, CommandRelateSelected, input);
  const DBTable pairs = TheDB.QueryTable("select a,b,type from relation order by a,b");
  const int idA = a->GetId(), idB = b->GetId(), idC = c->GetId();
  std::vector<std::vector<int>> stored, expected = {{std::min(idA, idB), std::max(idA, idB), 0},
                                                    {std::min(idA, idC), std::max(idA, idC), 0}};
  for (int row = 0; row < pairs.Rows(); ++row) stored.push_back({pairs.Int(row, 0), pairs.Int(row, 1), pairs.Int(row, 2)});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(Count("select count(*) from file"), files);
  EXPECT_EQ(Count("select count(*) from link_file_path"), links);
  EXPECT_EQ(Status(), "Made selected images related");
  EXPECT_EQ(a->RelatedIds().size(), 2u);
}

TEST_F(RelateAndCopyTest, CopiedTagsAreTheUnionWithoutMarkers) {
  Image* a = Picture("a.jpg");
  Image* b = Picture("b.jpg");
  Picture("c.jpg", false);
  AddFolderItem("inner")->selected = true;
  TheDB.AddTags(a->GetId(), {u".favorite", u"sky", u"tree"});
  TheDB.AddTags(b->GetId(), {u"tree", u"water"});
  TheDB.AddTags(browser_->images[2]->GetId(), {u"cloud"});
  browser_->CopyTags();
  EXPECT_EQ(browser_->clipboardKind, ClipboardTagNames);
  EXPECT_EQ(browser_->clipboard, (Names{u"sky", u"tree", u"water"}));
  EXPECT_EQ(Status(), "Copied tags from selected images.");
}
