#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"

void Browser::Escape() {
  if (MessageShown()) {
    messageText.Clear();
    canvas.redrawFlags |= RedrawFrame;
  }
}
