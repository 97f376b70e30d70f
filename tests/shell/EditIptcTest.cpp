// Edit IPTC data (F9) on pictures of the test's library, the form answered
// through its model without a window: what it shows, what each file gets, its
// time, and how the library files the new content.

#include <sys/stat.h>

#include <ctime>
#include <functional>

#include "FileCommandsFixture.h"
#include "database/FileDigest.h"
#include "metadata/IPTCFile.h"
#include "platform/FileSystem.h"
#include "runtime/CommandCode.h"
#include "shell/CommandSwitch.h"
#include "support/FakeMeasure.h"
#include "support/IptcJpeg.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "widgets/EditIPTCDialog.h"

namespace {

using Names = std::vector<std::u16string>;
constexpr int kOldTime = 1000000000;

SDL_keysym KeyOf(SDLKey sym, char16_t unicode = 0) {
  SDL_keysym key = {};
  key.sym = sym;
  key.unicode = unicode;
  return key;
}

struct Texts {
  std::string headline, caption, copyright;
  std::vector<std::string> keywords;
};

class EditIptcTest : public FileCommandsFixture {
 protected:
  void SetUp() override {
    FileCommandsFixture::SetUp();
    SetIPTCDialogRunnerForTesting([this](IPTCDialogState& state) {
      EditIPTCForm form(measure_, state.record, state.path);
      shown.push_back({Utf16ToUtf8(form.FieldText(IPTCHeadline)), Utf16ToUtf8(form.FieldText(IPTCCaption)),
                       Utf16ToUtf8(form.FieldText(IPTCCopyright)), {}});
      shownPaths.push_back(Utf16ToUtf8(form.Path()));
      for (const SDL_keysym& key : keys) form.Key(key);
      return ApplyIPTCForm(form, state);
    });
  }
  void TearDown() override {
    SetIPTCDialogRunnerForTesting(nullptr);
    FileCommandsFixture::TearDown();
  }

  // A JPEG with these texts in its IPTC block, last written at kOldTime.
  Image* IptcPicture(const std::string& name, const Texts& texts, bool selected = true) {
    std::string datasets = IptcDataset(2, 105, texts.headline) + IptcDataset(2, 120, texts.caption) +
                           IptcDataset(2, 116, texts.copyright);
    for (const std::string& keyword : texts.keywords) datasets += IptcDataset(2, 25, keyword);
    return Shown(MakeIptcJpeg(folder_, name, datasets), selected);
  }
  Image* Shown(const std::string& path, bool selected) {
    SetModifiedTime(path, kOldTime);
    Image* picture = new Image(Utf8ToUtf16(path), kOldTime, false, false, false, u"");
    picture->selected = selected;
    browser_->images.push_back(picture);
    return picture;
  }
  static Texts InFile(const Image* picture) {
    const IPTCInfo info = ReadIPTC(picture->sourcePath);
    Texts texts{Utf16ToUtf8(info.headline), Utf16ToUtf8(info.caption), Utf16ToUtf8(info.copyrightNotice), {}};
    for (const std::u16string& keyword : info.keywords) texts.keywords.push_back(Utf16ToUtf8(keyword));
    return texts;
  }
  void F9() {
    WorkingInput input;
    RunCommand(*browser_, CommandEditIptc, input);
  }

  // The keys given to the form: typing, Tab, and Save from a field.
  void Type(const std::u16string& text) {
    for (char16_t c : text) keys.push_back(KeyOf(SDLK_UNKNOWN, c));
  }
  void Tab(int times = 1) {
    for (int i = 0; i < times; ++i) keys.push_back(KeyOf(SDLK_TAB));
  }
  void SaveFrom(int field, bool modifyTime) {
    Tab(IPTCModifyTime - field);
    if (modifyTime) keys.push_back(KeyOf(SDLK_SPACE));
    Tab();
    keys.push_back(KeyOf(SDLK_RETURN));
  }

  std::vector<SDL_keysym> keys;
  std::vector<Texts> shown;
  std::vector<std::string> shownPaths;

