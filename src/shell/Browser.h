#pragma once
// The main screen: the window, the pictures of the current view and of the
// stacked views, the texts on screen and the redraw word. One instance, a
// local of the program's entry, lives for the whole run. Its operations are
// defined in the folders of what they work on, each group below in the file
// its comment names; this file only declares them.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/CanvasState.h"
#include "database/TagCount.h"
#include "images/TextureList.h"
#include "shell/InputMode.h"
#include "shell/MenuContent.h"
#include "views/TagListRows.h"
#include "views/ViewSnapshot.h"
#include "widgets/InputField.h"
#include "widgets/MainMenu.h"
#include "widgets/SmoothValue.h"
#include "widgets/Table.h"
#include "widgets/Text.h"
#include "widgets/TextBox.h"
#include "widgets/TextPanel.h"

class FilmStrip;
class Image;
class ListView;
struct KeyStep;
struct CanvasView;

enum ViewMode {
  ViewCanvas = 0,
  ViewViewer = 1,
};

// What the left-hand list shows while it is open.
enum LeftListKind {
  LeftListFiles = 0,
  LeftListHistory = 1,
};

enum ClipboardKind {
  ClipboardFilePaths = 0,
  ClipboardTagNames = 1,
};

// The build whose welcome text was shown last is kept in WelcomeMessage; the
// text shows once per build.
constexpr int kBuildNumber = 4044;
extern const char16_t* const kWelcomeText;

class Browser {
 public:
  // shell/Browser.cpp
  // Opens the window for the desktop size (or the configured full-screen
  // mode), opens the library, applies the settings and makes the textures.
  // When the window cannot be opened, or the library, a font or a texture
  // fails (its box shown), Failed() is set: the object is then not usable and
  // only its destructor may follow.
  Browser(int desktopWidth, int desktopHeight);
  // Discards every view (each picture stores what it must) and frees the
  // textures.
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  bool Failed() const { return !constructed_; }
  bool WindowOpen() const { return windowOpen_; }

  // shell/BrowserSettings.cpp
  void ApplySettings();

  // shell/BrowserTextures.cpp
  void CreateTextures();
  void SetProjection();
  // Frees the textures of the pictures drawn longest ago while the process
  // is over its memory budget: the stacked views first, the current view last.
  void TrimTextures(const std::vector<Image*>& list);
  void TrimAllTextures();

  // shell/BrowserFrame.cpp
  // One frame: consumeRedraw clears RedrawFrame before anything is stepped,
  // interactive lets the frame work for the pointer and keyboard, present
  // swaps the buffers at the end.
  void Render(bool consumeRedraw, bool interactive, bool present);

  // shell/BrowserHover.cpp
  // The information panel of the picture under the resting pointer: chosen,
  // and its facts read, in the frame's update half (pointer in window
  // pixels); drawn grown with its panel in canvas coordinates.
  void ChooseHoveredPicture(int pointerX, int pointerY, Uint32 now, bool interactive);
  void DrawHoveredPicture(bool interactive);

  // shell/BrowserBackground.cpp
  void DrawBackground();

  // shell/BrowserMessage.cpp (and DrawMessage below)
  bool MessageShown() const;

  // shell/BrowserEscape.cpp
  // Closes one thing: the message, else the left list, else the right one.
  void Escape();

  // shell/BrowserMenu.cpp
  // Opens the main menu with the entries of the view mode, sliding in; with
  // rebuild, an open menu shows the new entries at once and a closed one
  // stays closed.
  void BuildMenu(bool rebuild);
  // The main menu's entries for the current view mode.
  std::vector<MenuEntry> MenuContent() const;
  bool IsParentDisabled() const;

  // shell/BrowserStatus.cpp
  // A non-empty text replaces the status line at once; an empty one clears
  // it only when forced or once the message has stood for a second.
  void SetStatus(const std::u16string& text, bool force);
  // Pointer motion: marks the edge strip the pointer x is in and says in the
  // status line what a click there does.
  void EdgeHotSpot(int x);
  // Pointer motion: opens and closes the main menu at the top edge, names
  // the menu entry under the pointer, moves the side lists' hovered rows.
  void Hover(float x, float y);

