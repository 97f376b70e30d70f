/*
 * Carries out one key step by mapping each KeyAction to a Browser call, usually passing on
 * step.number or step.text. Selection changes go through one helper, which also requests a blink
 * restart and a frame and marks the tag list stale. Copying paths fills the clipboard as file
 * paths, which Paste later adds to a named view as pictures. Actions that the event loop or
 * HandleKey deal with themselves are accepted here and do nothing.
 */
#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "shell/KeyAction.h"
#include "util/Split.h"

namespace {

// Sets each image's selected flag to what change returns for its old value, so one loop serves
// select all, deselect all and invert.
template <typename Change>
void ChangeEverySelection(Browser& browser, Change change) {
  for (Image* image : browser.images) image->selected = change(image->selected);
  browser.canvas.redrawFlags |= RedrawRestartBlink | RedrawFrame;
  // The tag list follows the selection, so it has to be rebuilt after any change.
  browser.TagListStale();
}

// The picture whose folder Ctrl+E opens: the current one, or else the first
// selected; null when there is neither.
const Image* PictureOfFolder(const std::vector<Image*>& images, int currentImage) {
  // The range check lets a currentImage of -1, or one past the end, fall through to the first
  // selected picture.
  if (currentImage >= 0 && currentImage < static_cast<int>(images.size())) return images[currentImage];
  for (const Image* image : images)
    if (image->selected) return image;
  return nullptr;
}

}  // namespace

// The meaning of step.number depends on the action: an InputMode, a step count, or a flag that is
// true when nonzero.
void Browser::RunKeyStep(const KeyStep& step) {
  switch (step.action) {
    case KeyAction::PushCommand: PushCommand(step.number); break;
    case KeyAction::OpenInput: OpenInput(static_cast<InputMode>(step.number), step.text); break;
    case KeyAction::SelectAll:
      ChangeEverySelection(*this, [](bool) { return true; });
      break;
    case KeyAction::DeselectAll:
      ChangeEverySelection(*this, [](bool) { return false; });
      break;
    case KeyAction::InvertSelection:
      ChangeEverySelection(*this, [](bool selected) { return !selected; });
      break;
    case KeyAction::CopyPaths:
      // Marking the clipboard as file paths makes Paste add these files as pictures rather than
      // apply them as tag names.
      clipboardKind = ClipboardFilePaths;
      // With nothing selected, the clipboard is left empty.
      clipboard.clear();
      for (const Image* image : images)
        if (image->selected) clipboard.push_back(image->sourcePath);
      break;
    case KeyAction::LoadFolderOfPicture:
      // The loader takes the folder part of the path it is given.
      if (const Image* picture = PictureOfFolder(images, currentImage)) LoadDirectory(picture->sourcePath, false);
      break;
    case KeyAction::ZoomToFit: ZoomToFit(true, step.number != 0); break;
    case KeyAction::RemoveSelectedImages: RemoveSelectedImages(); break;
    case KeyAction::SelectByName: SelectByName(step.text); break;
    case KeyAction::MoveCompletion: MoveCompletion(step.number); break;
    case KeyAction::AcceptCompletion: AcceptCompletion(); break;
    case KeyAction::ScrollStep: ScrollStep(step.number, true); break;
    case KeyAction::WheelZoom: WheelZoom(step.number); break;
    case KeyAction::PreviousImage: PreviousImage(); break;
    case KeyAction::NextImage: NextImage(); break;
    case KeyAction::Navigate: Navigate(step.number, 0); break;
    case KeyAction::ResetViewerZoom:
      canvas.viewerZoom.target = 1;
      canvas.viewerPan.targetX = canvas.viewerPan.targetY = 0;
      canvas.redrawFlags |= RedrawFrame;
      break;
    case KeyAction::FitViewerZoom: FitViewerZoom(false); break;
    case KeyAction::RenameView:
      RenameView(step.text, true);
      // Paste adds pictures only to a named view, so a renamed view now accepts them.
      namedView = true;
      break;
    case KeyAction::OpenLocation: OpenLocation(step.text); break;
    case KeyAction::OpenSelected: OpenSelected(); break;
    case KeyAction::Escape: Escape(); break;
    case KeyAction::DeleteKey: DeleteKey(); break;
    case KeyAction::RemoveSelectedTags: RemoveSelectedTags(false); break;
    case KeyAction::TagCurrent: TagCurrent(step.text); break;
    case KeyAction::TagSelected: TagSelected(step.text); break;
    // The query is split with the same separators that Search uses.
    case KeyAction::FindTags: FindTags(Split(step.text, u' ', u'"', u'@')); break;
    case KeyAction::CopyTags: CopyTags(); break;
    case KeyAction::RenameFiles: RenameFiles(step.text, step.number != 0); break;
    case KeyAction::Paste: Paste(); break;
    case KeyAction::FileListMoveHover: FileListMoveHover(step.number); break;
    case KeyAction::CloseFileList: CloseFileList(); break;
    case KeyAction::Search: Search(Split(step.text, u' ', u'"', u'@'), false, step.number != 0); break;
    case KeyAction::OpenViewByName: OpenViewByName(step.text); break;

    // Never handed here: the event loop ends itself on Quit, and HandleKey
    // carries out the key tables' own entries.
    case KeyAction::Quit:
    case KeyAction::EnterSteps:
    case KeyAction::EscapeSteps:
    case KeyAction::OpenFieldEmpty:
    case KeyAction::OpenFieldKeepText:
    case KeyAction::OpenFieldWithTitle:
    // Count and the other entries are listed with no default, so every KeyAction is named in the
    // switch.
    case KeyAction::Count:
      break;
  }
}
