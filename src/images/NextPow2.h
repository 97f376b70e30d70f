#pragma once
// Every texture of the program is a power of two on each side, so that no
// picture is resampled to fit its texture: a tile shows only the filled part.

// The smallest power of two >= n; 0 for 0.
int NextPow2(int n);

// NextPow2(n), but never above g_runtime.EffectiveMaxTextureSize. Picture
// strips, bands and tiles use this; rendered text uses NextPow2.
int NextPow2Clamped(int n);
