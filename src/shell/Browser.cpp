/*
 * Builds and tears down the main screen. The constructor opens the SDL window, then the library,
 * settings, textures and projection. It marks the object constructed only after all of these
 * succeed and the welcome text and snow flag are set, and attaches the window message boxes and
 * on-screen progress last. The destructor detaches those, releases the side lists and tooltip,
 * ends a viewer session, discards the views and frees the shared textures when they were made.
 */
#include "shell/Browser.h"

#include <cstdlib>
#include <ctime>

#include "canvas/Lasso.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "settings/Settings.h"
#include "shell/SnowDays.h"
#include "shell/ViewProgressOnScreen.h"
#include "util/Exceptions.h"
#include "widgets/FilmStrip.h"
#include "widgets/Fonts.h"
#include "widgets/ListView.h"
#include "widgets/MessageBoxPresenter.h"

const char16_t* const kWelcomeText =
    u"Welcome!\nThis is your first time of running this build of Lumisto. Move the mouse to the "
    u"top edge of the screen to open the main menu. Move mouse to the left and right edges and "
    u"left click to open and close the file list (left side) or the tag list (right side).\n"
    u"Click to close this message.";

// Reads local time once, at construction, so the flag does not change during a run that crosses
// midnight.
static bool SnowToday() {
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  return IsSnowDay(local);
}

// The large centred message: fitted to its text, 16 pixels around it.
static TextPanel MessagePanel(int maxWidth) {
  TextPanel panel(g_fonts.StatusLineFont, maxWidth);
  panel.margin = 16;
  return panel;
}

Browser::Browser(int desktopWidth, int desktopHeight)
    : titleText(g_fonts.DirectoryFont, 0),
      statusText(g_fonts.StatusLineFont, 0),
      messageText(MessagePanel(0)),
      hoverTitle(g_fonts.StatusLineFont, 0),
      lockPositions(g_settings.GetInt(LockedOnLoad) != 0) {
  windowOpen_ = OpenWindow(desktopWidth, desktopHeight);
  if (!windowOpen_) return;
  // Each failure below has shown its box already; the object then stays
  // unusable and the program ends without a frame.
  try {
    TheDB.Open();
    ApplySettings();
    CreateTextures();
    SetProjection();
  } catch (const CExp&) {
    // constructed_ stays false, which Failed() reports.
    return;
  }
  inputField.Resize(screenWidth);
  // The real width exists only after OpenWindow, so the panel is rebuilt at three quarters of it:
  // a 1024-pixel screen gives 768.
  messageText = MessagePanel(3 * screenWidth / 4);
  // A stored number at or above kBuildNumber suppresses the text. The new number reaches the
  // registry only when g_settings is saved.
  if (g_settings.GetInt(WelcomeMessage) < kBuildNumber) {
    messageText.SetText(kWelcomeText, true);
    g_settings.SetInt(WelcomeMessage, kBuildNumber);
  }
  SDL_WM_SetCaption("Lumisto", nullptr);
  canvas.redrawFlags |= RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame;
  snowing = SnowToday();
  constructed_ = true;
  InstallWindowMessageBoxes();
  AttachViewProgressOnScreen(*this);
}

bool Browser::OpenWindow(int desktopWidth, int desktopHeight) {
  const int bitDepth = g_settings.GetInt(BitDepth);
  // A depth of 16 asks for 5 bits per channel and 24 or more asks for 8. Any other depth leaves
  // the channel sizes to SDL.
  int channelBits = bitDepth == 16 ? 5 : bitDepth > 23 ? 8 : 0;
  if (channelBits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channelBits);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  setenv("SDL_VIDEO_CENTERED", "1", 1);

  // A full-screen mode the display refuses gets no window-sized fallback.
  if (g_settings.GetInt(Fullscreen) != 0) {
    screenWidth = g_settings.GetInt(ResolutionX);
    screenHeight = g_settings.GetInt(ResolutionY);
    return SDL_SetVideoMode(screenWidth, screenHeight, bitDepth,
                            SDL_FULLSCREEN | SDL_OPENGL | SDL_NOFRAME) != nullptr;
  }
  // The windowed path uses 32 bits whatever BitDepth says, and takes the size SDL actually
  // granted.
  SDL_Surface* surface =
      SDL_SetVideoMode(desktopWidth, desktopHeight, 32, SDL_OPENGL | SDL_NOFRAME);
  if (!surface) return false;
  screenWidth = surface->w;
  screenHeight = surface->h;
  return true;
}

Browser::~Browser() {
  DetachViewProgressOnScreen();
  RemoveWindowMessageBoxes();
  leftList.reset();
  rightList.reset();
  dragTooltip.reset();
  // The picture still being viewed is written down while it is known.
  if (viewMode == ViewViewer && currentImage >= 0 && currentImage < static_cast<int>(images.size()) &&
      g_runtime.KeepAccurateLogs != 0) {
    // Any exception is swallowed because a destructor must not throw, and DiscardViews and the
    // texture release still have to run.
    try {
      TheDB.EndSession(images[currentImage]->GetId());
    } catch (...) {
    }
  }
  DiscardViews();
  // A constructor that failed early may not have reached CreateTextures, so the textures are freed
  // only when they were made.
  if (texturesMade_) DeleteSharedTextures();
}
