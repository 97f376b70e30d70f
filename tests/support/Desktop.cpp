#include "support/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

Screenshot::Rgb Screenshot::At(int x, int y) const {
  const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  return {p[0], p[1], p[2]};
}

int Screenshot::Count(bool (*test)(const Rgb&)) const {
  int count = 0;
  for (int y = 0; y < height; y += 2)
    for (int x = 0; x < width; x += 2) count += test(At(x, y));
  return count;
}

std::pair<double, double> Screenshot::Centre(bool (*test)(const Rgb&)) const {
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = 0; y < height; y += 2)
    for (int x = 0; x < width; x += 2)
      if (test(At(x, y))) {
        sumX += x;
        sumY += y;
        ++count;
      }
  return count ? std::make_pair(sumX / count, sumY / count) : std::make_pair(-1.0, -1.0);
}

Desktop::Desktop(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The server takes a free display number itself and writes it to its
  // standard output once it accepts connections. A number chosen here from
  // the lock files could be taken by another test's server between the look
  // and the start, and both tests would then drive that one server. The server
  // keeps its state (the keyboard map) when its last client leaves, as a
  // test's programs come and go.
  auto server = std::make_unique<ChildProcess>(std::vector<std::string>{
      "Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
  for (int wait = 0; wait < 200 && server->Running(); ++wait) {
    const std::string output = server->Output();
    const size_t end = output.find('\n');
    if (end != std::string::npos) {
      display_ = ":" + output.substr(0, end);
      server_ = std::move(server);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// X's keysym of a character: Latin-1 ones are their own code, the others
// their code point with the Unicode flag.
static KeySym KeysymOf(char32_t character) {
  return character < 0x100 ? character : 0x01000000 | character;
}

bool Desktop::MapKeys(const std::u32string& characters) const {
  ::Display* display = XOpenDisplay(display_.c_str());
  if (!display) return false;
  int first = 0, last = 0, perKey = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
  size_t next = 0;
  for (int code = first; code <= last && next < characters.size(); ++code) {
    bool spare = true;
    for (int i = 0; i < perKey; ++i) spare &= map[(code - first) * perKey + i] == NoSymbol;
    if (!spare) continue;
    KeySym symbol = KeysymOf(characters[next++]);
    XChangeKeyboardMapping(display, code, 1, &symbol, 1);
  }
  XFree(map);
  XSync(display, False);
  XCloseDisplay(display);
  return next == characters.size();
}

std::string Desktop::Xdotool(const std::vector<std::string>& arguments, int* exitCode) const {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::string output;
  int code = RunToEnd(argv, 20, &output, {{"DISPLAY", display_.c_str()}});
  if (exitCode) *exitCode = code;
  return output;
}

std::string Desktop::WaitForWindow(const std::string& name, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::istringstream ids(Xdotool({"search", "--name", "^" + name + "$"}));
    std::string id;
    if (ids >> id) return id;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return "";
}

std::string Desktop::FocusWindow(const std::string& name, double seconds) const {
  const std::string window = WaitForWindow(name, seconds);
  if (!window.empty()) Xdotool({"windowfocus", "--sync", window});
  return window;
}

// One channel of the server's pixel values, brought to 8 bits.
struct ChannelMask {
  explicit ChannelMask(unsigned long mask) : mask(mask) {
    while (mask != 0 && ((mask >> shift) & 1) == 0) ++shift;
    top = mask >> shift;
  }
  unsigned char Of(unsigned long pixel) const {
    return top == 0 ? 0 : static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
  }
  unsigned long mask;
  int shift = 0;
  unsigned long top = 0;
};

// Read from the server directly: the end-to-end tests poll the screen, and
// a program started for every screenshot would cost them more than the
// program they drive.
Screenshot Desktop::Capture(const std::string& pngPath) const {
  Screenshot shot;
  ::Display* display = XOpenDisplay(display_.c_str());
  if (!display) return shot;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, root, &attributes))
    image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image) {
    shot.width = image->width;
    shot.height = image->height;
    shot.rgb.reserve(static_cast<size_t>(shot.width) * shot.height * 3);
    const ChannelMask red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        shot.rgb.insert(shot.rgb.end(), {red.Of(pixel), green.Of(pixel), blue.Of(pixel)});
      }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  if (!pngPath.empty())
    RunToEnd({"import", "-display", display_, "-window", "root", pngPath}, 30);
  return shot;
}
