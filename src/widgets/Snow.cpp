/*
 * Holds the shared flake list and draws one frame of it as white points.
 */
#include "widgets/Snow.h"

#include <GL/gl.h>

#include "util/PseudoRandom.h"

std::vector<SnowFlake> SnowFlakes;

void StepSnow(std::vector<SnowFlake>& flakes, float width, float height, const std::function<int()>& random,
              const std::function<void(const SnowFlake&, float alpha)>& draw) {
  // The spawn count is the number of integers below width × 0.00025. A width of 1920 gives 0.48,
  // so one flake; 4001 gives two.
  for (int i = 0; i < width * 0.00025; ++i) {
    SnowFlake flake;
    // random's range of 0 to 32767 is scaled across the width.
    flake.x = width / 32768 * random();
    flake.y = 0;
    // 0 / 65536 + 0.5 = 0.5 up to 32767 / 65536 + 0.5, just under 1.
    flake.speed = random() / 65536.0f + 0.5f;
    flakes.push_back(flake);
  }
  size_t kept = 0;
  for (size_t i = 0; i < flakes.size(); ++i) {
    SnowFlake flake = flakes[i];
    flake.x += 0.25f * (random() % 3 - 1);
    flake.y += flake.speed;
    // Each flake is drawn before the bottom check, so a flake that has just passed the bottom is
    // drawn once more.
    draw(flake, 2 * flake.speed - 1);
    // Survivors are compacted in place, in their original order.
    if (flake.y <= height) flakes[kept++] = flake;
  }
  flakes.resize(kept);
}

void DrawSnow(float width, float height) {
  glPushMatrix();
  // Moves the centred origin to the screen's top-left corner, where flakes are placed.
  glTranslatef(-width / 2, -height / 2, 0);
  glPointSize(2);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_1D);
  glBegin(GL_POINTS);
  StepSnow(SnowFlakes, width, height, Random, [](const SnowFlake& flake, float alpha) {
    glColor4f(1, 1, 1, alpha);
    glVertex2f(flake.x, flake.y);
  });
  glEnd();
  glPopMatrix();
}
