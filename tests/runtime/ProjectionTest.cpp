/*
 * Checks that SetProjection gives one unit per pixel with the origin at the centre of the window
 * and y growing downward, by drawing pixels and reading them back, and by reading the matrices and
 * viewport for an odd size.
 */
#include "runtime/Projection.h"

#include "support/GlTest.h"

using ProjectionTest = GlTest;

// Texturing and blending are turned off so the quad is drawn in the plain current colour.
static void FillRect(float x, float y, float width, float height) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x + width, y);
  glVertex2f(x + width, y + height);
  glVertex2f(x, y + height);
  glEnd();
}

TEST_F(ProjectionTest, OnePixelPerUnitWithTheOriginAtTheCentreAndYDownward) {
  SetProjection(Width, Height);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 0, 0);
  // The corner at minus half the width and height maps to window pixel (0, 0).
  FillRect(-Width / 2, -Height / 2, 1, 1);  // window pixel (0, 0)
  glColor3f(0, 1, 0);
  FillRect(0, 0, 1, 1);  // the centre
  glColor3f(0, 0, 1);
  FillRect(Width / 2 - 1, Height / 2 - 1, 1, 1);  // bottom-right pixel

  const struct {
    int x, y;
    uint8_t r, g, b;
  } cases[] = {
      {0, 0, 255, 0, 0},          {1, 0, 0, 0, 0},         {0, 1, 0, 0, 0},
      {Width / 2, Height / 2, 0, 255, 0}, {Width - 1, Height - 1, 0, 0, 255},
  };
  for (const auto& c : cases) {
    Rgba8 p = Pixel(c.x, c.y);
    EXPECT_EQ(p.r, c.r) << c.x << "," << c.y;
    EXPECT_EQ(p.g, c.g) << c.x << "," << c.y;
    EXPECT_EQ(p.b, c.b) << c.x << "," << c.y;
  }
}

TEST_F(ProjectionTest, OddSizesUseIntegerHalves) {
  SetProjection(1365, 767);
  GLdouble m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  // glOrtho(-682, 682, 383, -383): x scale 2/1364, y scale 2/(-383-383).
  EXPECT_FLOAT_EQ(static_cast<float>(m[0]), 2.0f / 1364);
  // The y scale is 2/(-383 - 383) = 2/-766, and the negative sign flips y downward.
  EXPECT_FLOAT_EQ(static_cast<float>(m[5]), 2.0f / -766);
  // Halves of the same size on each side leave no offset.
  EXPECT_DOUBLE_EQ(m[12], 0);
  EXPECT_DOUBLE_EQ(m[13], 0);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The viewport keeps the full odd size even though the ortho halves are rounded down.
  EXPECT_EQ(viewport[2], 1365);
  EXPECT_EQ(viewport[3], 767);
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  // The modelview matrix is left as the identity.
  EXPECT_DOUBLE_EQ(m[0], 1);
  EXPECT_DOUBLE_EQ(m[12], 0);
}
