#include <GL/gl.h>

#include <algorithm>

#include "canvas/Camera.h"
#include "canvas/Lasso.h"
#include "canvas/Relaxation.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "images/LoadingWork.h"
#include "platform/ProcessMemory.h"
#include "runtime/BackgroundJobs.h"
#include "runtime/LoadTrace.h"
#include "runtime/RedrawFlags.h"
#include "runtime/RuntimeValues.h"
#include "runtime/SharedTextures.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "widgets/FilmStrip.h"
#include "widgets/ListView.h"
#include "widgets/PushedMatrix.h"
#include "widgets/Snow.h"

namespace {

// The built-in image drawn at an edge strip while the pointer is in it.
constexpr int kEdgeArrowIcon = 28;

// Milliseconds the typed text must rest before its completions are looked up.
constexpr Uint32 kCompletionPause = 400;

// What one frame knows while it draws.
struct Frame {
  bool interactive;
  Uint32 start;
  int pointerX;
  int pointerY;
  // Canvas pictures that did loading work so far.
  int loads = 0;
};

// Whether a picture's box, grown by its border and one thumbnail, reaches the
// screen; touching an edge counts.
bool OnScreen(const Browser& browser, const Image& picture, float zoom) {
  const float e = (1 + g_runtime.BorderSize) * g_runtime.ThumbSize;
  const float x = browser.canvas.camera.currentX + picture.drawPosition.x;
  const float y = browser.canvas.camera.currentY + picture.drawPosition.y;
  const float halfW = browser.screenWidth / 2, halfH = browser.screenHeight / 2;
  return (x - e) * zoom <= halfW && (x + e) * zoom >= -halfW && (y - e) * zoom <= halfH &&
         (y + e) * zoom >= -halfH;
}

// A software GL driver (Mesa's llvmpipe) keeps a copy of its drawing state
// for every change of texture or blending until the frame is rasterized, and
// keeps that memory for later frames: a frame of a thousand thumbnails,
// several changes each, would hold the process at hundreds of megabytes for
// good. Handing the drawing over every few pictures lets it rasterize while
// the next ones are given, and waiting for it now and then bounds what it
// holds. Every handover costs the frame time, a wait most of all (a frame of
// 2,000 thumbnails waiting every 16 takes twice as long): the progress display
// of a folder load, which repaints a view of any size many times, bounds the
// memory closely; an interactive frame waits four times less often, which
// keeps it near its bare drawing time. Elsewhere the calls cost next to
// nothing.
struct Handovers {
  int perFlush;
  int perFinish;
};
constexpr Handovers kProgressHandovers{4, 16};
constexpr Handovers kInteractiveHandovers{16, 64};

bool LoadShownPictures(Browser& browser, std::vector<Image*>* failed);

// At each handover of an interactive frame the workers' deliveries since are
// taken too, as between frames (FollowDecodeWorkers): a frame of many
// pictures takes long, and a worker whose picture is done would otherwise
// wait for its end. Pictures that fail meanwhile are collected, for the frame
// to take out after its walk.
void PassDrawingOn(Browser& browser, const Frame& frame, int drawn, std::vector<Image*>& failed) {
  const Handovers& every = frame.interactive ? kInteractiveHandovers : kProgressHandovers;
  if (drawn % every.perFlush != 0) return;
  if (frame.interactive && TakeBackgroundProgress(0)) LoadShownPictures(browser, &failed);
  if (drawn % every.perFinish == 0)
    glFinish();
  else
    glFlush();
}

// The canvas pictures a frame shows, from the last to the first (so that the
// first lies on top), without the hovered one, each with whether it may load:
// at most ImageLoadChunk pictures load in one frame (`loads` counts those that
// did), and the picture shown in the viewer loads through the viewer alone, as
// a second loading step in the same frame would double the frame's time.
template <typename Visit>
void VisitShownPictures(Browser& browser, bool interactive, const int& loads, Visit visit) {
  const float zoom = browser.canvas.canvasZoom.current;
  for (int i = static_cast<int>(browser.images.size()) - 1; i >= 0; --i) {
    Image& picture = *browser.images[i];
    if (i == browser.canvas.hoverImage || !OnScreen(browser, picture, zoom)) continue;
    const bool shownInViewer = browser.viewMode == ViewViewer && i == browser.currentImage;
    visit(i, picture,
          loads < g_runtime.ImageLoadChunk && browser.loadThumbnails && interactive && !shownInViewer);
  }
}

// The pictures from the last to the first, so that the first lies on top.
void DrawCanvas(Browser& browser, Frame& frame) {
  const float zoom = browser.canvas.canvasZoom.current;
  const float thumb = static_cast<float>(g_runtime.ThumbSize);
  PushedMatrix canvas;
  glScalef(zoom, zoom, zoom);
  glTranslatef(browser.canvas.camera.currentX, browser.canvas.camera.currentY, 0);
  int drawn = 0;
  std::vector<Image*> failed;
  VisitShownPictures(browser, frame.interactive, frame.loads, [&](int i, Image& picture, bool mayLoad) {
    try {
      PushedMatrix placed;
      glTranslatef(picture.drawPosition.x, picture.drawPosition.y, 0);
      if (picture.Draw(thumb, thumb, false, mayLoad, browser.blinkOn, true, false, zoom)) {
        ++frame.loads;
        // While pictures decode on workers, their progress brings the next
        // frame (FollowDecodeWorkers); a turning picture asks for its own.
        if (picture.rotating != 0 || GetBackgroundJobCount() == 0) browser.canvas.redrawFlags |= RedrawFrame;
      }
    } catch (...) {
      browser.DropImage(i);
    }
    PassDrawingOn(browser, frame, ++drawn, failed);
  });
  for (Image* picture : failed) {
    const auto found = std::find(browser.images.begin(), browser.images.end(), picture);
    if (found != browser.images.end()) browser.DropImage(static_cast<int>(found - browser.images.begin()));
  }
  // The lasso, or else the hovered picture with its panel, over all others.
  if (browser.canvas.lasso)
    browser.canvas.lasso->Draw();
  else if (browser.canvas.hoverImage != -1)
    browser.DrawHoveredPicture(frame.interactive);
}

// Draws the shown picture in the viewer's box; true when it did loading work.
bool DrawShown(Browser& browser, Image& picture, bool mayLoad) {
  const float zoom = browser.canvas.viewerZoom.current;
  return picture.Draw(browser.screenWidth * zoom, browser.screenHeight * zoom, true, mayLoad, false, true, false,
                      1.0f);
}

// Loads (without drawing) a neighbour of the shown picture ahead of the step
// to it; true when it did loading work.
bool Preload(Browser& browser, int index) {
  if (index < 0) return false;
  return browser.images[index]->Draw(browser.screenWidth, browser.screenHeight, true, true, false, false, false,
                                     1.0f);
}

void DrawViewer(Browser& browser, const Frame& frame) {
  // A frame repainted from inside a running query must not load: loading
  // reads and stores in the library.
  const bool mayLoad = !TheDB.InProgressHandler();
  bool loading = false, drawn = false;
  {
    PushedMatrix viewer;
    const float halfW = browser.screenWidth / 2, halfH = browser.screenHeight / 2;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, browser.viewerFade.current);
    glBegin(GL_QUADS);
    glVertex2f(-halfW, -halfH);
    glVertex2f(halfW, -halfH);
    glVertex2f(halfW, halfH);
    glVertex2f(-halfW, halfH);
    glEnd();
    glTranslatef(browser.canvas.viewerPan.currentX, browser.canvas.viewerPan.currentY, 0);
    if (browser.canvas.viewerZoom.target != 0) browser.fitPending = false;
    const int shown = browser.currentImage;
    Image& picture = *browser.images[shown];
    try {
      loading = DrawShown(browser, picture, mayLoad);
      CanvasView view = browser.Canvas();
      if (browser.canvas.viewerZoom.target == 0) FitViewerZoom(view, &picture, true);
      // A picture without a size until now is drawn again, fitted.
      if (browser.canvas.viewerZoom.target == 0 || browser.fitPending) {
        loading |= DrawShown(browser, picture, mayLoad);
        if (browser.canvas.viewerZoom.target == 0 || (browser.fitPending && g_settings.GetInt(StretchToFit) == 0))
          FitViewerZoom(view, &picture, true);
      }
      browser.fitPending = false;
      drawn = true;
    } catch (...) {
      browser.DropImage(shown);
      browser.UpdateTagMarkers();
    }
    // Drawing and loading are not viewing time.
    if (drawn && g_runtime.KeepAccurateLogs != 0 && mayLoad)
      TheDB.ShiftSessionStart(picture.GetId(), static_cast<int>(browser.ticks() - frame.start));
    if (browser.canvas.lasso) browser.canvas.lasso->Draw();
  }
  if (g_settings.GetInt(PreloadImages) != 0 && !loading && mayLoad && browser.viewMode == ViewViewer) {
    try {
      if (!(loading = Preload(browser, browser.nextImage))) loading = Preload(browser, browser.previousImage);
    } catch (...) {
      // A neighbour that cannot load shows its failure when it is stepped to.
    }
  }
  if (loading) browser.canvas.redrawFlags |= RedrawFrame;
}

