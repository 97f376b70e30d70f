/*
 * Draws the panel in two batches. First come three untextured bands: a top strip between the
 * corners, a full-width middle band and a bottom strip. Then come four corner quads textured with
 * the disc and tinted by the panel's colour. Everything above y = r uses the top alpha, everything
 * from h − r down uses the bottom alpha, and the middle band spans the two.
 */
#include "widgets/RoundedPanel.h"

#include <GL/gl.h>

#include "runtime/SharedTextures.h"

namespace {

// The bottom of the panel is drawn this much more transparent than its top.
constexpr float BottomFade = 0.55f;

struct Corner {
  float x, y, s, t;
};

// Emits the four vertices in the order given, each after its texture coordinate. It must be called
// inside glBegin(GL_QUADS).
void Quad(const Corner (&corners)[4]) {
  for (const Corner& c : corners) {
    glTexCoord2f(c.s, c.t);
    glVertex2f(c.x, c.y);
  }
}

}  // namespace

void DrawRoundedPanel(const RoundedPanel& panel) {
  const float w = panel.width, h = panel.height, r = panel.cornerRadius;
  const float top = panel.alpha, bottom = BottomFade * panel.alpha;
  glEnable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glBegin(GL_QUADS);
  glColor4f(panel.r, panel.g, panel.b, top);
  glVertex2f(r, 0);
  glVertex2f(w - r, 0);
  glVertex2f(w - r, r);
  glVertex2f(r, r);

  glVertex2f(0, r);
  glVertex2f(w, r);
  // Only the middle band's last two vertices take the bottom alpha, so under smooth shading it
  // fades from top to bottom.
  glColor4f(panel.r, panel.g, panel.b, bottom);
  glVertex2f(w, h - r);
  glVertex2f(0, h - r);

  glVertex2f(r, h - r);
  glVertex2f(w - r, h - r);
  glVertex2f(w - r, h);
  glVertex2f(r, h);
  glEnd();

  // Texture coordinate (0, 0) is the disc's centre, so each corner's inner
  // point gets (0, 0) and its outer corner (1, 1).
  glBindTexture(GL_TEXTURE_2D, DiscTexture);
  // Modulate multiplies the disc's texels by the current colour, so the corners take the panel's
  // colour and alpha.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glColor4f(panel.r, panel.g, panel.b, top);
  // Each quad maps its inner point to (0, 0), the disc's centre, and its outer corner to (1, 1).
  Quad({{0, 0, 1, 1}, {r, 0, 0, 1}, {r, r, 0, 0}, {0, r, 1, 0}});
  Quad({{w - r, 0, 0, 1}, {w, 0, 1, 1}, {w, r, 1, 0}, {w - r, r, 0, 0}});
  glColor4f(panel.r, panel.g, panel.b, bottom);
  Quad({{w - r, h - r, 0, 0}, {w, h - r, 1, 0}, {w, h, 1, 1}, {w - r, h, 0, 1}});
  Quad({{0, h - r, 1, 0}, {r, h - r, 0, 0}, {r, h, 0, 1}, {0, h, 1, 1}});
  glEnd();
}
