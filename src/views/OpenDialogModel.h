#pragma once
// The open dialog without its window: the folder being looked at, its rows
// (the parent "..", the sub-folders, then the pictures matching "*.jpg",
// "*.jpeg" and "*.png", each part in name order), the focused row, and the
// picture chosen. Keys and clicks of the window arrive here, so tests walk
// the tree without one.

#include <SDL.h>

#include <string>
#include <vector>

struct OpenDialogRow {
  std::u16string name;
  bool isFolder = false;
};

class OpenDialogModel {
 public:
  // Starts in folder, or in the nearest existing folder above it ("/" at
  // the last).
  explicit OpenDialogModel(std::u16string folder);

  const std::u16string& Folder() const { return folder_; }
  const std::vector<OpenDialogRow>& Rows() const { return rows_; }
  int Focus() const { return focus_; }

  // Moves the focus, kept on the rows.
  void MoveFocus(int delta);
  void SetFocus(int row);
  // The focused row: a folder is entered, a picture chosen.
  void Activate();
  void Enter(const std::u16string& name);
  void Up();
  void Cancel() { done_ = true; }
  // Up, Down, Page Up, Page Down, Home, End, Enter, Backspace (the parent
  // folder) and Escape (cancel).
  void Key(SDLKey key);

  bool Done() const { return done_; }
  // The chosen picture's full path; "" when the dialog was cancelled.
  const std::u16string& Chosen() const { return chosen_; }

 private:
  void Show(std::u16string folder);

  std::u16string folder_;
  std::vector<OpenDialogRow> rows_;
  int focus_ = 0;
  bool done_ = false;
  std::u16string chosen_;
};