// A panel centred horizontally with its bottom on the screen's bottom edge.
void DrawStatusLine(const Browser& browser) {
  if (browser.statusText.GetText().empty()) return;
  PushedMatrix status;
  glTranslatef(-(browser.statusText.GetWidth() / 2), browser.screenHeight / 2 - browser.statusText.GetHeight(),
               0);
  browser.statusText.Draw(false);
}

void DrawFurniture(Browser& browser, const Frame& frame) {
  for (ListView* list : {browser.leftList.get(), browser.rightList.get()})
    if (list && list->Draw()) browser.canvas.redrawFlags |= RedrawFrame;
  if (browser.filmStrip) {
    PushedMatrix strip;
    glTranslatef(0, (browser.screenHeight / 2 - 0.75f * g_runtime.ThumbSize) * g_runtime.FilmStripPosition, 0);
    if (browser.filmStrip->Draw()) browser.canvas.redrawFlags |= RedrawFrame;
  }
  {
    PushedMatrix menu;
    glTranslatef(-(browser.screenWidth / 2), -(browser.screenHeight / 2), 0);
    if (browser.mainMenu.Draw()) browser.canvas.redrawFlags |= RedrawFrame;
  }
  if (frame.interactive && !browser.inputField.IsEmpty()) {
    PushedMatrix field;
    glTranslatef(-(browser.inputField.GetWidth() / 2), -(browser.inputField.GetHeight() / 2), 0);
    browser.inputField.Draw(browser.blinkOn);
  }
  if (browser.dragTooltip) {
    const TextBox& tip = *browser.dragTooltip;
    PushedMatrix tooltip;
    glTranslatef(frame.pointerX - browser.screenWidth / 2 - tip.GetWidth() / 2,
                 frame.pointerY - browser.screenHeight / 2 - tip.GetHeight() / 2, 0);
    tip.Draw();
  }
}

