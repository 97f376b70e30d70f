#pragma once
// Where the hover information panel goes around its grown picture, in screen
// pixels from the picture's centre: centred across it, below it when it ends
// above the screen's bottom edge, otherwise above it. The picture counts at
// its full grown size, also while it is still growing.

struct HoverPanelSizes {
  int tableWidth = 0, tableHeight = 0;
  int titleWidth = 0, titleHeight = 0;  // 0 and 0 for an empty title
  int originalWidth = 0, originalHeight = 0;  // the picture's
  // The picture's centre below the screen's centre, in pixels.
  float centreY = 0;
  int bigThumbSize = 0;
  int screenHeight = 0;
};

struct HoverPanelPlace {
  int left = 0;  // of the panel's top-left corner
  float top = 0;
  int width = 0, height = 0;
  bool below = false;
};

// A landscape picture's height over its width; 1 for any other, so that a
// portrait or a picture of unknown size stands for a square.
float HoverPanelAspect(int originalWidth, int originalHeight);

HoverPanelPlace PlaceHoverPanel(const HoverPanelSizes& sizes);
