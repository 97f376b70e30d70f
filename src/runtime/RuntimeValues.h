#pragma once
// The settings that drawing, loading and layout read, copied once at start-up
// into plain process-wide values named like the settings. They do not change
// afterwards.

#include <string>

struct RuntimeValues {
  int ThumbSize = 100;
  int BigThumbSize = 200;
  double ShadowSize = 0.333;
  double BorderSize = 0.0333;
  int BorderAlpha = 160;
  int ImageLoadChunk = 4;
  int Responsivity = 50;
  int HighQuality = 0;
  double FadeSpeed = 0.2;
  double FilmStripPosition = 0.0;
  int KeepAccurateLogs = 1;
  int UseFuzzyMatching = 1;
  int UseThumbCache = 1;
  int ShowDirectories = 0;
  int UseSpiral = 0;
  int FilmStripRows = 1;
  int ThumbCacheQuality = 50;
  int ThumbCacheSize = 5000;
  int ToolbarIconSize = 48;
  // MaxTextureSize as applied; the GL set-up lowers it to the driver's limit.
  int EffectiveMaxTextureSize = 256;
  // The folder in which picture loading looks for and writes cache entries.
  std::u16string ThumbCachePath;
};

extern RuntimeValues g_runtime;

// Fills g_runtime from g_settings. Values that would crash are replaced here
// (the stored setting stays as it is): MaxTextureSize below 1 by 256 and one
// that is not a power of two by the power of two below it,
// ThumbSize below 1 by 100, a negative ThumbCacheSize by 0.
void ApplyRuntimeValues();
