#pragma once
// The eight fonts of the screen, one per font setting and named like it (as
// members, like g_runtime's values, since the setting ids own the bare names).
// They have no face until OpenGlobalFonts runs, when the main screen applies
// the settings, and close their faces when the program's globals are destroyed.
//
// g_fonts is defined here rather than among the shell globals, which sit below
// the widgets. Its constructor is constant, so it exists before any code runs;
// closing a face depends on nothing else, so the point at which it is
// destroyed among the other globals does not matter.

#include "widgets/Font.h"

struct GlobalFonts {
  Font DirectoryFont;
  Font FilmStripFont;
  Font InputFieldFont;
  Font ImageDetailFont;
  Font ImageDetailTitleFont;
  Font StatusLineFont;
  Font ListFont;
  Font ListTitleFont;
};

extern GlobalFonts g_fonts;

// Loads each font from its setting in g_settings (file, face index, point
// size), in the order DirectoryFont, FilmStripFont, InputFieldFont,
// StatusLineFont, ListFont, ListTitleFont, ImageDetailFont,
// ImageDetailTitleFont. A font that fails throws its CExp from Font::Load and
// leaves the later ones as they were.
void OpenGlobalFonts();