// One arrow quad from x0 to x1 (window pixels), its image mirrored or not.
void DrawEdgeArrow(float x0, float x1, float y0, float y1, bool mirrored) {
  const float sLeft = mirrored ? 1 : 0, sRight = mirrored ? 0 : 1;
  glBegin(GL_QUADS);
  glTexCoord2f(sLeft, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(sRight, 0);
  glVertex2f(x1, y0);
  glTexCoord2f(sRight, 1);
  glVertex2f(x1, y1);
  glTexCoord2f(sLeft, 1);
  glVertex2f(x0, y1);
  glEnd();
}

// The arrow points at the list a click there opens, or away from the open one.
void DrawEdgeArrows(const Browser& browser) {
  if (!browser.edgeHot[0] && !browser.edgeHot[1]) return;
  PushedMatrix corner;
  const float w = browser.screenWidth;
  glTranslatef(-(browser.screenWidth / 2), -(browser.screenHeight / 2), 0);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, IconTextures[kEdgeArrowIcon]);
  glColor4f(1, 1, 1, 0.8f);
  const float top = browser.screenHeight / 2 - 64, bottom = browser.screenHeight / 2 + 64;
  if (browser.edgeHot[0]) DrawEdgeArrow(4, 19, top, bottom, browser.leftList != nullptr);
  if (browser.edgeHot[1]) DrawEdgeArrow(w - 20, w - 5, top, bottom, browser.rightList == nullptr);
}

