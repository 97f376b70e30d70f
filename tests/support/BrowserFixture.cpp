#include "support/BrowserFixture.h"

#include <cstdlib>
#include <filesystem>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "settings/Settings.h"
#include "shell/EventLoop.h"
#include "support/PictureFixtures.h"
#include "support/SdlVideo.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

BrowserFixture::BrowserFixture(int width, int height, bool startInSetUp)
    : width_(width), height_(height), startInSetUp_(startInSetUp) {}

void BrowserFixture::SetUp() {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY is not set)";
  ASSERT_TRUE(StartSdlVideo()) << SDL_GetError();
  SDL_EnableUNICODE(1);
  g_settings.SetInt(WelcomeMessage, kBuildNumber);
  if (!startInSetUp_) return;
  Start();
  ASSERT_FALSE(HasFailure());
}

void BrowserFixture::TearDown() {
  browser_.reset();
  if (started_) EndSessionsLeftOpen();
  SDL_SetModState(KMOD_NONE);
}

// The library keeps viewing sessions open in memory by file id, and the ids of
// the next test's library start again from 1. A test may leave sessions open
// (stepping onto the shown picture opens a second one; pictures taken away
// behind the viewer's back end none): they are written into this test's
// library now, each ended until ending it writes no more rows.
void BrowserFixture::EndSessionsLeftOpen() {
  const DBTable files = TheDB.QueryTable("select id from file");
  for (int row = 0; row < files.Rows(); ++row) {
    for (int written = -1; written != Count("select count(*) from session");) {
      written = Count("select count(*) from session");
      TheDB.EndSession(files.Int(row, 0));
    }
  }
}

// The thumbnail cache goes with the library: it names its entries by file id,
// and the ids of every new library start again from 1.
Browser& BrowserFixture::Start() {
  browser_.reset();
  std::filesystem::create_directories(library_.File("ThumbCache"));
  settings_.Text(DatabaseLocation, Utf8ToUtf16(library_.File("lumisto.db")));
  settings_.Text(ThumbCacheLocation, Utf8ToUtf16(library_.File("ThumbCache")));
  browser_ = std::make_unique<Browser>(width_, height_);
  browser_->pointer = [this](int* x, int* y) {
    *x = pointerX;
    *y = pointerY;
  };
  started_ = true;
  EXPECT_FALSE(browser_->Failed());
  // SDL resizes the process's one window in place for each main screen,
  // keeping its GL context, and the software GL driver reads the window's size
  // again only in the first drawing after a buffer swap: the frames of a main
  // screen larger than the one that drew last would be cut to that one's size
  // until its event loop shows a frame, and the frames a test draws to read
  // back show none.
  if (browser_->WindowOpen()) SDL_GL_SwapBuffers();
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  return *browser_;
}

Image& BrowserFixture::Add(float x, float y, const std::string& name) {
  Image* image = new Image(Image::Detached{}, u"/pictures/" + Utf8ToUtf16(name), 0, false, false, false, u"");
  image->tagsCached = true;
  browser_->images.push_back(image);
  return *Place(image, x, y);
}

Image* BrowserFixture::AddPicture(const std::string& name, int width, int height) {
  return AddPicture(name, width, height, {}, 0, 0);
}

Image* BrowserFixture::AddPicture(const std::string& name, int width, int height, std::vector<unsigned char> rgb,
                                  float x, float y) {
  JpegFixture fixture(width, height, 3);
  fixture.color = std::move(rgb);
  WriteJpeg(folder_.File(name), fixture);
  const std::u16string path = folder_.WideFile(name);
  Image* picture = new Image(path, GetFileModifiedTime(path), false, false, false, u"");
  browser_->images.push_back(picture);
  return Place(picture, x, y);
}

Image* BrowserFixture::AddBrokenPicture(const std::string& name, float x, float y) {
  folder_.Write(name, std::string("\xff\xd8\xff\xe0 this is no picture", 24));
  const std::u16string path = folder_.WideFile(name);
  Image* picture = new Image(path, GetFileModifiedTime(path), false, false, false, u"");
  browser_->images.push_back(picture);
  return Place(picture, x, y);
}

Image* BrowserFixture::AddFolderItem(const std::string& name) {
  Image* item = new Image(Image::Detached{}, folder_.WideFile(name) + u"/", 0, false, false, true, u"");
  browser_->images.push_back(item);
  return item;
}

Image* BrowserFixture::Place(Image* picture, float x, float y) {
  picture->position = picture->drawPosition = picture->home = CanvasPoint{x, y};
  return picture;
}

std::vector<bool> BrowserFixture::Selection() const {
  std::vector<bool> flags;
  for (const Image* image : browser_->images) flags.push_back(image->selected);
  return flags;
}

std::string BrowserFixture::Jpeg(const std::string& name, int width, int height) const {
  const std::string path = folder_.File(name);
  WriteJpeg(path, JpegFixture(width, height, 3));
  return path;
}

void BrowserFixture::Png(const std::string& name) const { WritePng(folder_.File(name), PngFixture(20, 10)); }

std::u16string BrowserFixture::Folder() const { return Utf8ToUtf16(folder_.Path()); }

Image* BrowserFixture::Shown(const std::string& name) const {
  for (Image* image : browser_->images)
    if (Utf16ToUtf8(image->FileName()) == name) return image;
  return nullptr;
}

std::vector<std::string> BrowserFixture::ShownNames() const {
  std::vector<std::string> names;
  for (Image* image : browser_->images) names.push_back(Utf16ToUtf8(image->FileName()));
  return names;
}

std::string BrowserFixture::Status() const { return Utf16ToUtf8(browser_->statusText.GetText()); }

int BrowserFixture::Count(const char* sql) { return TheDB.QueryInt(sql); }

void BrowserFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) browser_->Render(true, true, false);
}

bool BrowserFixture::RenderUntilSettled() {
  for (int frame = 0; frame < 500; ++frame) {
    browser_->Render(true, true, false);
    if (browser_->canvas.redrawFlags == 0) return true;
  }
  return false;
}

void BrowserFixture::RunBatch(std::function<Uint32()> ticks) {
  Quit();
  RunLoop(std::move(ticks));
}

void BrowserFixture::RunOperationBatch() {
  Key(SDLK_q, 0, KMOD_LCTRL);
  RunLoop(nullptr);
}

void BrowserFixture::RunLoop(std::function<Uint32()> ticks) {
  EventLoop loop(*browser_);
  loop.SetReleaseClock(ticks ? std::move(ticks) : [this] { return releaseTime; });
  loop.Run();
}

void BrowserFixture::RunBatchHolding(SDLMod mod, void (*queue)(int), int argument) {
  const std::vector<bool> before = Selection();
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (size_t i = 0; i < before.size(); ++i) browser_->images[i]->selected = before[i];
    SDL_SetModState(mod);
    queue(argument);
    RunBatch();
    if (SDL_GetModState() == mod) return;
    SDL_Delay(50);
  }
  FAIL() << "the modifiers never lasted a batch";
}
