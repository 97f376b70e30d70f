#include "canvas/CanvasState.h"

#include "canvas/Lasso.h"

// Here, where a Lasso is whole, so that the header can leave it declared only.
CanvasState::CanvasState() = default;
CanvasState::~CanvasState() = default;