// Every eased value takes its step; whatever still moves asks for a frame.
void StepMotion(Browser& browser) {
  bool moving = false;
  for (SmoothValue* value : {&browser.canvas.canvasZoom, &browser.canvas.viewerZoom}) moving |= value->Step();
  moving |= browser.canvas.camera.Step();
  moving |= browser.hoverFade.Step();
  moving |= browser.canvas.viewerPan.Step();
  moving |= browser.viewerFade.Step();
  for (Image* picture : browser.images)
    moving |= StepPoint(picture->moveRate, picture->maxMove, picture->position.x, picture->position.y,
                        picture->drawPosition.x, picture->drawPosition.y, picture->moving);
  if (moving) browser.canvas.redrawFlags |= RedrawFrame;
}

// For the load trace: the pictures this frame drew with their textures, and
// those of them loaded whole.
void TraceDrawnPictures(const Browser& browser, const Frame& frame) {
  int drawn = 0, complete = 0;
  for (const Image* picture : browser.images) {
    if (!picture->hasTextures || picture->lastDrawn < frame.start) continue;
    ++drawn;
    if (!picture->loading) ++complete;
  }
  TraceFrameDrawn(drawn, complete, static_cast<int>(browser.images.size()));
}

// Between frames, while workers decode: the rows they have finished are
// taken and new pictures handed to them, as the canvas of a frame would, but
// nothing is drawn. A picture that fails is taken out, or collected in
// `failed` when one is given. True when a picture got new tiles to show.
bool LoadShownPictures(Browser& browser, std::vector<Image*>* failed) {
  if (browser.viewMode != ViewCanvas && g_settings.GetInt(ShowBrowserWhenViewing) == 0) return false;
  const float thumb = static_cast<float>(g_runtime.ThumbSize);
  int loads = 0;
  bool shown = false;
  VisitShownPictures(browser, true, loads, [&](int i, Image& picture, bool mayLoad) {
    if (!mayLoad || (failed && std::find(failed->begin(), failed->end(), &picture) != failed->end())) return;
    const size_t tiles = picture.tiles.size();
    try {
      if (picture.Load(thumb, thumb, true)) ++loads;
    } catch (...) {
      if (failed)
        failed->push_back(&picture);
      else
        browser.DropImage(i);
      shown = true;
      return;
    }
    // Tiles taken between draws count as drawn: the picture is on screen and
    // the next frame shows them, so the trim at the end of this frame must
    // not take them, and the load under way, away again.
    if (picture.tiles.size() != tiles) {
      picture.lastDrawn = SDL_GetTicks();
      shown = true;
    }
  });
  return shown;
}

