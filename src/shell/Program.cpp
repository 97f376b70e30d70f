#include "shell/Program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "images/ThumbCache.h"
#include "platform/ProcessMemory.h"
#include "runtime/RedrawFlags.h"
#include "runtime/VideoStart.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "shell/CommandLine.h"
#include "shell/EventLoop.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "views/ViewLocations.h"

// A failure has shown its box; the program starts with what the view holds.
// "-find" searches deeply, "-deepfind" among tags only.
void OpenFirstView(Browser& browser, const FirstView& first) {
  if (first.kind == FirstView::DeepSearch || first.kind == FirstView::TagsSearch) {
    try {
      browser.Search(first.terms, first.kind == FirstView::TagsSearch, true);
    } catch (const CExp&) {
    }
    return;
  }
  if (first.kind != FirstView::Path) return;
  const FirstLocation location = FirstLocationOf(first.path);
  if (!location.path.empty()) {
    try {
      browser.LoadDirectory(location.path, location.fromFile);
    } catch (const CExp&) {
    }
  }
  // An argument that is not UTF-8 was refused on stderr and names nothing.
  const std::u16string failure = first.path.empty() && !first.argument.empty()
                                     ? CannotOpenText(first.argument, PathTooLongText())
                                     : location.failure;
  if (!failure.empty()) browser.SetStatus(failure, true);
}

static void RunBrowser(Browser& browser, const FirstView& first) {
  SetMainBrowser(&browser.canvas.redrawFlags);
  OpenFirstView(browser, first);
  EventLoop(browser).Run();
  try {
    TrimThumbCache();
  } catch (const CExp&) {
  }
}

int RunProgram(int argc, const char* const* argv) {
  // The settings, built before main, could not make the data folder and have
  // said so: no start path may write a library, a cache entry or a setting.
  if (!g_settings.DataFolderMade()) return 1;
  // A write past the file-size limit (ulimit -f) then fails with EFBIG and is
  // reported as any failed write is; by default the signal would end the
  // program on the spot, without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  UseMmapForLargeAllocations();
  const std::vector<std::u16string> arguments = ProgramArguments(argc, argv);
  const std::vector<MaintenanceStep> maintenance = MaintenanceSteps(arguments);
  if (!maintenance.empty()) {
    RunMaintenanceSteps(maintenance);
    return 0;
  }

  if (!StartVideo(std::getenv("DISPLAY") ? 20 : 1)) {
    std::fprintf(stderr, "Lumisto needs a graphical display and cannot open one: %s\n",
                 SDL_GetError());
    return 1;
  }
  // Runs before the globals are destroyed, so the settings are written last.
  // The sanitizer build leaves SDL running: shutting it down unloads the GL
  // driver with a few allocations of its own, which the leak checker would
  // report as the program's.
#ifndef LUMISTO_SANITIZED
  std::atexit(SDL_Quit);
#endif
  SDL_EnableUNICODE(1);
  SDL_EnableKeyRepeat(500, 30);
  const SDL_VideoInfo* desktop = SDL_GetVideoInfo();

  Browser browser(desktop->current_w, desktop->current_h);
  if (browser.Failed()) {
    // The other failures have shown their boxes.
    if (!browser.WindowOpen())
      std::fprintf(stderr, "Lumisto cannot open its window: %s\n", SDL_GetError());
    return 1;
  }
  RunBrowser(browser, ChooseFirstView(arguments));
  return 0;
}
