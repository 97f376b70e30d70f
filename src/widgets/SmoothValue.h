#pragma once
// A number that eases toward its target, stepped once per drawn frame by its
// owner. While it moves, the owner's draw reports that another frame is due.

struct SmoothValue {
  float rate = 0;
  float target = 0;
  float current = 0;
  float maxStep = 0;  // 0 = no limit
  bool moving = false;

  // Moves current by rate x (target - current), at most maxStep either way,
  // and settles on the target once the step is negligible. Returns moving.
  bool Step();
};
