#pragma once
// Every widget and picture is drawn in one projection: one unit per window
// pixel, origin at the centre of the window, x growing right and y downward.
// Things placed from the window's top-left corner translate by (-W/2, -H/2).

// Sets the viewport to the whole window, the clear colour to transparent black,
// the projection as above (with integer halves of the size) and an identity
// model-view matrix.
void SetProjection(int width, int height);
