// Loads a folder or saves its layout over and over in a real main screen,
// for scripts/kill-test to kill at random moments; checks a library after.
//
//   view_driver make <folder> <count>    writes <count> JPEG pictures
//   view_driver load <folder> <library>  forgets every file, loads the folder as new, repeatedly
//   view_driver save <folder> <library>  loads the folder once, then moves and saves it, repeatedly
//   view_driver check <library>          prints the integrity check and the row counts

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "util/TextConversion.h"

namespace {

int Make(const std::string& folder, int count) {
  for (int i = 0; i < count; ++i) {
    JpegFixture fixture(300 + i % 50, 200 + i % 30, 3);
    WriteJpeg(folder + "/picture_" + std::to_string(10000 + i) + ".jpg", fixture);
  }
  return 0;
}

int Check(const std::string& library) {
  DBInterface db;
  db.OpenFile(Utf8ToUtf16(library));
  DBTable check = db.QueryTable("pragma integrity_check");
  std::printf("%s files=%d links=%d\n", Utf16ToUtf8(check.Text(0, 0)).c_str(),
              db.QueryInt("select count(*) from file"), db.QueryInt("select count(*) from link_file_path"));
  return check.Rows() == 1 && check.Text(0, 0) == u"ok" ? 0 : 1;
}

void Forget() {
  Transaction transaction(TheDB);
  TheDB.Exec("delete from link_file_path");
  TheDB.Exec("delete from file");
  transaction.Commit();
}

int Drive(bool save, const std::string& folder, const std::string& library) {
  if (!StartSdlVideo()) return 2;
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  Browser browser(320, 240);
  if (browser.Failed()) return 2;
  const LibraryOptions options = TheDB.Options();
  TheDB.OpenFile(Utf8ToUtf16(library));
  TheDB.SetOptions(options);
  const std::u16string path = Utf8ToUtf16(folder) + u"/";
  if (save) browser.LoadDirectory(path, false);
  for (int round = 0;; ++round) {
    if (save) {
      for (Image* image : browser.images) {
        image->position.x += static_cast<float>(std::rand() % 200 - 100);
        image->position.y += static_cast<float>(std::rand() % 200 - 100);
      }
      browser.SaveLayout(browser.images, false);
    } else {
      // Only the view on the screen is kept: the rows of the one before are gone.
      browser.DiscardImages(browser.images, false, false);
      Forget();
      browser.LoadDirectory(path, false);
      for (ViewSnapshot& view : browser.backStack) browser.DiscardImages(view.images, false, false);
      browser.backStack.clear();
    }
    std::printf("round %d\n", round);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "make") == 0) return Make(argv[2], std::atoi(argv[3]));
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
  if (argc == 4 && (std::strcmp(argv[1], "load") == 0 || std::strcmp(argv[1], "save") == 0))
    return Drive(argv[1][0] == 's', argv[2], argv[3]);
  std::fprintf(stderr, "usage: view_driver make|load|save|check ...\n");
  return 2;
}
