#pragma once
// A point that eases toward its target, one step per drawn frame, by the rule
// of SmoothValue on both axes at once: each step covers rate times the
// distance left, its length at most maxStep (when maxStep > 0) with its
// direction kept, and the point snaps to the target once the unscaled step is
// 0.01 units or shorter. The camera and the viewer's pan are such points.

struct SmoothPoint {
  float rate = 0;
  float targetX = 0;
  float targetY = 0;
  float currentX = 0;
  float currentY = 0;
  // 0 or less: no limit.
  float maxStep = 0;
  // 1 while the point still moves, 0 once it has arrived.
  float moving = 1;

  // One frame's step; true when the point moved, false when it has arrived.
  // A step that would leave the point infinite or not a number is not taken
  // and counts as arrived, so a bad target never keeps the screen redrawing.
  bool Step();
};

// The same step for any pair of target and current coordinates (a picture's
// position and drawn position); true when it moved.
bool StepPoint(float rate, float maxStep, float targetX, float targetY, float& currentX,
               float& currentY, float& moving);
