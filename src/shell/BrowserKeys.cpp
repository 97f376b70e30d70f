#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "runtime/RedrawFlags.h"
#include "shell/Browser.h"
#include "shell/KeyAction.h"

namespace {

template <typename Change>
void ChangeEverySelection(std::vector<Image*>& images, int& redrawFlags, Change change) {
  for (Image* image : images) image->selected = change(image->selected);
  redrawFlags |= RedrawRestartBlink | RedrawFrame;
}

}  // namespace

// Steps whose operations the main screen does not have do nothing.
void Browser::RunKeyStep(const KeyStep& step) {
  switch (step.action) {
    case KeyAction::PushCommand: PushCommand(step.number); break;
    case KeyAction::OpenInput: OpenInput(static_cast<InputMode>(step.number), step.text); break;
    case KeyAction::SelectAll:
      ChangeEverySelection(images, canvas.redrawFlags, [](bool) { return true; });
      break;
    case KeyAction::DeselectAll:
      ChangeEverySelection(images, canvas.redrawFlags, [](bool) { return false; });
      break;
    case KeyAction::InvertSelection:
      ChangeEverySelection(images, canvas.redrawFlags, [](bool selected) { return !selected; });
      break;
    case KeyAction::CopyPaths:
      clipboardKind = ClipboardFilePaths;
      clipboard.clear();
      for (const Image* image : images)
        if (image->selected) clipboard.push_back(image->sourcePath);
      break;
    case KeyAction::ZoomToFit: ZoomToFit(true, step.number != 0); break;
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
    case KeyAction::Escape: Escape(); break;
    case KeyAction::OpenSelected: OpenSelected(); break;
    default: break;
  }
}