 private:
  FakeMeasure measure_;
};

bool operator==(const Texts& a, const Texts& b) {
  return a.headline == b.headline && a.caption == b.caption && a.copyright == b.copyright &&
         a.keywords == b.keywords;
}

std::ostream& operator<<(std::ostream& out, const Texts& t) {
  out << "{" << t.headline << " | " << t.caption << " | " << t.copyright << " |";
  for (const std::string& keyword : t.keywords) out << " " << keyword;
  return out << "}";
}

}  // namespace

TEST_F(EditIptcTest, WithoutAReadablePictureNothingIsShown) {
  Image* a = IptcPicture("a.jpg", {"A", "", "", {}}, false);
  F9();
  AddFolderItem("inner")->selected = true;
  AddFolderItem("outer")->selected = true;
  F9();
  // One picture whose block cannot be read: a resource claiming more bytes
  // than the block holds.
  const std::string broken = folder_.Write(
      "broken.jpg", WithApp13(ReadFileBytes(Path(a)), std::string("Photoshop 3.0\0008BIM\004\004\0\0\177\377\377\377x", 27)));
  for (Image* image : browser_->images) image->selected = false;
  Shown(broken, true);
  ASSERT_THROW(ReadIPTC(Utf8ToUtf16(broken)), CWarningExp);
  browser_->canvas.redrawFlags = 0;
  F9();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(browser_->canvas.redrawFlags, 0);
  EXPECT_EQ(boxes.Text(), "");
}

// One picture: the form shows its texts and path; what is saved replaces
// them, its keywords stay, and its time stays unless the box was checked.
TEST_F(EditIptcTest, OnePictureShowsItsTextsAndKeepsItsTimeUnlessAsked) {
  Image* a = IptcPicture("a.jpg", {"Beach", "Evening", "Ann", {"sea", "sand"}});
  const int oldId = a->GetId();
  Type(u"Sunny ");
  SaveFrom(IPTCHeadline, false);
  browser_->canvas.redrawFlags = 0;
  F9();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (Texts{"Beach", "Evening", "Ann", {}}));
  EXPECT_EQ(shownPaths[0], Path(a));
  EXPECT_EQ(InFile(a), (Texts{"Sunny Beach", "Evening", "Ann", {"sea", "sand"}}));
  EXPECT_EQ(GetFileModifiedTime(a->sourcePath), kOldTime);
  EXPECT_EQ(browser_->canvas.redrawFlags & 7, 7);
  EXPECT_NE(a->id, oldId);

  keys.clear();
  Type(u"x");
  SaveFrom(IPTCHeadline, true);
  const int before = static_cast<int>(std::time(nullptr));
  F9();
  EXPECT_EQ(InFile(a).headline, "xSunny Beach");
  EXPECT_GE(GetFileModifiedTime(a->sourcePath), before);
  EXPECT_EQ(boxes.Text(), "");
}

