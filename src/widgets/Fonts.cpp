/*
 * Defines the screen's global fonts and loads each one from its setting.
 */
#include "widgets/Fonts.h"

#include "settings/Settings.h"

GlobalFonts g_fonts;

void OpenGlobalFonts() {
  // Pointers to members pair each font with its setting, so one loop loads all eight in table
  // order. An exception from Load ends the loop.
  const struct {
    Font GlobalFonts::*font;
    SettingId setting;
  } order[] = {
      {&GlobalFonts::DirectoryFont, DirectoryFont},   {&GlobalFonts::FilmStripFont, FilmStripFont},
      {&GlobalFonts::InputFieldFont, InputFieldFont}, {&GlobalFonts::StatusLineFont, StatusLineFont},
      {&GlobalFonts::ListFont, ListFont},             {&GlobalFonts::ListTitleFont, ListTitleFont},
      {&GlobalFonts::ImageDetailFont, ImageDetailFont},
      {&GlobalFonts::ImageDetailTitleFont, ImageDetailTitleFont},
  };
  for (const auto& entry : order) {
    FontSpec spec = g_settings.GetFont(entry.setting);
    (g_fonts.*entry.font).Load(spec.file, spec.faceIndex, spec.size);
  }
}
