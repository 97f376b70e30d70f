#pragma once
// The strip of thumbnails of the single-picture viewer: a dark translucent
// band across the screen with one entry per picture, the selected one in the
// middle at one and a half times its neighbours' size, and its file name in a
// caption below. It fades in once when created. Drawn around the current
// origin, the band's centre.

#include <functional>
#include <vector>

#include "widgets/SmoothValue.h"
#include "widgets/TextPanel.h"

class Image;

// How the strip asks for one picture: fitted into a box of box x box pixels
// centred on the current origin, not plain, with its selection shown.
struct StripPicture {
  int box;
  bool mayLoad;      // at most one picture a frame starts loading
  bool highlighted;  // the selected entry
};
// Draws the picture and returns whether its loading changed anything. The
// shell binds it to the picture's own drawing; one that throws CWarningExp
// leaves that picture out of the frame.
using StripPictureDrawer = std::function<bool(Image& picture, const StripPicture& how)>;

// The drawer the shell binds: the picture's own drawing, its selection shown,
// the selected entry highlighted.
bool DrawStripPicture(Image& picture, const StripPicture& how);

struct FilmStripItem {
  int id;          // the caller's: the picture's index in the view
  Image* picture;  // not owned
  SmoothValue scale{0.15f, 1.0f, 1.0f, 0, true};
};

class FilmStrip {
 public:
  FilmStrip(int width, int height, StripPictureDrawer drawPicture);

  void AddItem(int id, Image* picture);
  // Jumps to the first entry with this id; an unknown id changes nothing.
  void Select(int id);
  // A pointer movement while dragging: T pixels move the selection by one
  // entry, and with several rows a move to another row jumps by a screenful.
  void Drag(float dx, float dy);
  // True while the fade, the scroll or an entry's size still moves.
  bool Draw();

  int selected = 0;
  int width;
  int height;
  int dragRow = 0;
  float dragX = 0;
  float dragY = 0;
  SmoothValue scroll{0.15f, 0, 0, 0, true};
  SmoothValue fade;
  TextPanel caption;
  std::vector<FilmStripItem> items;

 private:
  void ShowName(int index);
  int ThumbSize() const;

  StripPictureDrawer drawPicture_;
};