// Several pictures: the form starts empty; a typed field reaches every file, a
// field typed and erased empties it in every file, and a field left alone
// keeps each file's own text; keywords stay. The library then knows each
// picture by its new content, with its tags and position.
TEST_F(EditIptcTest, SeveralPicturesGetOnlyTheFieldsTheUserEdited) {
  Image* a = IptcPicture("a.jpg", {"A", "about a", "Bo", {"k"}});
  Picture("x.jpg", false);
  Image* b = IptcPicture("b.jpg", {"B", "about b", "", {"k", "l"}});
  AddFolderItem("inner")->selected = true;
  const int folder = TheDB.GetPathId(Utf8ToUtf16(folder_.Path()), false, false);
  for (Image* picture : {a, b}) {
    TheDB.AddTags(picture->GetId(), {u"sea"});
    TheDB.SetPosition(picture->FileName(), picture->GetId(), folder, kOldTime, 5, 6);
  }
  Tab();
  Type(u"x");
  keys.push_back(KeyOf(SDLK_BACKSPACE));
  Tab();
  Type(u"Ann");
  SaveFrom(IPTCCopyright, false);
  F9();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (Texts{"", "", "", {}}));
  EXPECT_EQ(shownPaths[0], "");
  EXPECT_EQ(InFile(a), (Texts{"A", "", "Ann", {"k"}}));
  EXPECT_EQ(InFile(b), (Texts{"B", "", "Ann", {"k", "l"}}));
  for (Image* picture : {a, b}) {
    SCOPED_TRACE(Path(picture));
    std::string digest;
    ASSERT_TRUE(ComputeFileMD5(Path(picture), &digest));
    EXPECT_EQ(TheDB.QueryInt("select id from file where hash='%q'", digest), picture->id);
    EXPECT_EQ(TheDB.GetFileTags(picture->id), Names{u"sea"});
    float x = 0, y = 0;
    EXPECT_TRUE(TheDB.GetPosition(picture->FileName(), kOldTime, folder, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
  }
}

// A file that fails ends the walk with its message in the "Error" box: a PNG,
// after the JPEG before it was written and filed; the one after it is left.
TEST_F(EditIptcTest, APngAmongJpegsStopsTheWalkWithAnErrorBox) {
  Image* a = IptcPicture("a.jpg", {"A", "", "", {}});
  Png("b.png");
  Shown(folder_.File("b.png"), true);
  Image* c = IptcPicture("c.jpg", {"C", "", "", {}});
  const int idA = a->GetId(), idC = c->GetId();
  const std::string bytesC = ReadFileBytes(Path(c));
  Type(u"H");
  SaveFrom(IPTCHeadline, false);
  F9();
  EXPECT_EQ(boxes.Text(), ScriptedMessageBoxes::Line("Error", "IPTC header malformed", "OK", "OK"));
  EXPECT_EQ(InFile(a).headline, "H");
  EXPECT_NE(a->id, idA);
  EXPECT_EQ(ReadFileBytes(Path(c)), bytesC);
  EXPECT_EQ(c->id, idC);
}

// A file without its owner-write bit is never replaced (also by root).
TEST_F(EditIptcTest, AReadOnlyFileIsLeftAsItWas) {
  Image* a = IptcPicture("a.jpg", {"A", "", "", {}});
  ASSERT_EQ(chmod(Path(a).c_str(), 0444), 0);
  const std::string bytes = ReadFileBytes(Path(a));
  const int id = a->GetId();
  Type(u"H");
  SaveFrom(IPTCHeadline, false);
  F9();
  EXPECT_EQ(boxes.Text(), ScriptedMessageBoxes::Line("Error", "Failed to move image\\n", "OK", "OK"));
  EXPECT_EQ(ReadFileBytes(Path(a)), bytes);
  EXPECT_EQ(a->id, id);
}

// After Add prefix the renamed file is the one edited and filed, under the
// name it has now.
TEST_F(EditIptcTest, ARenamedPictureIsEditedWhereItIsNow) {
  Image* a = IptcPicture("a.jpg", {"A", "", "", {}});
  browser_->RenameFiles(u"2008_", false);
  ASSERT_EQ(Path(a), folder_.File("2008_a.jpg"));
  Type(u"H");
  SaveFrom(IPTCHeadline, false);
  F9();
  EXPECT_EQ(shownPaths[0], folder_.File("2008_a.jpg"));
  EXPECT_EQ(InFile(a).headline, "HA");
  std::string digest;
  ASSERT_TRUE(ComputeFileMD5(Path(a), &digest));
  EXPECT_EQ(TheDB.QueryInt("select id from file where hash='%q'", digest), a->id);
  const int folder = TheDB.GetPathId(Utf8ToUtf16(folder_.Path()), false, false);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where name='2008_a.jpg' and file=%d and path=%d",
                           a->id, folder),
            1);
  EXPECT_EQ(TheDB.QueryInt("select count(*) from link_file_path where name='a.jpg'"), 0);
  EXPECT_EQ(boxes.Text(), "");
}

// In the viewer the picture shown is edited alone, as one picture.
TEST_F(EditIptcTest, InTheViewerTheShownPictureIsEdited) {
  Image* a = IptcPicture("a.jpg", {"A", "", "", {}});
  Image* b = IptcPicture("b.jpg", {"B", "", "", {}});
  browser_->OpenImage(1);
  Type(u"H");
  SaveFrom(IPTCHeadline, false);
  F9();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].headline, "B");
  EXPECT_EQ(InFile(b).headline, "HB");
  EXPECT_EQ(InFile(a).headline, "A");
}
