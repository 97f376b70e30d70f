#include "widgets/SmoothValue.h"

#include <cmath>

namespace {

// Steps no larger than this end the animation.
constexpr double SettledStep = 0.0001;

}  // namespace

bool SmoothValue::Step() {
  float step = rate * (target - current);
  if (maxStep > 0 && std::fabs(step) > maxStep) step = step > 0 ? maxStep : -maxStep;
  if (std::fabs(step) <= SettledStep) {
    current = target;
    moving = 0;
    return false;
  }
  const float next = current + step;
  if (!std::isfinite(next)) {
    moving = 0;
    return false;
  }
  current = next;
  moving = 1;
  return true;
}