  // shell/BrowserInput.cpp
  // The input field: OpenInput shows the mode's prompt and hint with the text
  // (mode InputNone with no text hides it).
  void OpenInput(InputMode mode, const std::u16string& text);
  std::u16string AcceptCompletion();
  int MoveCompletion(int step);
  void UpdateCompletions(InputMode mode, const std::u16string& text);

  // shell/BrowserKeys.cpp
  // One step of a key press (shell/KeyAction.h); a quit is the event loop's.
  void RunKeyStep(const KeyStep& step);

  // shell/BrowserDoubleClick.cpp
  // A double click: in the viewer it returns to the canvas, on the canvas it
  // opens the picture under the pointer.
  void DoubleClick(float x, float y);
  // Enter on an empty line: the viewer returns to the canvas; the canvas opens
  // the first selected image, or else the picture shown last.
  void OpenSelected();

  // shell/BrowserFileCommands.cpp
  // The files of the selected pictures (in the viewer, of the picture shown):
  // deleted for good after a question; given a name prefix, or moved into a
  // folder, with move set. The selected pictures related to the first, and
  // their tags copied.
  void DeleteFiles();
  void RenameFiles(const std::u16string& text, bool move);
  void RelateSelected();
  void CopyTags();

  // shell/BrowserTagListClick.cpp
  // A press on the tag list: the edge strip closes it; apply tags the
  // pictures with the row's tag; an open tag or search field takes the name;
  // otherwise the row is selected (toggle flips it), and on the canvas a
  // "View" row selects the pictures carrying the selected rows' tags.
  void TagListClick(float x, float y, bool toggle, bool apply);

  // shell/BrowserTagRowDrop.cpp
  // A button released at (x, y): ends the drag; dragged tag rows tag the
  // pictures they were dropped on or, dropped on the row of another tag, are
  // combined into that tag once the user agrees.
  void EndDrag(float x, float y);

  // shell/BrowserPaste.cpp
  // The clipboard's tags on the selected pictures (in the viewer, the one
  // shown); its paths as new pictures of a named view, under the pointer.
  void Paste();

  // shell/BrowserEditIptc.cpp
  // The headline, caption and copyright of the selected pictures (in the
  // viewer, of the picture shown) edited in a dialog and written into them.
  void EditIptc();

  // canvas/BrowserCanvas.cpp
  // The canvas operations' view of this object: the pictures and the canvas
  // state by reference, the screen's size and modes as they are now, so it
  // is made afresh for each call.
  CanvasView Canvas();

  // Canvas and viewer operations over the camera, zooms and selection; screen
  // points are window pixels, origin top left.

  // canvas/BrowserCamera.cpp
  void ZoomToFit(bool animate, bool selectedOnly);
  // One zoom step at the pointer's position.
  void WheelZoom(int direction);
  void FitViewerZoom(bool jump);
  // A wheel notch or an Up/Down key: a focused list over a shown message
  // takes it, otherwise the keys navigate and the wheel zooms.
  void ScrollStep(int step, bool fromKeys);

  // canvas/BrowserSelection.cpp
  void Navigate(int dx, int dy);
  void SelectByName(const std::u16string& text);

  // canvas/BrowserLasso.cpp
  void ExtendLasso(float x, float y);
  void FinishLasso(bool toggle);

  // canvas/BrowserDragging.cpp
  bool Drag(float dx, float dy, bool pan);
  void BeginDrag(int kind);
  // Ends any drag and releases the pointer; a dragged tag row is not dropped,
  // and the film strip opens its choice only when its group drag ends.
  void EndDrag();
  // Pointer motion with the left or right button held while a side list or
  // the message is shown: tag-row drags and the lists' scroll thumbs.
  void DragMotion(float x, float y, bool rightButton);

  // canvas/BrowserArrangement.cpp
  void ArrangeImages(int group);
  // Each group arranged and the groups packed toward the screen's proportions
  // (regroup: the groups cut afresh from the current order first).
  void ArrangeGroups(bool regroup);
  void MoveGroupTo(int group, float x, float y);

