/*
 * Stages one modal box. The constructor saves all GL attributes and matrices and copies the
 * window's pixels. For each frame, BeginFrame repaints that copy under a dark shade. NextEvent
 * takes only form events and records which presses the box saw. The destructor restores GL state,
 * hands back the releases the box does not own, posts a quit again if one came, and asks the main
 * screen for a redraw.
 */
#include "widgets/ModalScreen.h"

#include <GL/gl.h>

#include <algorithm>

#include "runtime/Projection.h"
#include "runtime/RedrawFlags.h"
#include "widgets/TexturedQuad.h"

namespace {

// The mask given to SDL_PeepEvents, so every other event stays queued for the main screen.
constexpr Uint32 FormEvents = SDL_KEYDOWNMASK | SDL_KEYUPMASK | SDL_MOUSEMOTIONMASK | SDL_MOUSEBUTTONDOWNMASK |
                              SDL_MOUSEBUTTONUPMASK | SDL_QUITMASK;

// Opacity of the shade over the still frame.
constexpr float Shade = 0.35f;

void ReadWindow(GLenum buffer, int width, int height, uint8_t* rgba) {
  glReadBuffer(buffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Only the colour bytes are tested and alpha is ignored, so an opaque black frame counts as black.
bool IsBlack(const std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i < rgba.size(); i += 4)
    if (rgba[i] | rgba[i + 1] | rgba[i + 2]) return false;
  return true;
}

}  // namespace

ModalScreen::ModalScreen() {
  const SDL_Surface* screen = SDL_GetVideoSurface();
  // Without an OpenGL window, open_ stays false and the destructor restores nothing, because
  // nothing was pushed.
  if (!screen || !(screen->flags & SDL_OPENGL)) return;
  open_ = true;
  width_ = screen->w;
  height_ = screen->h;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  // The texture matrix is pushed and then reset, so the box's textured quads use their own
  // coordinates.
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  still_.resize(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // What is on screen is the front buffer. Mesa's software rasteriser on a
  // virtual X server reads it as black, but keeps the frame in the back
  // buffer after a swap, so a black front is taken from there.
  ReadWindow(GL_FRONT, width_, height_, still_.data());
  if (IsBlack(still_)) ReadWindow(GL_BACK, width_, height_, still_.data());
  glDrawBuffer(GL_BACK);
}

ModalScreen::~ModalScreen() {
  if (!open_) return;
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
  // Releases of what was pressed in the box belong to it; those already
  // queued are taken, the others handed back behind what was set aside.
  SDL_Event event;
  SDL_PumpEvents();
  // Only key-up and button-up events are drained here. A release whose press the box took is
  // dropped, and any other joins handBack_ in queue order.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYUPMASK | SDL_MOUSEBUTTONUPMASK) == 1)
    if (!TakeRelease(event)) handBack_.push_back(event);
  // These go to the end of the queue once GL state is back, so the main screen sees them when its
  // loop resumes.
  for (SDL_Event& back : handBack_) SDL_PushEvent(&back);
  // The box consumed the SDL_QUIT it answered, so a new one is posted for the program.
  if (quitRequested_) {
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  // Asks for a new frame so the main screen repaints over the still copy.
  RequestRedraw(RedrawFrame);
}

bool ModalScreen::NextEvent(SDL_Event* event, int timeoutMs) {
  const Uint32 until = SDL_GetTicks() + timeoutMs;
  for (;;) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(event, 1, SDL_GETEVENT, FormEvents) == 1) {
      switch (event->type) {
        case SDL_QUIT:
          quitRequested_ = true;
          return true;
        case SDL_MOUSEBUTTONDOWN:
          // The button number is masked to 0–31 so the shift stays in range; buttons 1 and 33
          // would share a bit.
          buttonsDown_ |= 1u << (event->button.button & 31);
          return true;
        case SDL_KEYDOWN:
          // Repeated key-downs of one key are recorded once, so a single release clears the key.
          if (std::find(keysDown_.begin(), keysDown_.end(), event->key.keysym.sym) == keysDown_.end())
            keysDown_.push_back(event->key.keysym.sym);
          return true;
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYUP:
          if (TakeRelease(*event)) return true;
          handBack_.push_back(*event);
          // A release the box does not own is set aside, and the loop looks for the next event
          // without waiting.
          continue;
        default:
          return true;
      }
    }
    // A signed difference still works when SDL_GetTicks wraps. For example, with until at 5 after
    // a wrap and the clock at 0xFFFFFFF0, the difference is negative, so waiting goes on.
    if (static_cast<Sint32>(SDL_GetTicks() - until) >= 0) return false;
    SDL_Delay(10);
  }
}

bool ModalScreen::TakeRelease(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONUP) {
    const unsigned bit = 1u << (event.button.button & 31);
    if (!(buttonsDown_ & bit)) return false;
    buttonsDown_ &= ~bit;
    return true;
  }
  // Only key-up events reach this point.
  auto down = std::find(keysDown_.begin(), keysDown_.end(), event.key.keysym.sym);
  if (down == keysDown_.end()) return false;
  keysDown_.erase(down);
  return true;
}

void ModalScreen::BeginFrame() const {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glPixelZoom(1, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width_, 0, height_, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRasterPos2i(0, 0);
  // The copy is drawn at (0, 0) of a plain orthographic projection, the bottom-left corner, which
  // matches the bottom-up row order of glReadPixels.
  glDrawPixels(width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, still_.data());
  SetProjection(width_, height_);
  // The origin moves by minus half the window's size, halved as integers: an 801-pixel width
  // shifts it 400.
  glTranslatef(static_cast<float>(-(width_ / 2)), static_cast<float>(-(height_ / 2)), 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Black at 0.35 opacity over the whole window dims the copy.
  glColor4f(0, 0, 0, Shade);
  DrawTexturedQuad(0, 0, static_cast<float>(width_), static_cast<float>(height_));
}

void ModalScreen::EndFrame() const { SDL_GL_SwapBuffers(); }
