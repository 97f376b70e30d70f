#pragma once
// One place on the icon menu's bar: an icon that sends a command, or a
// separator (a narrow gap). Positions are pixels from the bar's top-left
// corner, y downward.

#include <GL/gl.h>

#include <string>

// Bits of MainMenuEntry::flags.
enum MainMenuEntryFlags {
  EntryDisabled = 1,
  // A separator always has EntryDisabled too.
  EntrySeparator = 2,
};

// MainMenuEntry::alignment: which end of the bar the entry is packed from.
enum MainMenuAlignment {
  AlignLeft = 0,
  AlignRight = 1,
};

struct MainMenuEntry {
  float x = 0, y = 0;
  float width = 0, height = 0;
  // The CommandCode a click sends.
  int command = 0;
  int flags = 0;
  int alignment = AlignLeft;
  // Shown in the status line while hovered; empty for a separator.
  std::u16string label;
  // Not owned: the shell's icon textures.
  GLuint texture = 0;

  bool Disabled() const { return flags & EntryDisabled; }
  bool Separator() const { return flags & EntrySeparator; }
  // Half-open: the left and top edges are inside, the right and bottom not.
  bool Contains(float px, float py) const { return x <= px && px < x + width && y <= py && py < y + height; }

  // The icon at the entry's place, white modulated by alpha (a quarter of it
  // when disabled); an enabled, highlighted entry gets a white glow behind it
  // that fades out downward.
  void Draw(float alpha, bool highlighted) const;
};
