#pragma once
// The translucent box with rounded corners behind every floating element.
// Coordinates are window pixels from the current GL origin, the box's top-left
// corner, y downward.

struct RoundedPanel {
  int width = 0;
  int height = 0;
  // Not limited by the drawing; owners keep it at most half the smaller side.
  int cornerRadius = 0;
  float r = 0, g = 0, b = 0;
  // Opacity at the top; from the bottom of the top corners it fades down to
  // 0.55 of it at the top of the bottom corners, and stays there.
  float alpha = 0;
};

// Plain quads for the bands and, at the corners, quarter discs cut out of
// DiscTexture (the shell's shared texture, which must exist).
void DrawRoundedPanel(const RoundedPanel& panel);
