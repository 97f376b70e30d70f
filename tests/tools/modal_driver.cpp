// Opens a window and shows one modal form in it for a test to drive from
// outside (with xdotool), then prints what the form answered.
//
//   modal_driver box [title]       a Yes/No message box
//   modal_driver dialog [title]    the "Edit IPTC data" form over a known record
//   modal_driver quit [title]      a Yes/No box while a quit request is queued
//
// The window is titled as given ("modal_driver" by default). Before the form
// opens it prints the places to click
// ("at <name> <x> <y>", window pixels); afterwards "answer <Yes|No>", or
// "saved <0|1>", "keepTime <n>" and the record's fields one per line, with
// line breaks written as \r and \n. For quit it also prints whether the quit
// request was queued again. (Needs DISPLAY.)

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/SharedTextures.h"
#include "support/GlWindow.h"
#include "util/TextConversion.h"
#include "widgets/EditIPTCDialog.h"
#include "widgets/EditIPTCWindow.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxPresenter.h"
#include "widgets/RoundedPanel.h"
#include "widgets/WindowMessageBox.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void SayAt(const char* name, const FormRect& rect, int left = 0, int top = 0) {
  Say(std::string("at ") + name + " " + std::to_string(left + rect.x + rect.width / 2) + " " +
      std::to_string(top + rect.y + rect.height / 2));
}

std::string Escaped(const std::u16string& text) {
  std::string out;
  for (char c : Utf16ToUtf8(text)) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// A frame for the form to open over.
void DrawSomething() {
  glTranslatef(-Width / 2, -Height / 2, 0);
  glClearColor(0.2f, 0.3f, 0.4f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glPushMatrix();
  glTranslatef(40, 40, 0);
  DrawRoundedPanel(RoundedPanel{300, 200, 20, 0.8f, 0.6f, 0.2f, 1});
  glPopMatrix();
  SDL_GL_SwapBuffers();
}

bool QuitQueued() {
  SDL_Event event;
  SDL_PumpEvents();
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) == 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "box";
  GlWindow window(Width, Height);
  if (!window.IsOpen()) {
    std::fprintf(stderr, "modal_driver: %s\n", window.Error().c_str());
    return 1;
  }
  SDL_WM_SetCaption(argc > 2 ? argv[2] : "modal_driver", nullptr);
  SDL_EnableUNICODE(1);
  SDL_EnableKeyRepeat(500, 30);
  CreateSharedTextures();
  OpenGlobalFonts();
  DrawSomething();
  InstallWindowMessageBoxes();

  if (mode == "dialog") {
    IPTCInfo record;
    record.headline = u"Old headline";
    record.caption = u"Old caption";
    record.copyrightNotice = u"Old \u00a9";
    record.keywords = {u"sea", u"sand"};
    const std::u16string path = u"/pictures/beach.jpg";
    EditIPTCWindow layout(record, path, Width, Height);
    const char* names[] = {"headline", "caption", "copyright", "modifytime", "save", "cancel"};
    for (int control = 0; control < IPTCControlCount; ++control)
      SayAt(names[control], layout.Form().ControlRect(control), layout.Left(), layout.Top());
    Say("go");
    int keepTime = -1;
    const bool saved = EditIPTCDialog(record, path, keepTime);
    Say(std::string("saved ") + (saved ? "1" : "0"));
    Say("keepTime " + std::to_string(keepTime));
    Say("headline " + Escaped(record.headline));
    Say("caption " + Escaped(record.caption));
    Say("copyright " + Escaped(record.copyrightNotice));
    std::u16string keywords;
    for (const std::u16string& keyword : record.keywords) keywords += keyword + u";";
    Say("keywords " + Escaped(keywords));
  } else {
    const char* caption = "Delete files";
    const char* text = "Delete 3 files for good?";
    WindowMessageBox layout(caption, text, MessageBoxYesNo, Width, Height);
    SayAt("yes", layout.Form().Buttons()[0].rect);
    SayAt("no", layout.Form().Buttons()[1].rect);
    Say("go");
    if (mode == "quit") {
      SDL_Event quit = {};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    const MessageBoxAnswer answer = ShowMessageBox(caption, text, MessageBoxYesNo);
    Say(std::string("answer ") + (answer == MessageBoxAnswerYes ? "Yes" : answer == MessageBoxAnswerNo ? "No" : "?"));
    if (mode == "quit") Say(std::string("quit queued again ") + (QuitQueued() ? "1" : "0"));
  }
  RemoveWindowMessageBoxes();
  DeleteSharedTextures();
  return 0;
}
