#include "widgets/ModalScreen.h"

#include <GL/gl.h>

#include <algorithm>

#include "runtime/Projection.h"
#include "runtime/RedrawFlags.h"
#include "widgets/TexturedQuad.h"

namespace {

constexpr Uint32 FormEvents = SDL_KEYDOWNMASK | SDL_KEYUPMASK | SDL_MOUSEMOTIONMASK | SDL_MOUSEBUTTONDOWNMASK |
                              SDL_MOUSEBUTTONUPMASK | SDL_QUITMASK;

// Opacity of the shade over the still frame.
constexpr float Shade = 0.35f;

}  // namespace

ModalScreen::ModalScreen() {
  const SDL_Surface* screen = SDL_GetVideoSurface();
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
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  still_.resize(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glReadBuffer(GL_FRONT);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, still_.data());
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
  for (SDL_Event& event : handBack_) SDL_PushEvent(&event);
  if (quitRequested_) {
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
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
          buttonsDown_ |= 1u << (event->button.button & 31);
          return true;
        case SDL_MOUSEBUTTONUP: {
          const unsigned bit = 1u << (event->button.button & 31);
          if (!(buttonsDown_ & bit)) {
            handBack_.push_back(*event);
            continue;
          }
          buttonsDown_ &= ~bit;
          return true;
        }
        case SDL_KEYDOWN:
          if (std::find(keysDown_.begin(), keysDown_.end(), event->key.keysym.sym) == keysDown_.end())
            keysDown_.push_back(event->key.keysym.sym);
          return true;
        case SDL_KEYUP: {
          auto down = std::find(keysDown_.begin(), keysDown_.end(), event->key.keysym.sym);
          if (down == keysDown_.end()) {
            handBack_.push_back(*event);
            continue;
          }
          keysDown_.erase(down);
          return true;
        }
        default:
          return true;
      }
    }
    if (static_cast<Sint32>(SDL_GetTicks() - until) >= 0) return false;
    SDL_Delay(10);
  }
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
  glDrawPixels(width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, still_.data());
  SetProjection(width_, height_);
  glTranslatef(static_cast<float>(-(width_ / 2)), static_cast<float>(-(height_ / 2)), 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, Shade);
  DrawTexturedQuad(0, 0, static_cast<float>(width_), static_cast<float>(height_));
}

void ModalScreen::EndFrame() const { SDL_GL_SwapBuffers(); }
