#include "widgets/SmoothValue.h"

#include <cmath>

bool SmoothValue::Step() {
  float step = rate * (target - current);
  if (maxStep > 0) step = std::fmax(-maxStep, std::fmin(maxStep, step));
  // A NaN step never settles and would ask for frames for ever.
  if (std::fabs(step) <= 0.0001f || !std::isfinite(step)) {
    current = target;
    moving = false;
  } else {
    current += step;
    moving = true;
  }
  return moving;
}
