// Every command code, posted as a menu entry or a shortcut posts it and run by
// the event loop's switch: it reaches every step of its operation. A code
// without a row here fails the test.

#include "FrameFixture.h"

#include <functional>

#include "canvas/SortKeys.h"
#include "database/DBInterface.h"
#include "images/Image.h"
#include "runtime/CommandCode.h"
#include "support/MessageBoxLog.h"
#include "util/TextConversion.h"
#include "views/ViewLocations.h"
#include "widgets/EditIPTCDialog.h"
#include "widgets/ListView.h"

namespace {

using Arrange = std::function<void(Browser&)>;
using Check = std::function<bool(Browser&)>;

// One command code and how to prove it ran. With reached empty, the code must instead leave the
// Unchanged snapshot equal.
struct CommandRow {
  int code;
  // Runs on the fresh three-picture browser before the menu is built and the snapshot is taken.
  Arrange arrange;  // may be empty
  Check reached;
  // Keys for a modal dialog the command opens, queued behind the command.
  std::vector<SDLKey> keys = {};
};

// One flag per picture in canvas order, so Flags{0, 1, 0} means only the second picture is
// selected.
std::vector<bool> SelectionOf(const Browser& b) {
  std::vector<bool> flags;
  for (const Image* image : b.images) flags.push_back(image->selected);
  return flags;
}

// True once any of the three coordinates differs from the value it is checked against, so moving a
// single picture is enough.
bool Moved(const Browser& b) {
  return b.images[0]->position.x != 200 || b.images[1]->position.x != 300 || b.images[2]->position.y != 100;
}

// A sort reaches the key, the packing of its groups and the saved layout.
CommandRow Sorts(int code, int key) {
  // The key is captured by value, so each row checks its own sort key along with the changed
  // layout and the moved pictures.
  return {code, nullptr, [key](Browser& b) { return b.sortKey == key && b.canvas.layoutChanged && Moved(b); }};
}

// The open menu shows, at full opacity, what the view now offers.
bool MenuFollows(const Browser& b) {
  // The fade must be exactly 1, so a menu still fading in fails the check.
  if (b.mainMenu.Closed() || b.mainMenu.Fade() != 1) return false;
  const std::vector<MenuEntry> now = b.MenuContent();
  const std::vector<MainMenuEntry>& shown = b.mainMenu.Entries();
  // Entries are compared by position, so the menu must match in both order and count, not just as
  // a set of labels.
  if (shown.size() != now.size()) return false;
  for (size_t i = 0; i < now.size(); ++i)
    if (shown[i].label != now[i].label || shown[i].Disabled() != now[i].disabled) return false;
  return true;
}

// Takes the first entry with the label. A missing label records a non-fatal failure and returns
// false, so the calling check also fails.
bool Disabled(const Browser& b, const std::u16string& label) {
  for (const MainMenuEntry& entry : b.mainMenu.Entries())
    if (entry.label == label) return entry.Disabled();
  ADD_FAILURE() << "no entry " << Utf16ToUtf8(label);
  return false;
}

bool HasTag(Browser& b, int picture, const std::u16string& name) {
  // Clears the cached tags first, so tags written to the database by the command are read back.
  b.images[picture]->ClearTagCache();
  for (const std::u16string& tag : b.images[picture]->GetTags(false))
    if (tag == name) return true;
  return false;
}

// What a code that does nothing must leave alone.
struct Unchanged {
  std::u16string title;
  std::vector<bool> selection;
  int inputMode, sortKey, backViews, forwardViews;
  bool lockPositions, layoutChanged, leftList, rightList;
  float cameraX, zoom;

  // Holds the stack sizes, whether each side list exists, and the camera and zoom targets, not
  // their current animated values.
  explicit Unchanged(const Browser& b)
      : title(b.titleText.GetText()), selection(SelectionOf(b)), inputMode(b.inputMode), sortKey(b.sortKey),
        backViews(static_cast<int>(b.backStack.size())), forwardViews(static_cast<int>(b.forwardStack.size())),
        lockPositions(b.lockPositions), layoutChanged(b.canvas.layoutChanged), leftList(b.leftList != nullptr),
        rightList(b.rightList != nullptr), cameraX(b.canvas.camera.targetX), zoom(b.canvas.canvasZoom.target) {}
  // The floats are compared exactly, so even a tiny camera or zoom change counts as a change.
  bool operator==(const Unchanged& o) const {
    return title == o.title && selection == o.selection && inputMode == o.inputMode && sortKey == o.sortKey &&
           backViews == o.backViews && forwardViews == o.forwardViews && lockPositions == o.lockPositions &&
           layoutChanged == o.layoutChanged && leftList == o.leftList && rightList == o.rightList &&
           cameraX == o.cameraX && zoom == o.zoom;
  }
};

}  // namespace

