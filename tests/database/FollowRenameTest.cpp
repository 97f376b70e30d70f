// The library following a file the program renamed or moved: the folder link
// goes with it, the views' links take its new name, its new words are indexed.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "IdentityFixture.h"
#include "util/TextConversion.h"

namespace {

using LinkRows = std::vector<std::string>;

constexpr int kAdded = 1300000000;

// A picture laid out in its folder and in the user view "Trip", whose file
// the program then renames or moves.
class FollowRenameTest : public IdentityTest {
 protected:
  FollowRenameTest() {
    clock.now = kAdded;
    path = Picture("album/sea.jpg", "sea");
    picture = Record(path, kTime);
    id = picture->GetId();
    trip = db.GetPathId(u"Trip", true, true);
    db.GetFileId(*Record(path, kTime, u"Trip"));
    db.SetPosition(u"sea.jpg", id, Folder(path), kTime, 1.0f, 2.0f);
    db.SetPosition(u"sea.jpg", id, trip, kTime, 3.0f, 4.0f);
    clock.now = kAdded + 500;
  }

  // The file goes where the program puts it, and the library follows.
  void Follow(DBFile& file, const std::string& relative, bool keepPosition) {
    const std::u16string to = folder.WideFile(relative);
    ASSERT_EQ(std::rename(Utf16ToUtf8(file.path).c_str(), Utf16ToUtf8(to).c_str()), 0);
    db.FollowRename(file, to, keepPosition);
  }
  // Every link of the file: where (a folder below the test's folder, or a
  // view), its name, its last-write and added times after kTime and kAdded,
  // and its position.
  LinkRows Links(int file) {
    const std::string top = folder.Path() + "/";
    const DBTable rows =
        db.QueryTable("select path,name,modified,added,x,y from link_file_path where file=%d", file);
    LinkRows links;
    for (int row = 0; row < rows.Rows(); ++row) {
      std::string where = Utf16ToUtf8(db.GetPathName(rows.Int(row, 0)));
      if (where.rfind(top, 0) == 0) where.erase(0, top.size());
      links.push_back(where + " " + Utf16ToUtf8(rows.Text(row, 1)) + " " + std::to_string(rows.Int(row, 2) - kTime) +
                      " " + std::to_string(rows.Int(row, 3) - kAdded) + " " + Utf16ToUtf8(rows.Text(row, 4)) + "," +
                      Utf16ToUtf8(rows.Text(row, 5)));
    }
    std::sort(links.begin(), links.end());
    return links;
  }
  int Words(int file, const char* word) {
    return db.QueryInt("select count(*) from link_word_file,word where word.id=link_word_file.word and file=%d and "
                       "name='%q'",
                       file, word);
  }

  std::u16string path;
  std::unique_ptr<DBFile> picture;
  int id = 0;
  int trip = 0;
};

}  // namespace

// Renamed in its folder, the picture keeps its times and positions under the
// new name; a link that stood at the new name (a file that has gone) gives
// way, and the new name's words join the index beside the old ones.
TEST_F(FollowRenameTest, ARenamedPictureKeepsItsPlaces) {
  const std::u16string gone = Picture("album/kept_sea.jpg", "gone");
  const int goneId = db.GetFileId(*Record(gone, kTime));
  std::remove(Utf16ToUtf8(gone).c_str());
  SetAutoExtractWords(1);
  Follow(*picture, "album/kept_sea.jpg", true);
  EXPECT_EQ(Links(id), (LinkRows{"Trip kept_sea.jpg 0 0 3.0,4.0", "album kept_sea.jpg 0 0 1.0,2.0"}));
  EXPECT_EQ(Links(goneId), LinkRows{});
  EXPECT_EQ(Words(id, "kept"), 1);
}

// Moved into a folder the library has never seen, the picture is filed there
// to be placed as a new one; the view keeps its place. A picture the library
// knew only through a view gets the folder link its new folder would give it.
TEST_F(FollowRenameTest, AMovedPictureIsFiledInItsNewFolder) {
  Picture("sorted/other.jpg", "other");
  Follow(*picture, "sorted/sea.jpg", false);
  EXPECT_EQ(Links(id), (LinkRows{"Trip sea.jpg 0 0 3.0,4.0", "sorted sea.jpg 0 0 ,"}));

  std::unique_ptr<DBFile> loose = Record(Picture("loose/sun.jpg", "sun"), kTime, u"Trip");
  const int sun = loose->GetId();
  ASSERT_EQ(Links(sun), LinkRows{"Trip sun.jpg 0 500 ,"});
  Follow(*loose, "sorted/sun.jpg", false);
  EXPECT_EQ(Links(sun), (LinkRows{"Trip sun.jpg 0 500 ,", "sorted sun.jpg 0 500 ,"}));
}

// A view lists a picture by name: it keeps the old name while another folder
// still holds the file under it (that copy may be the one it means), and
// keeps the link it already had under the new name.
TEST_F(FollowRenameTest, AViewKeepsTheNameItMeans) {
  Picture("copy/sea.jpg", "sea");
  ASSERT_EQ(db.GetFileId(*Record(folder.WideFile("copy/sea.jpg"), kTime)), id);
  Follow(*picture, "album/kept_sea.jpg", true);
  EXPECT_EQ(Links(id), (LinkRows{"Trip sea.jpg 0 0 3.0,4.0", "album kept_sea.jpg 0 0 1.0,2.0", "copy sea.jpg 0 500 ,"}));

  std::unique_ptr<DBFile> sky = Record(Picture("album/sky.jpg", "sky"), kTime);
  const int skyId = sky->GetId();
  for (const char* name : {"sky.jpg", "kept_sky.jpg"}) {
    db.Exec("insert into link_file_path (name,file,path,modified,added,x,y) values ('%q',%d,%d,%d,%d,%d,%d)", name,
            skyId, trip, kTime, kAdded, name[0] == 's' ? 5 : 7, 8);
  }
  Follow(*sky, "album/kept_sky.jpg", true);
  EXPECT_EQ(Links(skyId), (LinkRows{"Trip kept_sky.jpg 0 0 7.0,8.0", "album kept_sky.jpg 0 500 ,"}));
}