  // canvas/BrowserSorting.cpp
  // Orders the view by a sort key (canvas/SortKeys.h): the same key again
  // steps its grouping tolerance; says so in the status line.
  void SortImages(int key);
  // Group ids cut from the current order by the sort key and its level.
  void AssignGroups();
  void GroupByRelation();

  // canvas/BrowserPointer.cpp
  void LeftButtonDown(float x, float y, bool ctrl, bool alt);
  void RightButtonDown(float x, float y, bool ctrl);

  // canvas/BrowserSideLists.cpp
  // The key steps of the side lists: the file list's highlighted row moved
  // by step rows (answers the row, 0 with no list open), and the wheel on the
  // focused open list.
  int FileListMoveHover(int step);
  void WheelFocusedList(int notches);

  // canvas/BrowserFilmStrip.cpp
  // The film strip of the viewer: every picture of the view, or the selected
  // ones when several are selected, with the shown one chosen.
  void BuildFilmStrip();

  // canvas/BrowserImageName.cpp
  // Names the picture in the status line.
  void ShowImageName(int index);

  // canvas/BrowserRotation.cpp
  // Turns the shown picture, or on the canvas the selected ones.
  void RotateImages(int degrees);

  // views/BrowserViewContents.cpp
  // The current view's pictures: adding one of each kind (a picture that
  // cannot be read throws CWarningExp and leaves the view as it was) and
  // taking one out with every stored index kept on the same picture.
  void AddImage(const std::u16string& path, int modified);
  void AddFolderItem(const std::u16string& path, int modified);
  Image* AddViewImage(const std::u16string& path, const std::u16string& viewName);
  Image* AddResultImage(const std::u16string& path, const std::u16string& queryLabel);
  // Removes the picture and its link to the view.
  void RemoveImage(int index);
  // Removes the picture and keeps its link and remembered position, for a
  // picture that failed while it was drawn.
  void DropImage(int index);
  int RemoveSelectedImages();
  // Every picture leaves the view without writing anything back: pictures
  // built in a load whose transaction did not commit carry ids the library
  // no longer has.
  void DropUncommittedImages();

  // views/BrowserViewer.cpp
  // The single-picture viewer: OpenImage shows picture i of the view (a
  // folder item loads its folder instead; -1 or an index outside the view does
  // nothing); LeaveViewer returns to the canvas, which keeps currentImage.
  void OpenImage(int index);
  void LeaveViewer();

  // views/BrowserStepImage.cpp
  // The selection moves by delta in view order (the canvas form of stepping).
  void StepImage(int delta);
  void PreviousImage() { StepImage(-1); }
  void NextImage() { StepImage(+1); }

  // views/BrowserLoadDirectory.cpp
  // A folder as the current view; with fromFile the path names the picture
  // to show.
  void LoadDirectory(const std::u16string& path, bool fromFile);
  void LoadPattern(const std::u16string& folder, const std::u16string& pattern);
  void GoToFile(const std::u16string& path);
  void PlaceNewImages();

  // views/BrowserViewStack.cpp (and DiscardViews below)
  // The back and forward stacks, new views and view names.
  void PushHistory(bool clearForward);
  void GoBack();
  void GoForward();
  // title: the view's, which SaveLayout takes when save is set.
  void DiscardImages(std::vector<Image*>& list, bool named, bool save, const std::u16string& title);
  void NewView();
  void RenameView(const std::u16string& name, bool unique);

  // views/BrowserLayouts.cpp
  // Stores the positions of a list relative to its top-left corner. A folder
  // view (title: its folder, as its load spelled it) stores only the pictures
  // that lie in that folder now.
  void SaveLayout(const std::vector<Image*>& list, bool named, const std::u16string& title);

  // views/BrowserLocations.cpp
  // Typed locations and the parent folder.
  void OpenLocation(std::u16string text);
  void OpenParent();

  // views/BrowserOpenDialog.cpp
  void OpenFileDialog();

