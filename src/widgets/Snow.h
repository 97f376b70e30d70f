#pragma once
// Seasonal snow: white two-pixel flakes falling down the screen behind the
// pictures, a few more spawned at the top every drawn frame. The flakes live
// in one list that persists from frame to frame.

#include <functional>
#include <vector>

struct SnowFlake {
  // Pixels from the screen's top-left corner.
  float x, y;
  // Pixels per frame, 0.5 to just below 1.
  float speed;
};

extern std::vector<SnowFlake> SnowFlakes;

// One frame of snow on flakes, with random giving values 0 to 32767: spawns
// new flakes at the top (one per 4000 pixels of width, rounded up), moves
// every flake down by its speed and a quarter pixel sideways at random, passes
// each to draw with its opacity (2 x speed - 1: the slowest are transparent),
// and then retires those below height, keeping the order of the others.
void StepSnow(std::vector<SnowFlake>& flakes, float width, float height, const std::function<int()>& random,
              const std::function<void(const SnowFlake&, float alpha)>& draw);

// StepSnow on SnowFlakes with the process's generator, drawn as one batch of
// points in the shell's centred projection; the GL matrix is left as found.
void DrawSnow(float width, float height);