// Pictures decoding on worker threads ask for no frame while they wait for
// their rows. When nothing else asks for the next frame, it waits until
// Responsivity after this one began, and at least as long as this one took,
// so that drawing (and the GL driver's threads) never takes more than half of
// the time from the workers, however busy the machine: meanwhile every
// delivery of the workers is taken at once and their next pictures handed to
// them, so that no worker waits for a frame; the frame then shows what came.
void FollowDecodeWorkers(Browser& browser, const Frame& frame) {
  if (!frame.interactive || (browser.canvas.redrawFlags & RedrawFrame)) return;
  const Uint32 drawing = browser.ticks() - frame.start;
  const Uint32 budget = std::max(static_cast<Uint32>(g_runtime.Responsivity), 2 * drawing);
  bool shown = false;
  for (;;) {
    const Uint32 elapsed = browser.ticks() - frame.start;
    if (elapsed >= budget) break;
    const bool running = GetBackgroundJobCount() > 0;
    if (!TakeBackgroundProgress(running ? budget - elapsed : 0)) break;
    shown |= LoadShownPictures(browser, nullptr);
  }
  if (shown || GetBackgroundJobCount() > 0 || TakeBackgroundProgress(0)) browser.canvas.redrawFlags |= RedrawFrame;
}

// While the view loads its pictures, one picture's working memory serves the
// next; the first frame in which no picture loaded anything, with no worker
// decoding, gives it back (a picture that left the screen in the middle of
// its load may wait a long time for its next step).
void KeepLoadingMemory(uint64_t workBefore) {
  KeepFreedMemory(LoadingWorkDone() != workBefore || GetBackgroundJobCount() > 0);
}

}  // namespace

void Browser::Render(bool consumeRedraw, bool interactive, bool present) {
  Frame frame{interactive, ticks(), 0, 0};
  const uint64_t workBefore = LoadingWorkDone();
  if (canvas.redrawFlags & RedrawRestartBlink) {
    blinkStart = frame.start;
    canvas.redrawFlags &= ~RedrawRestartBlink;
  }
  blinkOn = (frame.start - blinkStart) / 500 % 2 == 0;
  if (canvas.redrawFlags & RedrawRelaxLayout) {
    CanvasView view = Canvas();
    ::RelaxLayout(view, 5);
    // One request gives one relaxation, settled or not.
    canvas.redrawFlags &= ~RedrawRelaxLayout;
  }
  // The completions follow the typed text once typing has paused; a progress
  // frame leaves them pending for the next frame of the loop.
  if (interactive && pendingCompletionTime != -1 &&
      frame.start - static_cast<Uint32>(pendingCompletionTime) > kCompletionPause) {
    UpdateCompletions(inputMode, inputField.GetText());
    pendingCompletionTime = -1;
  }
  // A progress frame runs inside a statement, where nothing may query the
  // library: the list waits for the next frame of the loop.
  if (interactive) RefreshStaleTagList();
  pointer(&frame.pointerX, &frame.pointerY);
  ChooseHoveredPicture(frame.pointerX, frame.pointerY, frame.start, interactive);
  if (consumeRedraw) canvas.redrawFlags &= ~RedrawFrame;
  StepMotion(*this);

  DrawBackground();
  if (snowing) DrawSnow(screenWidth, screenHeight);
  {
    // A picture that fails while it is drawn leaves the view; the file list
    // it was listed in is built again once, and never in a frame drawn from
    // inside a running statement, where nothing may query the library.
    const FileListHold hold(*this);
    if (viewMode == ViewCanvas || g_settings.GetInt(ShowBrowserWhenViewing) != 0) DrawCanvas(*this, frame);
    if (viewMode == ViewViewer) DrawViewer(*this, frame);
  }
  if (interactive) RebuildFileList();
  DrawStatusLine(*this);
  DrawFurniture(*this, frame);
  DrawMessage();
  DrawEdgeArrows(*this);
  glFinish();
  if (present) SDL_GL_SwapBuffers();
  if (LoadTraceOn()) TraceDrawnPictures(*this, frame);

  // Pictures drawn in this frame are newer than the last frame's end and stay.
  TrimAllTextures();
  lastFrameTime = SDL_GetTicks();
  FollowDecodeWorkers(*this, frame);
  KeepLoadingMemory(workBefore);
}