TEST_F(FrameTest, EveryCommandCodeReachesEachOfItsSteps) {
  using Flags = std::vector<bool>;
  // WideFile("") gives the pictures folder with a trailing separator, and the next line drops that
  // last character to get the folder path the title text uses.
  const std::u16string pictures = folder_.WideFile("");
  const std::u16string folderPath = pictures.substr(0, pictures.size() - 1);
  // Every question is answered No, as for nobody.
  ScriptedMessageBoxes boxes;
  bool iptcDialogShown = false;
  // Shared by the rotate rows: the arrange step stores picture 0's rotation target and the check
  // expects it 90 lower or higher.
  float turnedFrom = 0;
  // The stub only records that the dialog ran and returns false, so the CommandEditIptc row checks
  // that flag and nothing else.
  SetIPTCDialogRunnerForTesting([&](IPTCDialogState&) {
    iptcDialogShown = true;
    return false;
  });
  // The view before a folder of the same pictures was opened over it.
  auto behindFolder = [&](Browser& b) { b.LoadDirectory(pictures, false); };
  const std::vector<CommandRow> rows = {
      // The dialog starts in the folder on the screen; End and Enter open its
      // last picture.
      {CommandOpen, [&](Browser& b) { b.titleText.SetText(folderPath, false); },
       [](Browser& b) { return b.backStack.size() == 1 && b.viewMode == ViewViewer; },
       {SDLK_END, SDLK_RETURN}},
      {CommandOrderImages, nullptr, [](Browser& b) { return b.canvas.layoutChanged && Moved(b); }},
      {CommandArrangeGroups, nullptr, [](Browser& b) { return b.canvas.layoutChanged && Moved(b); }},
      {CommandLockPositions, nullptr, [](Browser& b) { return b.lockPositions; }},
      {CommandBack, behindFolder,
       [](Browser& b) {
         // Going back from the folder returns to the untitled start view with one forward entry.
         // The open menu must then disable Back and enable Forward.
         return b.titleText.GetText().empty() && b.forwardStack.size() == 1 && MenuFollows(b) &&
                Disabled(b, u"Back") && !Disabled(b, u"Forward");
       }},
      {CommandForward,
       [&](Browser& b) {
         behindFolder(b);
         // Stepping back first gives Forward an entry to return to.
         b.GoBack();
       },
       [&](Browser& b) {
         return b.titleText.GetText() == folderPath && b.backStack.size() == 1 && MenuFollows(b) &&
                !Disabled(b, u"Back") && Disabled(b, u"Forward");
       }},
      {CommandNewView, [&](Browser& b) { b.titleText.SetText(folderPath, false); },
       [](Browser& b) {
         // A new view is empty and named, has no parent, and can still go back to the folder it
         // replaced.
         return b.titleText.GetText() == u"New view" && b.namedView && b.images.empty() && MenuFollows(b) &&
                Disabled(b, u"Parent") && !Disabled(b, u"Back");
       }},
      {7, nullptr, nullptr},
      Sorts(CommandSortByPath, SortByPath),
      Sorts(CommandSortByViews, SortByViews),
      Sorts(CommandSortByTime, SortByTime),
      Sorts(CommandSortByName, SortByName),
      Sorts(CommandSortByResolution, SortByResolution),
      Sorts(CommandSortGroups, SortProximity),
      Sorts(CommandSortByOriginalOrder, SortByOriginalOrder),
      Sorts(CommandSortByTags, SortByTags),
      Sorts(CommandSortByColor, SortByColor),
      {CommandFind, nullptr, [](Browser& b) { return b.inputMode == InputFastSearch; }},
      {CommandShowAll, nullptr, [](Browser& b) { return b.canvas.camera.targetX == -250; }},
      {CommandShowSelected, nullptr, [](Browser& b) { return b.canvas.camera.targetX == -200; }},
      {CommandTagImages, nullptr, [](Browser& b) { return b.inputMode == InputAddTags; }},
      {CommandSuggestTags, nullptr, [](Browser& b) { return b.statusText.GetText() == u"No tags found."; }},
      {CommandNextImage, nullptr, [](Browser& b) { return SelectionOf(b) == Flags{0, 1, 0}; }},
      {CommandPreviousImage, nullptr, [](Browser& b) { return SelectionOf(b) == Flags{0, 0, 1}; }},
      {CommandDeepFind, nullptr, [](Browser& b) { return b.inputMode == InputDeepSearch; }},
      {CommandFindTags, nullptr, [](Browser& b) { return b.inputMode == InputFindTags; }},
      // The library keeps a's rotation from row to row.
      {CommandRotateLeft, [&](Browser& b) { turnedFrom = b.images[0]->RotationTarget(); },
       [&](Browser& b) { return b.images[0]->RotationTarget() == turnedFrom - 90; }},
      {CommandRotateRight, [&](Browser& b) { turnedFrom = b.images[0]->RotationTarget(); },
       [&](Browser& b) { return b.images[0]->RotationTarget() == turnedFrom + 90; }},
      // The relations are grouped as they are: nothing is packed anew.
      {CommandSortByRelation, nullptr,
       [](Browser& b) { return b.sortKey == SortByRelation && b.canvas.layoutChanged; }},
      {CommandRelateSelected, [](Browser& b) { b.images[1]->selected = true; },
       [](Browser&) { return TheDB.QueryInt("select count(*) from relation") > 0; }},
      {CommandMakeFavorite, [](Browser&) { TheDB.GetTagId(u".favorite", false); },
       [](Browser& b) { return HasTag(b, 0, u".favorite"); }},
      {CommandHistory, nullptr, [](Browser& b) { return b.leftList && b.leftListKind == LeftListHistory; }},
      {CommandRemoveFavorite, [](Browser& b) { TheDB.AddTags(b.images[0]->GetId(), {u".favorite"}); },
       [](Browser& b) { return !HasTag(b, 0, u".favorite"); }},
      {CommandParent, [&](Browser& b) { b.titleText.SetText(folderPath, false); },
       [&](Browser& b) { return b.titleText.GetText() == ViewFolderOf(folderPath) && b.backStack.size() == 1; }},
      {CommandEditIptc, nullptr, [&](Browser&) { return iptcDialogShown; }},
      {CommandEditIptc + 1, nullptr, nullptr},
  };

  // Runs every code from 0 to one past the last. Each must have exactly one row, so a newly added
  // code without a row fails the assertion.
  for (int code = 0; code <= CommandEditIptc + 1; ++code) {
    std::vector<const CommandRow*> found;
    for (const CommandRow& row : rows)
      if (row.code == code) found.push_back(&row);
    ASSERT_EQ(found.size(), 1u) << "command code " << code << " needs exactly one row";
    const CommandRow& row = *found[0];
    SCOPED_TRACE(testing::Message() << "command code " << code);

    // The three pictures, and the menu open.
    ASSERT_NO_FATAL_FAILURE(StartWithThreePictures());
    // The arrange step runs before BuildMenu, so the open menu already reflects the arranged view.
    if (row.arrange) row.arrange(*browser_);
    browser_->BuildMenu(false);
    // Drains the events left by setup so the batch holds only the command and its dialog keys, and
    // so the snapshot below is taken after them.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const Unchanged before(*browser_);

    PushCommand(code);
    // The keys are queued behind the command, so they reach the modal dialog the command opens
    // within the same batch.
    for (SDLKey key : row.keys) Key(key);
    RunBatch();
    // With no check to run, the screen is compared against the snapshot taken before the command
    // was pushed.
    if (row.reached)
      EXPECT_TRUE(row.reached(*browser_)) << "a step of the command was not reached";
    else
      EXPECT_TRUE(Unchanged(*browser_) == before) << "the code changed the main screen";
  }
  // Removes the stub so later tests get the normal dialog runner.
  SetIPTCDialogRunnerForTesting(nullptr);
}
