// Disturbs the X display named by DISPLAY, as another program on a shared
// desktop would: maps and unmaps a window over the whole screen again and
// again and moves the pointer about, so that every other window on it gets
// crossing, focus, motion and expose events at any moment. Run it beside the
// tests to see whether any of them still depends on a display it shares.
//
//   window_storm [seconds]   runs for that long (default: until killed)

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_storm: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
  const Window root = RootWindow(display, screen);
  // Override-redirect: mapped at once and where asked, whether or not a
  // window manager runs.
  XSetWindowAttributes attributes = {};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(display, screen);
  const Window cover = XCreateWindow(display, root, 0, 0, width, height, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1), pause(1, 30);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (bool mapped = false; seconds <= 0 || std::chrono::steady_clock::now() < end; mapped = !mapped) {
    if (mapped)
      XUnmapWindow(display, cover);
    else
      XMapRaised(display, cover);
    XWarpPointer(display, None, root, 0, 0, 0, 0, x(random), y(random));
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
  }
  XCloseDisplay(display);
  return 0;
}
