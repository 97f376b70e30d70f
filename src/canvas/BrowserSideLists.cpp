#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "widgets/ListView.h"

// The highlight moved shows at once, not at the next idle frame.
int Browser::FileListMoveHover(int step) {
  if (!leftList) return 0;
  canvas.redrawFlags |= RedrawFrame;
  return leftList->MoveHover(step);
}

void Browser::WheelFocusedList(int notches) {
  if (listFocus == 1 && leftList)
    leftList->Wheel(notches);
  else if (listFocus == 2 && rightList)
    rightList->Wheel(notches);
  canvas.redrawFlags |= RedrawFrame;
}
