#include <ctime>

#include "canvas/Arrangement.h"
#include "canvas/CanvasView.h"
#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "util/Exceptions.h"
#include "views/FileListRows.h"
#include "widgets/ListView.h"

// The old list goes first and nothing is marked stale any more: a build that
// fails (a tag read, its box shown) leaves the list closed rather than
// failing again at every frame.
void Browser::BuildFileList(int, bool instant) {
  leftList.reset();
  fileListPending = false;
  const bool directories = !titleText.GetText().empty() && !IsParentDisabled();
  AssignGroups();
  if (sortKey == SortProximity) {
    CanvasView view = Canvas();
    FindClusters(view);
    // A picture from which a cluster was flooded is left without a group
    // when no probe found it again: it joins that cluster, whose id is its
    // index, so that every picture of the view is listed.
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->group == -1) images[i]->group = static_cast<int>(i);
  }
  leftList = std::make_unique<ListView>(u"Files", screenWidth, screenHeight, ListLeft);
  leftListKind = LeftListFiles;
  if (instant)
    leftList->slideIn.target = leftList->slideIn.current = 1;
  else
    listFocus = 1;
  if (directories) FillDirectoryList();
  try {
    GroupRows(images, sortKey, directories, std::time(nullptr),
              [this](const FileListRow& row) { AddFileListRow(*leftList, row, images); });
  } catch (const CExp&) {
    leftList.reset();
    throw;
  }
  if (currentImage != -1) {
    for (int row = 0; row < leftList->RowCount(); ++row) {
      if (leftList->Row(row).GetImage() && leftList->Row(row).id == currentImage) {
        leftList->EnsureVisible(row);
        break;
      }
    }
  }
  canvas.redrawFlags |= RedrawFrame;
}

void Browser::FillDirectoryList() {
  AddFileListRows(*leftList, DirectoryRows(SubFolderNames(titleText.GetText())), images);
}

// The list that took the keyboard gives it back as it closes.
void Browser::CloseFileList() {
  if (!leftList) return;
  const int hovered = leftList->hovered;
  if (hovered >= 0 && hovered < leftList->RowCount() && leftList->Row(hovered).GetImage())
    OpenImage(leftList->Row(hovered).id);
  leftList.reset();
  if (listFocus == 1) listFocus = 0;
  canvas.redrawFlags |= RedrawFrame;
}

void Browser::FileListStale() {
  if (!leftList || leftListKind != LeftListFiles) return;
  leftList.reset();
  fileListPending = true;
}

void Browser::RebuildFileList() {
  if (fileListPending && fileListHolds_ == 0) BuildFileList(0, true);
}

void Browser::ReplaceLeftList() {
  if (leftList || fileListPending) BuildFileList(0, true);
}
