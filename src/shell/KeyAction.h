#pragma once
// What a key press asks of the Browser. HandleKey (KeyDispatch.h) turns one
// press into a list of KeySteps; the event loop runs them in order, each as
// the Browser operation named beside it, with `number` and `text` as its
// arguments.

#include <string>

enum class KeyAction {
  PushCommand,           // PushCommand(number)
  Quit,                  // the event loop ends after this batch
  OpenInput,             // Browser::OpenInput(number, text)
  SelectAll,             // every picture selected; OR RedrawRestartBlink | RedrawFrame
  DeselectAll,           // every picture deselected; OR 6
  InvertSelection,       // every picture's selection inverted; OR 6
  CopyPaths,             // clipboardKind := 0, clipboard := sourcePath of every selected picture
  CopyTags,              // Browser::CopyTags
  LoadFolderOfPicture,   // Browser::LoadDirectory(sourcePath of the current picture, or of the first
                         // selected one when there is none, false); nothing when neither exists
  ZoomToFit,             // Browser::ZoomToFit(true, number != 0)
  Paste,                 // Browser::Paste
  DeleteKey,             // Browser::DeleteKey
  RemoveSelectedTags,    // Browser::RemoveSelectedTags(false)
  RemoveSelectedImages,  // Browser::RemoveSelectedImages
  SelectByName,          // Browser::SelectByName(text)
  MoveCompletion,        // Browser::MoveCompletion(number)
  AcceptCompletion,      // Browser::AcceptCompletion; the result is already in the steps that follow
  ScrollStep,            // Browser::ScrollStep(number, true)
  WheelZoom,             // Browser::WheelZoom(number)
  PreviousImage,         // Browser::PreviousImage
  NextImage,             // Browser::NextImage
  Navigate,              // Browser::Navigate(number, 0)
  ResetViewerZoom,       // viewer zoom target := 1, viewer pan target := (0, 0); OR RedrawFrame
  FitViewerZoom,         // Browser::FitViewerZoom(false)
  FileListMoveHover,     // Browser::FileListMoveHover(number)
  TagCurrent,            // Browser::TagCurrent(text)
  TagSelected,           // Browser::TagSelected(text)
  Search,                // Browser::Search(Split(text, ' ', '"', '@'), false, number != 0)
  RenameView,            // Browser::RenameView(text, true), then namedView := true
  OpenViewByName,        // Browser::OpenViewByName(text)
  OpenLocation,          // Browser::OpenLocation(text)
  FindTags,              // Browser::FindTags(Split(text, ' ', '"', '@'))
  RenameFiles,           // Browser::RenameFiles(text, number): 0 adds a prefix, 1 moves
  OpenSelected,          // Browser::OpenSelected
  CloseFileList,         // Browser::CloseFileList
  Escape,                // Browser::Escape: closes the message, else the left list, else the right

  // Entries of the key tables that HandleKey carries out itself on its working
  // text and mode; they never appear among the steps it returns.
  EnterSteps,
  EscapeSteps,
  OpenFieldEmpty,      // the field of mode `number` with no text
  OpenFieldKeepText,   // the field of mode `number` with the working text
  OpenFieldWithTitle,  // the field of mode `number` with the view's title

  Count,  // how many entries stand above; not an entry itself
};

struct KeyStep {
  KeyAction action;
  int number = 0;
  std::u16string text;

  bool operator==(const KeyStep& other) const {
    return action == other.action && number == other.number && text == other.text;
  }
};
