#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "images/Image.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/Browser.h"
#include "shell/FileCommands.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"

namespace {

// The path in the system's bytes; a wide text that does not convert whole
// names no file.
bool DeleteFile(const std::u16string& path, std::string* reason) {
  std::string utf8;
  if (!WidePathToUtf8(path, &utf8)) {
    *reason = ErrorText(EILSEQ);
    return false;
  }
  return DeleteRegularFile(utf8, reason);
}

bool MoveFile(const std::u16string& from, const std::u16string& to) {
  std::string from8, to8;
  return WidePathToUtf8(from, &from8) && WidePathToUtf8(to, &to8) && MoveFileNoReplace(from8, to8);
}

bool SameFile(const std::u16string& from, const std::u16string& to) {
  std::string from8, to8;
  return WidePathToUtf8(from, &from8) && WidePathToUtf8(to, &to8) && SameEntry(from8, to8);
}

// The file id is asked while the file still has the name the library knows
// it by.
bool Identified(Image& picture) {
  try {
    picture.GetId();
    return true;
  } catch (const CExp&) {
    return false;
  }
}

// A renamed picture keeps its place in its folder; one moved into another
// folder is placed there as a new one.
bool LibraryFollows(Image& picture, const std::u16string& to, bool keepPosition) {
  try {
    TheDB.FollowRename(picture, to, keepPosition);
    return true;
  } catch (const CExp&) {
    return false;
  }
}

// Every picture object of the file that went from `from` to `to`, in the view
// and on both stacks, reads it where it is now, and knows it there as well
// when the library followed it. A folder item showing that file stands for its
// folder and keeps its path.
void FollowFile(Browser& browser, const std::u16string& from, const std::u16string& to, bool followed) {
  auto follow = [&](const std::vector<Image*>& pictures) {
    for (Image* picture : pictures) {
      if (picture->isFolder || picture->sourcePath != from) continue;
      picture->sourcePath = to;
      if (followed) picture->path = to;
    }
  };
  follow(browser.images);
  for (const ViewSnapshot& view : browser.backStack) follow(view.images);
  for (const ViewSnapshot& view : browser.forwardStack) follow(view.images);
}

// Every picture object of a deleted file on both stacks goes, as the one in
// the view did: the next save of its view would file it in its folder again.
// A folder item showing that file stands for its folder and stays; the links
// of those views are theirs to keep, as a view's are when it is not shown.
void DropFromStacks(Browser& browser, const std::u16string& deleted) {
  auto drop = [&](std::vector<Image*>& pictures) {
    std::vector<Image*> kept;
    for (Image* picture : pictures) {
      if (picture->isFolder || picture->sourcePath != deleted)
        kept.push_back(picture);
      else
        delete picture;
    }
    pictures.swap(kept);
  };
  for (ViewSnapshot& view : browser.backStack) drop(view.images);
  for (ViewSnapshot& view : browser.forwardStack) drop(view.images);
}

}  // namespace

// Files are deleted for good. Each picture whose file went leaves the view
// with its links; the file row and its tags stay in the library.
void Browser::DeleteFiles() {
  const std::vector<Image*> pictures = FileCommandPictures(images, viewMode == ViewViewer, currentImage);
  if (pictures.empty()) return;
  if (ShowMessageBox("Delete files", "Delete selected files?", MessageBoxYesNo) != MessageBoxAnswerYes) return;
  std::vector<UndeletedFile> undeleted;
  // The pictures keep their order in the view while earlier ones leave it.
  size_t index = 0;
  {
    const FileListHold hold(*this);
    for (Image* picture : pictures) {
      while (images[index] != picture) ++index;
      // The view's link is removed by the file's id, which the library finds
      // by the folder link and the file: both are gone below.
      Identified(*picture);
      std::string reason;
      if (!DeleteFile(picture->sourcePath, &reason)) {
        undeleted.push_back({picture->sourcePath, reason});
        continue;
      }
      // Before the folder link goes: a stacked picture whose id must be
      // asked again as it stores its rotation finds it by that link.
      DropFromStacks(*this, picture->sourcePath);
      // Besides the view's link (in a folder view the same one), the link
      // in the file's folder goes: a search or named view would otherwise
      // leave it naming nothing, and the tag counts would go on counting it.
      TheDB.RemoveFolderLink(*picture);
      RemoveImage(static_cast<int>(index));
    }
  }
  RebuildFileList();
  if (!undeleted.empty()) ShowMessageBox("Delete files", UndeletedFilesText(undeleted), MessageBoxOk);
}

// The library follows each file as it goes, in a transaction of the file's
// own committed right after its rename: a kill leaves at most that one file
// known by its old name, which the next visit of its new folder files by its
// content. The first failure ends the command, and what was moved before it
// stays moved.
void Browser::RenameFiles(const std::u16string& text, bool move) {
  const FileRenaming renaming(text, move);
  if (renaming.Refused()) {
    SetStatus(u"Renaming files failed.", false);
    return;
  }
  bool failed = false, renamed = false;
  for (Image* picture : FileCommandPictures(images, viewMode == ViewViewer, currentImage)) {
    const std::u16string source = picture->sourcePath;
    const std::u16string target = renaming.NewPath(source);
    // A move onto the file itself succeeds and changes nothing.
    if (SameFile(source, target)) continue;
    failed = !Identified(*picture) || !MoveFile(source, target);
    if (failed) break;
    renamed = true;
    failed = !LibraryFollows(*picture, target, !move);
    FollowFile(*this, source, target, !failed);
    if (failed) break;
  }
  if (renamed) {
    // The file list names the pictures by the names they had.
    FileListStale();
    RebuildFileList();
  }
  if (failed)
    SetStatus(u"Renaming files failed.", false);
  else if (!move)
    SetStatus(u"Added prefix to selected files", false);
}

// Every selected picture is related to the first; a folder item is no picture
// and is left out.
void Browser::RelateSelected() {
  const auto first = std::find_if(images.begin(), images.end(),
                                  [](const Image* image) { return image->selected && !image->isFolder; });
  if (first == images.end()) return;
  Image& a = **first;
  {
    Transaction transaction(TheDB);
    for (Image* b : images) {
      if (!b->selected || b->isFolder) continue;
      a.ClearRelatedCache();
      b->ClearRelatedCache();
      TheDB.AddRelation(a.GetId(), b->GetId(), 0);
    }
    transaction.Commit();
  }
  SetStatus(u"Made selected images related", false);
}

// The marker tags (".favorite", ".distinct") are the program's own and are
// not copied.
void Browser::CopyTags() {
  clipboardKind = ClipboardTagNames;
  clipboard.clear();
  std::unordered_set<std::u16string> copied;
  for (Image* image : images) {
    if (!image->selected || image->isFolder) continue;
    for (const std::u16string& name : image->GetTags(true))
      if (copied.insert(name).second) clipboard.push_back(name);
  }
  SetStatus(u"Copied tags from selected images.", false);
}