  // views/BrowserTagMarkers.cpp
  // The distinct marks of the view's pictures and their test.
  void UpdateTagMarkers();
  bool AllImagesHaveTag(const std::u16string& name);
  // Adds to the selection every picture carrying the name.
  void SelectImagesWithTag(const std::u16string& name);

  // views/BrowserFileList.cpp
  // The file list as the left-hand list, in place of whatever it showed:
  // instant shows it whole at once, otherwise it slides in with the keyboard.
  // It regroups the view by the sort key.
  void BuildFileList(int ignored, bool instant);
  // The "Directories" section of the file list being built.
  void FillDirectoryList();
  // Enter on the list: opens the highlighted file row's picture, then closes
  // the left-hand list, whichever it is.
  void CloseFileList();
  // The view's list of pictures changed: an open file list, whose rows name
  // pictures by their place, is closed at once and left to RebuildFileList.
  // An open History list stays.
  void FileListStale();
  // Builds a file list that went stale again, at once; while a FileListHold
  // lives it waits for the next call after the hold ends. The interactive
  // frame calls it too, for what an error or a progress frame left closed.
  void RebuildFileList();
  // Any open left-hand list, the History list too, made the file list anew.
  void ReplaceLeftList();
  // While one lives (an operation that removes picture after picture, the
  // drawing of a frame), removals only close an open file list.
  class FileListHold {
   public:
    explicit FileListHold(Browser& browser) : browser_(browser) { ++browser_.fileListHolds_; }
    ~FileListHold() { --browser_.fileListHolds_; }
    FileListHold(const FileListHold&) = delete;
    FileListHold& operator=(const FileListHold&) = delete;

   private:
    Browser& browser_;
  };

  // views/BrowserTagList.cpp
  // The view's tag statistics, counted again when empty or asked to.
  const std::vector<TagCount>& CollectViewTags(bool rebuild);
  // The standard tag list: instant refreshes an open one in place, at once;
  // otherwise a closed list slides in with the keyboard. A suggested or found
  // list is left as it is.
  void BuildTagList(bool instant);
  // The selection changed on the canvas: an open standard list is refreshed
  // in place before the next frame, once however many changes come first.
  void TagListStale();
  // The refresh of a list marked stale; the interactive frame calls it.
  void RefreshStaleTagList();

  // views/BrowserTagging.cpp
  // The comma-separated names on the selected pictures of the canvas, or on
  // the picture in the viewer; each does nothing in the other mode.
  void TagSelected(const std::u16string& text);
  void TagCurrent(const std::u16string& text);
  // One name as it stands (it may hold commas), on the picture shown in the
  // viewer or on the selected pictures of the canvas.
  void ApplyTagName(const std::u16string& name);

  // views/BrowserTagRemoval.cpp
  // One tag off the selected pictures of the canvas, or off the picture in
  // the viewer.
  void RemoveTagFromSelected(const std::u16string& name);
  void RemoveTagFromCurrent(const std::u16string& name);
  // The rows selected in the tag list: with deleteTags the tags leave the
  // library, otherwise the "Image" rows' tags leave the pictures.
  void RemoveSelectedTags(bool deleteTags);
  // Ctrl+Delete.
  void DeleteKey();

  // views/BrowserTagSuggestions.cpp
  // The tag list replaced by the tags proposed for the selected pictures (or
  // the one in the viewer), or by the tags matching search terms.
  void SuggestTags();
  void FindTags(std::vector<std::u16string> terms);

  // views/BrowserSearch.cpp
  // The files a search finds (the full search compiled to SQL, or only the
  // index of tags and words) as a new view, titled and stored by its label
  // with a history row. True when it found something: a search that finds
  // nothing, is stopped or fails says so in the status line and changes
  // nothing else.
  bool Search(std::vector<std::u16string> terms, bool tagsOnly, bool deep);
  bool SearchIndex(const std::vector<std::u16string>& terms, bool fast);

  // views/BrowserStoredViews.cpp
  // A stored path again: a folder is loaded, a search runs again, a user
  // view gets its stored pictures back (with asUserView, as a user view's
  // whatever its flag says).
  void OpenView(int id, bool asUserView);
  // The top-level user view whose name matches (SQL LIKE), if there is one.
  void OpenViewByName(const std::u16string& name);
  // The left-hand list of the places visited last, newest first.
  void OpenHistoryList();

