#pragma once
// A number that eases toward its target, one step per drawn frame: each step
// covers rate times the distance left, at most maxStep (when maxStep > 0), and
// the value snaps to the target once a step would be 0.0001 or less. Owners
// step it in their draw and report that it moved, so that the shell draws
// another frame. The fields are 32-bit floats on purpose: how many frames an
// animation takes depends on it.

struct SmoothValue {
  float rate = 0;
  float target = 0;
  float current = 0;
  // 0 or less: no limit.
  float maxStep = 0;
  // 1 while the value still moves, 0 once it has arrived.
  float moving = 1;

  // One frame's step; true when the value moved (and another frame is
  // needed), false when it has arrived. A step that would leave the value
  // infinite or not a number is not taken and counts as arrived, so a bad
  // target never keeps the screen redrawing.
  bool Step();
};
