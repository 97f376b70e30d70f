#pragma once
// The largest texture side the program makes is the smaller of the
// MaxTextureSize setting and what the GL driver allows. The setting's part is
// applied with the other run-time values; this adds the driver's part once a GL
// context exists.

// Lowers g_runtime.EffectiveMaxTextureSize to GL_MAX_TEXTURE_SIZE of the
// current context when that is smaller.
void ApplyGlTextureSizeLimit();
