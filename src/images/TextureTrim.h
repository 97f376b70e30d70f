#pragma once
// The texture memory budget. Pictures keep their textures after they leave the
// screen, and so do the views on the back and forward stacks, so that going
// back shows them at once; while the process's private memory exceeds
// MaxMemoryUsage megabytes, the pictures drawn longest ago give theirs up.
// The frame drawer trims at the end of every frame; lastFrameTime is the SDL
// tick count at the end of the previous frame, so a picture drawn at or after
// it was drawn in the frame being finished and keeps its textures.

#include <cstdint>
#include <vector>

class Image;

// Unloads at most ten pictures of the list, each time the one drawn longest
// ago (the earlier in the list on equal times), measuring the memory again
// before each. Stops when the memory is within the budget or the next
// candidate was drawn in this frame.
void TrimTextures(std::vector<Image*> images, uint32_t lastFrameTime);

// Trims every stacked view's list in the order given (the back stack first
// entry first, then the forward stack), then the current view's, each with
// its own ten passes. Does nothing inside the library's progress handler.
void TrimAllTextures(const std::vector<const std::vector<Image*>*>& stackedViews,
                     const std::vector<Image*>& currentView, uint32_t lastFrameTime);
