/*
 * Keeps the dialog's state: the folder shown, its rows and the focused row. Show rebuilds the rows
 * and resets the focus each time the folder changes, and Key, Activate, Enter and Up end either in
 * Show or in a focus change. Activating a picture, or Cancel, sets done, which the window's loop
 * polls; chosen stays empty unless a picture was activated.
 */
#include "views/OpenDialogModel.h"

#include <algorithm>

#include "platform/PathText.h"
#include "util/FileQueries.h"
#include "views/FolderEntries.h"
#include "views/ViewLocations.h"

namespace {

constexpr int kPageRows = 10;
const char16_t kParentName[] = u"..";

bool ByName(const OpenDialogRow& a, const OpenDialogRow& b) { return a.name < b.name; }

}  // namespace

OpenDialogModel::OpenDialogModel(std::u16string folder) {
  // An empty folder starts in the full path of the working directory.
  if (folder.empty()) folder = GetFullPath(u".");
  while (folder.size() > 1 && !IsDirectory(folder)) folder = ViewFolderOf(folder);
  // Climbing stops at a one-character path; if that is still not a folder, the root is used.
  if (!IsDirectory(folder)) folder = std::u16string(1, kPathSeparator);
  Show(folder);
}

void OpenDialogModel::Show(std::u16string folder) {
  while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
  // With trailing separators trimmed (a lone root kept), folder_.size() > 1 is true for every
  // folder but the root, which the parent row and Up rely on.
  folder_ = folder;
  rows_.clear();
  std::vector<OpenDialogRow> folders, pictures;
  for (const FolderEntry& entry : ListFolderEntries(folder_, u"*")) {
    if (entry.isDirectory) folders.push_back({entry.name, true});
  }
  // Folders are skipped here even when their names match a picture pattern, since the "*" listing
  // already gave them.
  for (const char16_t* pattern : {u"*.jpg", u"*.jpeg", u"*.png"})
    for (const FolderEntry& entry : ListFolderEntries(folder_, pattern))
      if (!entry.isDirectory) pictures.push_back({entry.name, false});
  std::sort(folders.begin(), folders.end(), ByName);
  std::sort(pictures.begin(), pictures.end(), ByName);
  // Only the root gets no ".." row.
  if (folder_.size() > 1) rows_.push_back({kParentName, true});
  rows_.insert(rows_.end(), folders.begin(), folders.end());
  rows_.insert(rows_.end(), pictures.begin(), pictures.end());
  focus_ = 0;
}

void OpenDialogModel::MoveFocus(int delta) { SetFocus(focus_ + delta); }

void OpenDialogModel::SetFocus(int row) {
  // For example, with 5 rows a request for row 12 gives 4 and row -3 gives 0. An empty folder
  // keeps focus 0, which Activate guards against by checking rows_ first.
  focus_ = rows_.empty() ? 0 : std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
}

void OpenDialogModel::Activate() {
  if (rows_.empty()) return;
  const OpenDialogRow& row = rows_[focus_];
  if (row.isFolder) {
    Enter(row.name);
    return;
  }
  chosen_ = PathJoin(folder_, row.name);
  done_ = true;
}

void OpenDialogModel::Enter(const std::u16string& name) {
  if (name == kParentName) {
    Up();
    return;
  }
  const std::u16string sub = PathJoin(folder_, name);
  // A name that is no longer a folder is ignored, and the rows stay as they were.
  if (IsDirectory(sub)) Show(sub);
}

// The folder left keeps the focus, so Enter goes straight back into it.
void OpenDialogModel::Up() {
  // The root has no parent, so nothing changes.
  if (folder_.size() <= 1) return;
  const std::u16string left = PathNamePart(folder_);
  Show(ViewFolderOf(folder_));
  // If the folder left is not listed, the focus stays on row 0, where Show put it.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].isFolder && rows_[i].name == left) focus_ = static_cast<int>(i);
}

void OpenDialogModel::Key(SDLKey key) {
  switch (key) {
    case SDLK_UP: MoveFocus(-1); break;
    case SDLK_DOWN: MoveFocus(1); break;
    case SDLK_PAGEUP: MoveFocus(-kPageRows); break;
    case SDLK_PAGEDOWN: MoveFocus(kPageRows); break;
    case SDLK_HOME: SetFocus(0); break;
    // On an empty folder this passes -1, which SetFocus turns into 0.
    case SDLK_END: SetFocus(static_cast<int>(rows_.size()) - 1); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: Activate(); break;
    case SDLK_BACKSPACE: Up(); break;
    case SDLK_ESCAPE: Cancel(); break;
    default: break;
  }
}
