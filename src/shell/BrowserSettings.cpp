/*
 * Applies the settings: runtime values, the texture size limit and fonts first, then the animation
 * inertia, and then the text panels and the hover title, which are built from those fonts and
 * sizes.
 */
#include <algorithm>

#include "runtime/RuntimeValues.h"
#include "runtime/TextureSizeLimit.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "widgets/Fonts.h"

// A panel across the whole width of the screen, its text kept 4 pixels from
// each edge.
static TextPanel ScreenWidePanel(const Font& font, int screenWidth) {
  // Clamps the text width at 0 on screens narrower than 8 pixels.
  TextPanel panel(font, std::max(0, screenWidth - 8));
  panel.fitToText = true;
  panel.width = screenWidth;
  panel.margin = 4;
  return panel;
}

void Browser::ApplySettings() {
  ApplyRuntimeValues();
  ApplyGlTextureSizeLimit();
  OpenGlobalFonts();
  const float inertia = static_cast<float>(g_settings.GetDouble(Inertia));
  // The zoom, camera and pan animations all ease at one shared rate.
  canvas.viewerZoom.rate = canvas.canvasZoom.rate = canvas.camera.rate = canvas.viewerPan.rate = inertia;
  statusText = ScreenWidePanel(g_fonts.StatusLineFont, screenWidth);
  titleText = ScreenWidePanel(g_fonts.DirectoryFont, screenWidth);
  // Wraps at 1.5 × BigThumbSize, the same width the hover fact table uses.
  hoverTitle = Text(g_fonts.StatusLineFont, static_cast<int>(g_runtime.BigThumbSize * 1.5));
}
