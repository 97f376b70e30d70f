/*
 * Eases a 2D point toward its target by a fraction of the remaining distance, capping the step's
 * length, snapping when close and refusing steps that are not finite.
 */
#include "widgets/SmoothPoint.h"

#include <cmath>

namespace {

// Squared step lengths no larger than this end the animation.
constexpr float SettledSquaredStep = 0.0001f;

}  // namespace

bool StepPoint(float rate, float maxStep, float targetX, float targetY, float& currentX,
               float& currentY, float& moving) {
  float dx = rate * (targetX - currentX), dy = rate * (targetY - currentY);
  const float squared = dx * dx + dy * dy;
  // Both axes are scaled by one factor to keep the direction: dx 3, dy 4 and maxStep 1 give a
  // scale of 0.2 and a step of (0.6, 0.8).
  if (maxStep > 0 && maxStep * maxStep < squared) {
    const float scale = maxStep / std::sqrt(squared);
    dx *= scale;
    dy *= scale;
  }
  // The settle test uses the unscaled length, so a small maxStep does not stop a snap when the
  // point is close.
  if (squared <= SettledSquaredStep) {
    currentX = targetX;
    currentY = targetY;
    moving = 0;
    return false;
  }
  const float nextX = currentX + dx, nextY = currentY + dy;
  // current is left unchanged here.
  if (!std::isfinite(nextX) || !std::isfinite(nextY)) {
    moving = 0;
    return false;
  }
  currentX = nextX;
  currentY = nextY;
  moving = 1;
  return true;
}

bool SmoothPoint::Step() { return StepPoint(rate, maxStep, targetX, targetY, currentX, currentY, moving); }
