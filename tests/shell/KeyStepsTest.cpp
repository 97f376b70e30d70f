// Every step a key press can ask for, run on the main screen: it reaches the
// Browser operation it names. A new KeyAction without a row here fails the
// test.

#include "FrameFixture.h"

#include <functional>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "shell/KeyAction.h"
#include "support/MessageBoxLog.h"
#include "widgets/ListView.h"

namespace {

// How a row's step is judged after it runs.
enum class Reach {
  Operation,  // the step runs its operation: `reached` tells
  NotAStep,   // HandleKey never hands it to the Browser: nothing changes
};

using Arrange = std::function<void(Browser&)>;
using Check = std::function<bool(Browser&)>;

// One row per KeyAction: arrange prepares the main screen before the step runs, and reached tells
// whether the step did its work.
struct KeyStepRow {
  KeyAction action;
  Reach reach;
  int number;
  std::u16string text;
  Arrange arrange;  // may be empty
  Check reached;    // for Reach::Operation
};

KeyStepRow Reaches(KeyAction action, int number, const std::u16string& text, Arrange arrange, Check reached) {
  return {action, Reach::Operation, number, text, std::move(arrange), std::move(reached)};
}

// The short form for steps that need no number, text or setup.
KeyStepRow Reaches(KeyAction action, Check reached) { return Reaches(action, 0, u"", nullptr, std::move(reached)); }

// A NotAStep row carries no checks, because the test compares every Observed field before and
// after the step.
KeyStepRow NotAStep(KeyAction action) { return {action, Reach::NotAStep, 0, u"", nullptr, nullptr}; }

// SDL_PEEKEVENT leaves the events in the queue, so counting does not use them up. A code below
// zero counts every queued user event, and the count looks at no more than 64 of them.
int QueuedCommands(int code) {
  SDL_Event events[64];
  const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_USEREVENT));
  int found = 0;
  for (int i = 0; i < count; ++i) found += code < 0 || events[i].user.code == code;
  return found;
}

// What any step would change on the main screen.
struct Observed {
  std::u16string title, status, message, field;
  // The commands field counts every queued user event, so a step that only queues a command still
  // shows up as a change.
  int inputMode, viewMode, currentImage, redrawFlags, namedView, clipboardKind, commands, backViews;
  std::vector<bool> selection;
  std::vector<std::u16string> clipboard;
  float zoom, cameraX, cameraY, viewerZoom, panX;

  explicit Observed(const Browser& b)
      : title(b.titleText.GetText()), status(b.statusText.GetText()), message(b.messageText.GetText()),
        field(b.inputField.GetText()), inputMode(b.inputMode), viewMode(b.viewMode), currentImage(b.currentImage),
        redrawFlags(b.canvas.redrawFlags), namedView(b.namedView), clipboardKind(b.clipboardKind),
        commands(QueuedCommands(-1)), backViews(static_cast<int>(b.backStack.size())), clipboard(b.clipboard),
        zoom(b.canvas.canvasZoom.target), cameraX(b.canvas.camera.targetX), cameraY(b.canvas.camera.targetY),
        viewerZoom(b.canvas.viewerZoom.target), panX(b.canvas.viewerPan.targetX) {
    // The selection flags are in image order, so a step that moves the selection changes this
    // vector.
    for (const Image* image : b.images) selection.push_back(image->selected);
  }
  // Every field takes part, so a NotAStep row fails if its step changes any one of them.
  bool operator==(const Observed& o) const {
    return title == o.title && status == o.status && message == o.message && field == o.field &&
           inputMode == o.inputMode && viewMode == o.viewMode && currentImage == o.currentImage &&
           redrawFlags == o.redrawFlags && namedView == o.namedView && clipboardKind == o.clipboardKind &&
           commands == o.commands && backViews == o.backViews && selection == o.selection &&
           clipboard == o.clipboard && zoom == o.zoom && cameraX == o.cameraX && cameraY == o.cameraY &&
           viewerZoom == o.viewerZoom && panX == o.panX;
  }
};

std::vector<bool> SelectionOf(const Browser& b) {
  std::vector<bool> flags;
  for (const Image* image : b.images) flags.push_back(image->selected);
  return flags;
}

// The first picture carries the tag "sky", whose row in the opened tag list's
// "Image" section is selected.
void SelectedSkyRow(Browser& b) {
  // Clearing the tag cache before the tag list is built makes the list read the tag that was just
  // added.
  TheDB.AddTags(b.images[0]->GetId(), {u"sky"});
  b.images[0]->ClearTagCache();
  b.BuildTagList(false);
  // Each row of the tag list with id 0 is selected, as the Remove tags step needs.
  for (int i = 0; i < b.rightList->RowCount(); ++i)
    if (b.rightList->Row(i).id == 0) b.rightList->Row(i).SetSelected(true);
}

// The file list opened with the second picture's row highlighted.
void HoveredRowOfSecondPicture(Browser& b) {
  b.BuildFileList(0, false);
  // The hovered index is that of the row showing the second picture, so closing the list opens
  // that picture in the viewer.
  for (int i = 0; i < b.leftList->RowCount(); ++i)
    if (b.leftList->Row(i).GetImage() == b.images[1]) b.leftList->hovered = i;
}

}  // namespace

