#pragma once
// SDL's video started once per process on the X11 driver, as the program
// starts it. SDL is never shut down (see support/GlWindow.h). Linking this
// also tells the leak checker of the sanitizer build what Xlib keeps.

// False when no display could be had; a display that is busy accepting
// another client is asked again for a few seconds.
bool StartSdlVideo();
