/*
 * Lays out icon entries packed inward from both ends of a bar, maps pointer points to entries for
 * hover labels and clicks, and draws a translucent white panel and the icons under one fade value.
 * AddEntry takes its place from NextEntryPosition, so the order of calls sets the order on the
 * bar. EntryLabelAt records the hovered index that Draw highlights, Click posts the entry's
 * command through PushCommand, and Draw advances the fade once a frame.
 */
#include "widgets/MainMenu.h"

#include <algorithm>
#include <utility>

#include "runtime/CommandCode.h"
#include "runtime/RuntimeValues.h"

namespace {

constexpr float SeparatorWidth = 8;
// The panel reaches this far beyond the bar on the left and right, and at
// rest as far above it (and half that below).
constexpr int PanelMargin = 8;

}  // namespace

MainMenu::MainMenu(float x, float y, float width, float height)
    : x_(static_cast<int>(x)),
      y_(static_cast<int>(y)),
      width_(static_cast<int>(width)),
      height_(static_cast<int>(height)) {
  fade_.rate = 0.15f;
  fade_.target = 1;
  fade_.current = 0;
  fade_.maxStep = 0;
  fade_.moving = 1;
  panel_.width = static_cast<int>(width + 2 * PanelMargin);
  panel_.height = static_cast<int>(height + PanelMargin);
  panel_.cornerRadius = 8;
  panel_.r = panel_.g = panel_.b = 1;
  panel_.alpha = 0.5f;
}

float MainMenu::NextEntryPosition(int alignment) const {
  bool found = false;
  float edge = 0;
  for (const MainMenuEntry& entry : entries_) {
    // Any alignment other than AlignRight is packed from the left.
    if ((entry.alignment == AlignRight) != (alignment == AlignRight)) continue;
    if (alignment == AlignRight) {
      if (!found || entry.x < edge) edge = entry.x;
    } else {
      if (!found || entry.x + entry.width > edge) edge = entry.x + entry.width;
    }
    found = true;
  }
  if (found) return edge;
  return alignment == AlignRight ? static_cast<float>(width_) : 0;
}

void MainMenu::AddEntry(const std::u16string& label, int command, int alignment, int flags, GLuint texture) {
  MainMenuEntry entry;
  const float start = NextEntryPosition(alignment);
  const float iconSize = static_cast<float>(g_runtime.ToolbarIconSize);
  entry.width = (flags & EntrySeparator) ? SeparatorWidth : iconSize;
  entry.height = iconSize;
  // Example: bar 800 wide, 32-pixel icons: the first right-packed icon sits at 768 and the next at
  // 736; a left separator after one icon spans 32 to 40.
  entry.x = alignment == AlignRight ? start - entry.width : start;
  entry.y = 0;
  entry.command = command;
  entry.flags = flags;
  entry.alignment = alignment;
  entry.label = label;
  entry.texture = texture;
  entries_.push_back(std::move(entry));
}

void MainMenu::AddSeparator(int alignment) { AddEntry(u"", 0, alignment, EntryDisabled | EntrySeparator, 0); }

bool MainMenu::Contains(float px, float py) const {
  return x_ <= px && px < x_ + width_ && y_ <= py && py < y_ + height_;
}

std::u16string MainMenu::EntryLabelAt(float px, float py) {
  const float dx = px - x_, dy = py - y_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].Contains(dx, dy)) {
      // Separators and disabled icons become hovered too; Draw never highlights them.
      hovered_ = static_cast<int>(i);
      return entries_[i].label;
    }
  }
  hovered_ = -1;
  return u"";
}

bool MainMenu::Click(float px, float py) {
  if (!Contains(px, py)) return false;
  // Entries hold bar-relative positions, so the point is shifted by the bar's corner first.
  const float dx = px - x_, dy = py - y_;
  for (const MainMenuEntry& entry : entries_) {
    if (!entry.Disabled() && entry.Contains(dx, dy)) {
      PushCommand(entry.command);
      return true;
    }
  }
  return false;
}

bool MainMenu::Draw() {
  if (height_ == 0) return false;
  const float f = fade_.current;
  // The panel's top starts height + 8 above the window's edge and comes to
  // rest 16 above the bar, reached halfway through the fade for a bar 8 below
  // the edge; its upper corners then stay out of sight.
  glPushMatrix();
  // Example with bar height 40: the panel's top is at -48 at fade 0 and at -28 at fade 0.25, and
  // the panel starts 8 left of the bar.
  glTranslatef(static_cast<float>(x_ - PanelMargin),
               std::min(static_cast<float>(y_ - PanelMargin), height_ * (2 * f - 1)) - PanelMargin, 0);
  DrawRoundedPanel(panel_);
  glPopMatrix();

  glPushMatrix();
  glTranslatef(static_cast<float>(x_), static_cast<float>(y_), 0);
  // Separators are not drawn, leaving their gap blank.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].Separator()) entries_[i].Draw(f, static_cast<int>(i) == hovered_);
  glPopMatrix();
  // The fade steps after drawing, so this frame uses its old value.
  return fade_.Step();
}
