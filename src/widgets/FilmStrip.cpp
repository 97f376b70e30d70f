/*
 * Keeps the film strip's entries, turns drag movements into a selected entry and a scroll
 * position, and draws each frame. A frame holds the band, every entry that FilmStripLayout places
 * within reach of the screen, and the selected file name below. Select and Drag both set dragX to
 * the selected entry times the thumbnail size and derive scroll.target from it. Draw steps the
 * fade, the scroll and each entry's scale by one frame and reports whether any still moves, so the
 * caller knows to draw again.
 */
#include "widgets/FilmStrip.h"

#include <GL/gl.h>

#include <algorithm>

#include "images/Image.h"
#include "runtime/RuntimeValues.h"
#include "util/Exceptions.h"
#include "widgets/FilmStripLayout.h"
#include "widgets/Fonts.h"
#include "widgets/PushedMatrix.h"

namespace {

// The black band with a soft 8-pixel edge above and below.
void DrawBand(int width, float height, float alpha) {
  // The half width uses integer division. The three quads fade from clear to alpha over the 8
  // pixels above, stay at alpha across the band, and fade back to clear below.
  const float left = -(width / 2), right = width / 2, top = -height / 2, bottom = height / 2;
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  auto band = [&](float y0, float a0, float y1, float a1) {
    glColor4f(0, 0, 0, a0);
    glVertex2f(left, y0);
    glVertex2f(right, y0);
    glColor4f(0, 0, 0, a1);
    glVertex2f(right, y1);
    glVertex2f(left, y1);
  };
  band(top - 8, 0, top, alpha);
  band(top, alpha, bottom, alpha);
  band(bottom, alpha, bottom + 8, 0);
  glEnd();
}

}  // namespace

FilmStrip::FilmStrip(int width, int height, StripPictureDrawer drawPicture)
    : width(width),
      height(height),
      fade{static_cast<float>(g_runtime.FadeSpeed), 1.0f, 0, 0, true},
      caption(g_fonts.FilmStripFont, width > 0 ? width - 16 : 0),
      drawPicture_(std::move(drawPicture)) {
  // Until ShowName runs, the caption has the strip's full width with 8-pixel margins and does not
  // fit its text.
  caption.fitToText = false;
  caption.width = width;
  caption.margin = 8;
}

int FilmStrip::ThumbSize() const { return g_runtime.ThumbSize; }

void FilmStrip::AddItem(int id, Image* picture) { items.push_back({id, picture}); }

void FilmStrip::ShowName(int index) {
  caption.SetText(items[index].picture->FileName(), false);
  caption.fitToText = true;
}

void FilmStrip::Select(int id) {
  auto item = std::find_if(items.begin(), items.end(), [id](const FilmStripItem& i) { return i.id == id; });
  if (item == items.end()) return;
  selected = static_cast<int>(item - items.begin());
  // dragX restarts at the selected entry. Because target and current are set equal, the scroll
  // jumps there without easing.
  dragX = static_cast<float>(selected) * ThumbSize();
  scroll.target = scroll.current = selected;
  ShowName(selected);
}

void FilmStrip::Drag(float dx, float dy) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  const int t = ThumbSize(), oldSelected = selected, oldRow = dragRow;
  dragX += dx;
  dragY += dy;
  // Rounds to the nearest entry while dragX is not negative: with T 100, a dragX of 149 selects 1
  // and 150 selects 2.
  selected = static_cast<int>(dragX / t + 0.5f);
  dragRow = static_cast<int>(dragY / t);
  bool jumped = false;
  if (g_runtime.FilmStripRows >= 2 && dragRow != oldRow) {
    // A screenful of entries, from the strip width and the 1.5 T entry spacing: width 1920 and T
    // 100 give 2239.68 / 150 + 2, truncated to 16.
    const int page = static_cast<int>(width * 1.1665f / (t * 3 / 2) + 2);
    selected += dragRow < oldRow ? -page : page;
    if (selected >= 0 && selected < count) {
      dragX = static_cast<float>(selected) * t;
      jumped = true;
    } else {
      // A jump past either end is dropped and the old selection kept. dragX still holds the added
      // movement and is clamped below.
      selected = oldSelected;
    }
  }
  // The name is also set again when the caption's text is not valid, even if the selection did not
  // change.
  if (selected != oldSelected || !caption.Valid()) {
    if (selected < 0) {
      selected = 0;
      dragX = 0;
    } else if (selected >= count) {
      selected = count - 1;
      dragX = static_cast<float>(count - 1) * t;
    }
    ShowName(selected);
  }
  dragX = std::clamp(dragX, 0.0f, static_cast<float>(count - 1) * t);
  scroll.target = dragX / t;
  // After a row jump the scroll snaps to the new entry instead of easing across a screenful.
  if (jumped) scroll.current = scroll.target;
}

bool FilmStrip::Draw() {
  const int t = ThumbSize();
  const float bandHeight = FilmStripBandHeight(t, g_runtime.FilmStripRows);
  const FilmStripGeometry geometry{width, t, g_runtime.FilmStripRows, g_runtime.BorderSize};
  bool scaling = false;
  {
    PushedMatrix strip;
    DrawBand(width, bandHeight, fade.current * 0.5f);
    int changes = 0;
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
      FilmStripItem& item = items[j];
      // Each entry's scale is stepped before placement, so entries off screen also keep easing
      // toward their last target.
      scaling |= item.scale.Step();
      StripPlace place;
      // Entries outside the visible range are skipped here and keep their previous scale target.
      if (!PlaceStripEntry(geometry, j - scroll.current, &place)) continue;
      item.scale.target = j == selected ? 1.5f : 1.0f;
      // The size starts easing next frame, which must then come.
      scaling |= item.scale.target != item.scale.current;
      try {
        PushedMatrix entry;
        glTranslatef(place.x, place.y, 0);
        const float size = place.scale * fade.current * item.scale.current;
        glScalef(size, size, 1);
        // mayLoad stays true for each entry until one reports a change; every later entry in this
        // frame gets false.
        if (drawPicture_(*item.picture, {t, changes == 0, j == selected})) ++changes;
      } catch (const CWarningExp&) {
        // The failure has been shown; the strip goes on without the picture.
      }
    }
  }
  {
    PushedMatrix below;
    // The caption is centred horizontally and starts 8 pixels below the band, past its lower
    // gradient.
    glTranslatef(-(caption.GetWidth() / 2), bandHeight / 2 + 8, 0);
    caption.Draw(false);
  }
  // Both are stepped into locals before they are combined, so short-circuiting cannot skip either
  // step.
  const bool fading = fade.Step();
  const bool scrolling = scroll.Step();
  return fading || scrolling || scaling;
}

bool DrawStripPicture(Image& picture, const StripPicture& how) {
  const float box = static_cast<float>(how.box);
  // The square box is passed as both width and height.
  return picture.Draw(box, box, false, how.mayLoad, true, true, how.highlighted, 1.0f);
}
