// Loads a folder or saves its layout over and over in a real main screen,
// or moves a folder's pictures elsewhere, for scripts/kill-test and
// scripts/kill-test-move to kill at random moments; checks a library after
// and lists where it knows the files.
//
//   view_driver make <folder> <count> [bytes]  writes <count> JPEG pictures, padded to [bytes] each
//   view_driver load <folder> <library>  forgets every file, loads the folder as new, repeatedly
//   view_driver save <folder> <library>  loads the folder once, then moves and saves it, repeatedly
//   view_driver move <folder> <target> <library>  loads the folder, selects every picture and
//                                        moves them into the target folder (Move files), once
//   view_driver open <folder> <library>  loads the folder once
//   view_driver check <library>          prints the integrity check and the row counts
//   view_driver links <library>          prints the full path of every folder link, one a line

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "support/TestFolder.h"
#include "util/TextConversion.h"

namespace {

// Comment segments of noise after the start of image make a picture as large
// as a photograph without making it slow to write or decode.
void PadJpeg(const std::string& path, size_t bytes, unsigned seed) {
  std::string jpeg = ReadFileBytes(path);
  std::string padding;
  while (jpeg.size() + padding.size() + 4 < bytes) {
    const size_t length = std::min<size_t>(65533, bytes - jpeg.size() - padding.size() - 4);
    padding += "\xFF\xFE";
    padding += static_cast<char>((length + 2) >> 8);
    padding += static_cast<char>((length + 2) & 0xFF);
    for (size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      padding += static_cast<char>(seed >> 16);
    }
  }
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fwrite(jpeg.data(), 1, 2, out);
  std::fwrite(padding.data(), 1, padding.size(), out);
  std::fwrite(jpeg.data() + 2, 1, jpeg.size() - 2, out);
  std::fclose(out);
}

int Make(const std::string& folder, int count, size_t bytes) {
  for (int i = 0; i < count; ++i) {
    JpegFixture fixture(300 + i % 50, 200 + i % 30, 3);
    const std::string path = folder + "/picture_" + std::to_string(10000 + i) + ".jpg";
    WriteJpeg(path, fixture);
    if (bytes > 0) PadJpeg(path, bytes, static_cast<unsigned>(i));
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

int Links(const std::string& library) {
  DBInterface db;
  db.OpenFile(Utf8ToUtf16(library));
  DBTable links = db.QueryTable(
      "select link_file_path.path,link_file_path.name from link_file_path,path where "
      "path.rowid=link_file_path.path and not path.virtual");
  for (int row = 0; row < links.Rows(); ++row)
    std::printf("%s%s\n", Utf16ToUtf8(db.GetPathNameWithSeparator(links.Int(row, 0))).c_str(),
                Utf16ToUtf8(links.Text(row, 1)).c_str());
  return 0;
}

void Forget() {
  Transaction transaction(TheDB);
  TheDB.Exec("delete from link_file_path");
  TheDB.Exec("delete from file");
  transaction.Commit();
}

// A main screen over the given library; null when it cannot be made.
std::unique_ptr<Browser> OpenBrowser(const std::string& library) {
  if (!StartSdlVideo()) return nullptr;
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  auto browser = std::make_unique<Browser>(320, 240);
  if (browser->Failed()) return nullptr;
  const LibraryOptions options = TheDB.Options();
  TheDB.OpenFile(Utf8ToUtf16(library));
  TheDB.SetOptions(options);
  return browser;
}

int Move(const std::string& folder, const std::string& target, const std::string& library) {
  std::unique_ptr<Browser> browser = OpenBrowser(library);
  if (!browser) return 2;
  browser->LoadDirectory(Utf8ToUtf16(folder) + u"/", false);
  for (Image* image : browser->images) image->selected = true;
  std::printf("moving %zu\n", browser->images.size());
  std::fflush(stdout);
  browser->RenameFiles(Utf8ToUtf16(target), true);
  std::printf("moved: %s\n", Utf16ToUtf8(browser->statusText.GetText()).c_str());
  return 0;
}

int Open(const std::string& folder, const std::string& library) {
  std::unique_ptr<Browser> browser = OpenBrowser(library);
  if (!browser) return 2;
  browser->LoadDirectory(Utf8ToUtf16(folder) + u"/", false);
  std::printf("opened %zu\n", browser->images.size());
  return 0;
}

int Drive(bool save, const std::string& folder, const std::string& library) {
  std::unique_ptr<Browser> owned = OpenBrowser(library);
  if (!owned) return 2;
  Browser& browser = *owned;
  const std::u16string path = Utf8ToUtf16(folder) + u"/";
  if (save) browser.LoadDirectory(path, false);
  for (int round = 0;; ++round) {
    if (save) {
      for (Image* image : browser.images) {
        image->position.x += static_cast<float>(std::rand() % 200 - 100);
        image->position.y += static_cast<float>(std::rand() % 200 - 100);
      }
      browser.SaveLayout(browser.images, false, browser.titleText.GetText());
    } else {
      // Only the view on the screen is kept: the rows of the one before are gone.
      browser.DiscardImages(browser.images, false, false, u"");
      Forget();
      browser.LoadDirectory(path, false);
      for (ViewSnapshot& view : browser.backStack) browser.DiscardImages(view.images, false, false, u"");
      browser.backStack.clear();
    }
    std::printf("round %d\n", round);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "make") == 0)
    return Make(argv[2], std::atoi(argv[3]), argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 0);
  if (argc == 5 && std::strcmp(argv[1], "move") == 0) return Move(argv[2], argv[3], argv[4]);
  if (argc == 4 && std::strcmp(argv[1], "open") == 0) return Open(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "links") == 0) return Links(argv[2]);
  if (argc == 4 && (std::strcmp(argv[1], "load") == 0 || std::strcmp(argv[1], "save") == 0))
    return Drive(argv[1][0] == 's', argv[2], argv[3]);
  std::fprintf(stderr, "usage: view_driver make|load|save|move|open|check|links ...\n");
  return 2;
}
