#include "runtime/RuntimeValues.h"

#include "settings/Settings.h"

namespace {

// The drawing, loading and cache code would fail on values below their
// minimum; those are replaced here and the stored setting stays as it is.
int AtLeast(int value, int minimum, int replacement) { return value < minimum ? replacement : value; }

// Texture sides stay powers of two: a size between two of them gets the lower.
int PowerOfTwoAtMost(int value) {
  int power = 1;
  while (power <= value / 2) power *= 2;
  return power;
}

}  // namespace

void ApplyRuntimeValues() {
  const Settings& s = g_settings;
  RuntimeValues& r = g_runtime;
  r.EffectiveMaxTextureSize = PowerOfTwoAtMost(AtLeast(s.GetInt(MaxTextureSize), 1, 256));
  r.ThumbSize = AtLeast(s.GetInt(ThumbSize), 1, 100);
  r.BigThumbSize = s.GetInt(BigThumbSize);
  r.ShadowSize = s.GetDouble(ShadowSize);
  r.BorderSize = s.GetDouble(BorderSize);
  r.BorderAlpha = s.GetInt(BorderAlpha);
  r.ImageLoadChunk = s.GetInt(ImageLoadChunk);
  r.Responsivity = s.GetInt(Responsivity);
  r.HighQuality = s.GetInt(HighQuality);
  r.FadeSpeed = s.GetDouble(FadeSpeed);
  r.FilmStripPosition = s.GetDouble(FilmStripPosition);
  r.KeepAccurateLogs = s.GetInt(KeepAccurateLogs);
  r.UseFuzzyMatching = s.GetInt(UseFuzzyMatching);
  r.UseThumbCache = s.GetInt(UseThumbCache);
  r.ShowDirectories = s.GetInt(ShowDirectories);
  r.UseSpiral = s.GetInt(UseSpiral);
  r.FilmStripRows = s.GetInt(FilmStripRows);
  r.ThumbCacheQuality = s.GetInt(ThumbCacheQuality);
  r.ThumbCacheSize = AtLeast(s.GetInt(ThumbCacheSize), 0, 0);
  r.ToolbarIconSize = s.GetInt(ToolbarIconSize);
  r.ThumbCachePath = s.GetString(ThumbCacheLocation);
}
