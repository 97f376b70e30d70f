#pragma once
// SDL's video for an OpenGL window: only the X11 driver has OpenGL, and SDL
// would otherwise fall back to a terminal driver without it.

// Starts SDL's video on the X11 driver (unless SDL_VIDEODRIVER names another),
// asking up to `attempts` times 100 ms apart: a busy display turns a
// connection away now and then and takes it a moment later.
bool StartVideo(int attempts);