TEST_F(FrameTest, EveryKeyActionReachesItsOperation) {
  using A = KeyAction;
  using Flags = std::vector<bool>;
  // WideFile("") gives the test folder with a trailing separator, and dropping the last character
  // gives the folder path as a view title shows it.
  const std::u16string pictures = folder_.WideFile("");
  const std::u16string folderPath = pictures.substr(0, pictures.size() - 1);
  // Every question is answered No, as for nobody.
  ScriptedMessageBoxes boxes;
  auto asked = [&](const std::string& caption) { return boxes.Text().find(caption) != std::string::npos; };
  // The rows are looked up by action, so they run in the order of KeyAction values and not in the
  // order listed here. The three pictures start with only the first one selected: InvertSelection
  // turns {1,0,0} into {0,1,1}.
  const std::vector<KeyStepRow> rows = {
      Reaches(A::PushCommand, CommandNewView, u"", nullptr,
              [](Browser&) { return QueuedCommands(CommandNewView) == 1; }),
      NotAStep(A::Quit),
      Reaches(A::OpenInput, InputFastSearch, u"sea", nullptr,
              [](Browser& b) { return b.inputMode == InputFastSearch && b.inputField.GetText() == u"sea"; }),
      Reaches(A::SelectAll, [](Browser& b) { return SelectionOf(b) == Flags{1, 1, 1}; }),
      Reaches(A::DeselectAll, [](Browser& b) { return SelectionOf(b) == Flags{0, 0, 0}; }),
      Reaches(A::InvertSelection, [](Browser& b) { return SelectionOf(b) == Flags{0, 1, 1}; }),
      Reaches(A::CopyPaths, [&](Browser& b) { return b.clipboard == std::vector<std::u16string>{pictures + u"a.jpg"}; }),
      // The tag the Delete rows below select: the library is shared by all rows.
      Reaches(A::CopyTags, 0, u"", [](Browser& b) { TheDB.AddTags(b.images[0]->GetId(), {u"sky"}); },
              [](Browser& b) {
                return b.clipboardKind == ClipboardTagNames && b.clipboard == std::vector<std::u16string>{u"sky"};
              }),
      Reaches(A::LoadFolderOfPicture, 0, u"", [](Browser& b) { b.titleText.SetText(u"fast: sea", false); },
              [&](Browser& b) { return b.titleText.GetText() == folderPath && b.backStack.size() == 1; }),
      Reaches(A::ZoomToFit, 1, u"", nullptr, [](Browser& b) { return b.canvas.camera.targetX == -200; }),
      Reaches(A::Paste, 0, u"",
              [](Browser& b) {
                TheDB.GetTagId(u"pasted", false);
                b.clipboardKind = ClipboardTagNames;
                b.clipboard = {u"pasted"};
                // The rows below count the tags of a and b.
                b.images[0]->selected = false;
                b.images[2]->selected = true;
              },
              [](Browser& b) { return b.images[2]->GetTags(false) == std::vector<std::u16string>{u"pasted"}; }),
      Reaches(A::DeleteKey, 0, u"", [](Browser& b) { b.BuildTagList(false); },
              [&](Browser&) { return asked("Delete tags"); }),
      Reaches(A::RemoveSelectedTags, 0, u"", SelectedSkyRow, [&](Browser&) { return asked("Remove tags"); }),
      Reaches(A::RemoveSelectedImages, 0, u"",
              [&](Browser& b) { b.AddResultImage(pictures + u"b.jpg", u"fast: sea")->selected = true; },
              [](Browser& b) { return b.images.size() == 3; }),
      Reaches(A::SelectByName, 0, u"b", nullptr, [](Browser& b) { return SelectionOf(b) == Flags{0, 1, 0}; }),
      Reaches(A::MoveCompletion, +1, u"", [](Browser& b) { b.inputField.SetCompletions({u"cat", u"cow"}); },
              [](Browser& b) { return b.inputField.SelectedCompletion() == u"cat"; }),
      Reaches(A::AcceptCompletion, 0, u"",
              [](Browser& b) {
                b.inputField.SetCompletions({u"cat", u"cow"});
                b.inputField.MoveSelection(1);
                // A pending completion time of 5 must become -1 once the completion is accepted.
                b.pendingCompletionTime = 5;
              },
              [](Browser& b) { return b.pendingCompletionTime == -1; }),
      Reaches(A::ScrollStep, +1, u"", nullptr, [](Browser& b) { return SelectionOf(b) == Flags{0, 0, 1}; }),
      Reaches(A::WheelZoom, +1, u"", nullptr, [](Browser& b) { return b.canvas.canvasZoom.target > 1; }),
      Reaches(A::PreviousImage, [](Browser& b) { return SelectionOf(b) == Flags{0, 0, 1}; }),
      Reaches(A::NextImage, [](Browser& b) { return SelectionOf(b) == Flags{0, 1, 0}; }),
      Reaches(A::Navigate, -1, u"", nullptr, [](Browser& b) { return SelectionOf(b) == Flags{0, 1, 0}; }),
      Reaches(A::ResetViewerZoom, 0, u"",
              [](Browser& b) {
                b.canvas.viewerZoom.target = 3;
                b.canvas.viewerPan.targetX = 5;
              },
              [](Browser& b) { return b.canvas.viewerZoom.target == 1 && b.canvas.viewerPan.targetX == 0; }),
      Reaches(A::FitViewerZoom, 0, u"", [](Browser& b) { b.canvas.canvasZoom.target = 3; },
              [](Browser& b) { return b.canvas.canvasZoom.target == 1; }),
      Reaches(A::FileListMoveHover, +1, u"", [](Browser& b) { b.BuildFileList(0, false); },
              [](Browser& b) { return b.leftList->hovered == 0; }),
      Reaches(A::TagCurrent, 0, u"cloud",
              [](Browser& b) {
                TheDB.GetTagId(u"cloud", false);
                b.OpenImage(1);
              },
              [](Browser& b) { return b.images[1]->GetTags(false) == std::vector<std::u16string>{u"cloud"}; }),
      // Each main screen of the test opens the same library: every row tags
      // with a name of its own.
      Reaches(A::TagSelected, 0, u"tree", [](Browser&) { TheDB.GetTagId(u"tree", false); },
              [](Browser& b) { return b.images[0]->GetTags(false) == std::vector<std::u16string>{u"sky", u"tree"}; }),
      Reaches(A::Search, 1, u"b.jpg", nullptr,
              [](Browser& b) { return b.titleText.GetText() == u"deep: b.jpg" && b.images.size() == 1; }),
      Reaches(A::RenameView, 0, u"Trip", nullptr,
              [](Browser& b) { return b.titleText.GetText() == u"Trip" && b.namedView && b.images[0]->inView; }),
      Reaches(A::OpenViewByName, 0, u"HOLIDAY",
              [](Browser& b) {
                // A view named "Holiday" is stored; opening it as "HOLIDAY" must still find it,
                // with the earlier view pushed onto the back stack and all three pictures loaded.
                b.RenameView(u"Holiday", true);
                b.namedView = true;
                b.SaveLayout(b.images, true, b.titleText.GetText());
              },
              [](Browser& b) {
                return b.titleText.GetText() == u"Holiday" && b.namedView && b.backStack.size() == 1 &&
                       b.images.size() == 3;
              }),
      Reaches(A::OpenLocation, 0, folderPath, [](Browser& b) { b.titleText.SetText(u"x", false); },
              [&](Browser& b) { return b.titleText.GetText() == folderPath && b.backStack.size() == 1; }),
      Reaches(A::FindTags, 0, u"sk", [](Browser&) { TheDB.GetTagId(u"sky", false); },
              [](Browser& b) { return b.rightList && b.tagListKind == TagListFound; }),
      Reaches(A::RenameFiles, 0, u"x_", nullptr,
              [&](Browser& b) { return b.images[0]->sourcePath == pictures + u"x_a.jpg"; }),
      Reaches(A::OpenSelected, [](Browser& b) { return b.viewMode == ViewViewer && b.currentImage == 0; }),
      Reaches(A::CloseFileList, 0, u"", HoveredRowOfSecondPicture,
              [](Browser& b) { return !b.leftList && b.viewMode == ViewViewer && b.currentImage == 1; }),
      Reaches(A::Escape, 0, u"", [](Browser& b) { b.messageText.SetText(u"Hello", true); },
              [](Browser& b) { return !b.MessageShown(); }),
      NotAStep(A::EnterSteps),
      NotAStep(A::EscapeSteps),
      NotAStep(A::OpenFieldEmpty),
      NotAStep(A::OpenFieldKeepText),
      NotAStep(A::OpenFieldWithTitle),
  };

  // Each KeyAction value up to Count must match exactly one row, so a missing row or a second row
  // for an action fails before anything runs.
  for (int i = 0; i < static_cast<int>(KeyAction::Count); ++i) {
    const KeyAction action = static_cast<KeyAction>(i);
    std::vector<const KeyStepRow*> found;
    for (const KeyStepRow& row : rows)
      if (row.action == action) found.push_back(&row);
    ASSERT_EQ(found.size(), 1u) << "KeyAction " << i << " needs exactly one row";
    const KeyStepRow& row = *found[0];
    SCOPED_TRACE(testing::Message() << "KeyAction " << i);

    // Each row starts from a new main screen, and the queued events are drained so commands left
    // by an earlier row are not counted for this one.
    ASSERT_NO_FATAL_FAILURE(StartWithThreePictures());
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    if (row.arrange) row.arrange(*browser_);
    // Redraw flags are cleared after arrange, so only the step's own redraw requests show up in
    // Observed.
    browser_->canvas.redrawFlags = 0;
    const Observed before(*browser_);

    // The step is built directly and handed to the Browser, so the key table plays no part.
    browser_->RunKeyStep({action, row.number, row.text});
    if (row.reach == Reach::Operation)
      EXPECT_TRUE(row.reached(*browser_)) << "the step did not reach its operation";
    else
      EXPECT_TRUE(Observed(*browser_) == before) << "the step changed the main screen";
  }
}