  // The data members, in the order they are built. The texture list owns the
  // icon textures and is declared first, so that it is destroyed last.
  TextureList textures;
  int currentImage = -1;
  bool blinkOn = false;
  int screenWidth = 0;
  int screenHeight = 0;
  TextPanel titleText;
  TextPanel statusText;
  // What the canvas operations change, in canvas/CanvasState.h: hoverImage,
  // redrawFlags, layoutChanged, viewerZoom, canvasZoom, camera, viewerPan,
  // hoverHoldTime, dragMode, lasso and selectionSnapshot.
  CanvasState canvas;
  int listFocus = 0;
  TextPanel messageText;
  Text hoverTitle;
  Table hoverTable{0};
  bool fitPending = false;
  int previousImage = -1;
  int nextImage = -1;
  ClipboardKind clipboardKind = ClipboardFilePaths;
  std::vector<std::u16string> clipboard;
  InputMode inputMode = InputNone;
  bool lockPositions = false;
  std::vector<ViewSnapshot> backStack;
  std::vector<ViewSnapshot> forwardStack;
  SmoothValue viewerFade{0.15f, 0, 0, 0, 1};
  SmoothValue hoverFade{0.5f, 0, 0, 0, 1};
  MainMenu mainMenu{0, 0, 0, 0};
  Uint32 filmStripOpenTime = 0;
  Uint32 blinkStart = 0;
  bool loadThumbnails = true;
  Uint32 lastFrameTime = 0;
  std::unique_ptr<TextBox> dragTooltip;
  // The value of the tag row a press landed on, -1 for none: motion with the
  // button still held then drags the rows the press left selected, whose
  // names draggedTags keeps until the drag ends.
  int pressedTagRow = -1;
  std::vector<std::u16string> draggedTags;
  std::unique_ptr<FilmStrip> filmStrip;
  std::unique_ptr<ListView> leftList;
  LeftListKind leftListKind = LeftListFiles;
  // The file list was closed because its rows went stale, and is to be built again.
  bool fileListPending = false;
  std::unique_ptr<ListView> rightList;
  // The standard tag list shows a selection that has changed since.
  bool tagListPending = false;
  ViewMode viewMode = ViewCanvas;
  std::vector<Image*> images;
  InputField inputField{0};
  bool skipMotion = false;
  int sortKey = 0;
  Uint32 statusTime = 0;
  int pendingCompletionTime = -1;
  int toleranceLevel = 0;
  TagListKind tagListKind = TagListStandard;
  bool namedView = false;
  float scrollDragStartY = 0;
  int scrollDragStartRow = 0;
  std::vector<TagCount> tagStatistics;
  bool edgeHot[2] = {false, false};
  // Set for the whole run when the program started on 24 or 25 December.
  bool snowing = false;
  // Where frames and pointer stamps read the time and frames the pointer;
  // tests put their own clock and pointer here.
  std::function<Uint32()> ticks = SDL_GetTicks;
  std::function<void(int*, int*)> pointer = [](int* x, int* y) { SDL_GetMouseState(x, y); };

 private:
  // shell/Browser.cpp
  bool OpenWindow(int desktopWidth, int desktopHeight);
  // shell/BrowserMessage.cpp
  void DrawMessage();
  // views/BrowserViewStack.cpp
  void DiscardViews();
  // views/BrowserTagging.cpp
  void TagSelectedNames(const std::vector<std::u16string>& names);
  void TagCurrentNames(const std::vector<std::u16string>& names);
  // views/BrowserTagList.cpp
  // Makes the rows the right-hand list, of this kind; instant shows it whole
  // at once instead of sliding it in.
  void ShowTagList(const std::u16string& title, TagListKind kind, const TagListRows& rows, bool instant);

  int fileListHolds_ = 0;
  bool windowOpen_ = false;
  bool texturesMade_ = false;
  bool constructed_ = false;
};
