#pragma once
// What a held pointer button is doing (the main screen's dragMode). A tag-row
// drag carries in its low bits the row value under the pointer when it began
// (always below 0x100000); the right-button form also has bit 0x100000.

enum DragMode : int {
  DragNone = 0,
  DragMoveImages = 1,  // the selected pictures follow the pointer
  DragGroups = 3,      // whole groups move; in the viewer the film strip scrolls
  DragTagRow = 0x8000000,
  DragTagRowRight = 0x8100000,
  DragScrollRightList = 0x9000000,
  DragScrollLeftList = 0x9000001,
};

inline bool IsTagRowDrag(int mode) { return mode >= DragTagRow && mode < DragScrollRightList; }
inline bool IsRightTagRowDrag(int mode) { return (mode & DragTagRowRight) == DragTagRowRight; }
