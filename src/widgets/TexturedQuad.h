#pragma once
// One quad from (x, y) to (x + width, y + height), y downward, with texture
// coordinates (s0, t0) at its top-left corner and (s1, t1) at its bottom-right.
// The caller binds the texture and sets the colour.

void DrawTexturedQuad(float x, float y, float width, float height, float s0 = 0, float t0 = 0, float s1 = 1,
                      float t1 = 1);
