#pragma once
// Where the film strip's entries stand, apart from any drawing. Entry
// positions are relative to the strip's centre, in pixels, y downward; the
// entries stand one and a half thumbnails apart, and with more than one row
// those that run off one side of the screen continue on smaller rows above
// (left) and below (right).

struct FilmStripGeometry {
  int width;        // of the screen
  int thumbSize;    // T: the box of an unselected entry at full size
  int rows;         // FilmStripRows
  double border;    // BorderSize, a fraction of the thumbnail
};

// The band's height without its two 8-pixel gradients.
float FilmStripBandHeight(int thumbSize, int rows);

struct StripPlace {
  float x = 0;
  float y = 0;
  float scale = 1;  // of its row
};

// Places the entry that stands offset entries right of the centred scroll
// position. False when its centre lies outside the visible range (one
// bordered thumbnail beyond either screen edge): it is not drawn.
bool PlaceStripEntry(const FilmStripGeometry& strip, float offset, StripPlace* place);
