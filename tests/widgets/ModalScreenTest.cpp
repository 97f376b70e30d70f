/*
 * Checks the modal screen against a live GL context. ShowWindowMessageBox must restore every GL
 * setting it touches and answer from the queued keys. It must also leave unrelated queued events
 * in their order and set RedrawFrame in the main browser's redraw word. A ModalScreen's first
 * frame must show the frame already on screen, darkened.
 */
#include "widgets/ModalScreen.h"

#include <GL/gl.h>

#include <array>

#include "WidgetGlTest.h"
#include "runtime/RedrawFlags.h"
#include "widgets/MessageBoxPresenter.h"

namespace {

class ModalScreenTest : public WidgetGlTest {
 protected:
  // Drains the queue so events from window creation or earlier tests cannot reach the box; a
  // skipped or failed setup returns before touching SDL.
  void SetUp() override {
    WidgetGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
  }

  // Only keyboard events get a key code; other types keep the zeroed event.
  static void Push(Uint8 type, SDLKey sym = SDLK_UNKNOWN) {
    SDL_Event event = {};
    event.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
  }
};

// The GL state a box could disturb.
struct GlSnapshot {
  std::array<float, 16> modelview, projection;
  std::array<float, 4> clearColor, color;
  GLint texture, unpackAlignment, matrixMode;
  GLboolean blend, texturing;

  static GlSnapshot Take() {
    GlSnapshot s;
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clearColor.data());
    glGetFloatv(GL_CURRENT_COLOR, s.color.data());
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.unpackAlignment);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    s.blend = glIsEnabled(GL_BLEND);
    s.texturing = glIsEnabled(GL_TEXTURE_2D);
    return s;
  }
  // Exact comparison: restored state must give back the very same values.
  bool operator==(const GlSnapshot& o) const {
    return modelview == o.modelview && projection == o.projection && clearColor == o.clearColor &&
           color == o.color && texture == o.texture && unpackAlignment == o.unpackAlignment &&
           matrixMode == o.matrixMode && blend == o.blend && texturing == o.texturing;
  }
};

}  // namespace

TEST_F(ModalScreenTest, ABoxLeavesTheGlStateAndTheOtherEventsAsItFoundThem) {
  // Static, so the address passed to SetMainBrowser outlives the call.
  static int redrawWord = 0;
  SetMainBrowser(&redrawWord);
  GLuint texture;
  // Each setting below differs from GL's defaults, so a box that resets state rather than
  // restoring it is caught; the projection matrix stays current.
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_TEXTURE_2D);
  glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
  glColor4f(0.5f, 0.6f, 0.7f, 0.8f);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glTranslatef(5, 6, 0);
  glMatrixMode(GL_PROJECTION);
  const GlSnapshot before = GlSnapshot::Take();

  Push(SDL_USEREVENT);             // a command for the main loop
  Push(SDL_KEYUP, SDLK_F9);        // released after the box opened, pressed before
  Push(SDL_KEYDOWN, SDLK_y);       // the answer
  Push(SDL_KEYUP, SDLK_y);
  EXPECT_EQ(ShowWindowMessageBox("Question", "Go on?", MessageBoxYesNo), MessageBoxAnswerYes);

  EXPECT_TRUE(GlSnapshot::Take() == before);
  EXPECT_EQ(redrawWord & RedrawFrame, RedrawFrame);
  // Key events are stored as negated codes to keep them apart from event types; the y press and
  // release belong to the box.
  std::vector<int> left;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The window system's own events (exposure, focus) may come at any time.
    if (event.type == SDL_KEYUP || event.type == SDL_KEYDOWN) left.push_back(-event.key.keysym.sym);
    else if (event.type == SDL_USEREVENT) left.push_back(event.type);
  }
  EXPECT_EQ(left, (std::vector<int>{SDL_USEREVENT, -SDLK_F9}));
  // Back to GL's defaults for later tests.
  glMatrixMode(GL_MODELVIEW);
  glDeleteTextures(1, &texture);
}

TEST_F(ModalScreenTest, TheFrameOnScreenStaysUnderAShade) {
  // A white frame is put on screen first; BeginFrame must bring it back under the shade.
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapBuffers();
  ModalScreen screen;
  ASSERT_TRUE(screen.IsOpen());
  screen.BeginFrame();
  // BeginFrame drew into the back buffer, which has not been swapped.
  glReadBuffer(GL_BACK);
  const Rgba8 corner = Pixel(2, 2);
  EXPECT_NEAR(corner.r, 166, 3);  // white under a 35% black shade
  // Equal red and blue: the shade is grey.
  EXPECT_EQ(corner.r, corner.b);
}
