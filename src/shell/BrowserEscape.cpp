#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

// The list closed takes the keyboard focus with it, so that the Delete keys
// after it reach the pictures, not a list no longer shown.
void Browser::Escape() {
  if (MessageShown()) {
    messageText.Clear();
  } else if (leftList) {
    leftList.reset();
    if (listFocus == 1) listFocus = 0;
  } else if (rightList) {
    rightList.reset();
    if (listFocus == 2) listFocus = 0;
  } else {
    return;
  }
  canvas.redrawFlags |= RedrawFrame;
}
