#pragma once
// Moments of a folder load, for scripts/bench-folder, which times the whole
// program from outside. With LUMISTO_TRACE_LOAD=<file> in the environment the
// program appends a line "<event> <seconds since the epoch>" to that file:
// "start" when a folder starts loading, "loaded" when its pictures are read
// and filed (its progress gone),
// "first" at the first frame after that which draws a thumbnail, and "all" at
// the first frame which draws every picture of the view loaded whole. Without
// the variable nothing is written.

// Whether the variable is set.
bool LoadTraceOn();
void TraceFolderStart();
void TraceFolderLoaded();
// After each frame: the pictures it drew with their textures, those of them
// loaded whole, and the pictures of the view.
void TraceFrameDrawn(int drawn, int complete, int total);
