#pragma once
// What the one-line input field is for, and so what Enter does with its text.
// 0 means the field is closed.

enum InputMode {
  InputNone = 0,
  InputAddTags = 1,
  InputFileMask = 2,
  InputFastSearch = 3,
  InputRenameView = 4,
  InputDeepSearch = 5,
  InputLoadView = 6,
  InputOpenPath = 7,
  InputFindTags = 8,
  InputAddPrefix = 9,
  InputMoveFiles = 10,
};
