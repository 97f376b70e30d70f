#pragma once
// Which pictures of a view the viewer steps through: pictures, not folder
// items, and only the selected ones while two or more images are selected.

#include <vector>

class Image;

// The first eligible image met stepping from `from` by `delta` with
// wrap-around; the walk gives up after one round of the view, so -1 means
// there is none (a one-picture view finds the picture itself).
int StepEligible(const std::vector<Image*>& images, int from, int delta);

// Brings a picture the viewer no longer needs back to its thumbnail. A
// picture that cannot be read any more is left as it is: its next drawing
// fails and takes it out of the view.
void ReduceToThumbnail(Image& picture);
