#pragma once
// The folder texts of folder views: which folder a path opens, what a typed
// location and the Parent command load, and what the command line opens
// first. Folder texts use '/'; the root folder is "/".

#include <string>

// The folder of a path: the text before its last separator, "/" for a name
// right below the root, the whole text when it has no separator.
std::u16string ViewFolderOf(const std::u16string& path);

// What the status line says of a path that cannot be opened:
// "Cannot open <path>: <reason>"; "" when there is no reason.
std::u16string CannotOpenText(const std::u16string& path, const std::u16string& reason);

// What a typed location loads, as the path handed to the folder loader (the
// folder followed by a separator); "" when it loads nothing. Trailing
// separators are dropped; a bare name is a folder of the current one (loaded
// whether it exists or not, the view then empty); any other text must name
// an existing folder. A folder that cannot be listed, and a text too long to
// be a path, are named with the system's reason.
struct TypedLocation {
  std::u16string load;
  std::u16string failure;  // CannotOpenText, or ""
};
TypedLocation LocationToLoad(std::u16string text);

// The location the Parent command types for a folder view's title; "" for the
// root and for a title without a separator.
std::u16string ParentLocation(const std::u16string& title);

// What an absolute path on the command line opens: a folder opens itself, a
// file (existing or not) in an existing folder opens that folder for that
// file, anything else opens nothing and the canvas stays empty. A folder that
// cannot be listed or a file that cannot be read is named with the system's
// reason, whatever opens.
struct FirstLocation {
  std::u16string path;  // "" for the empty canvas
  bool fromFile = false;
  std::u16string failure;  // CannotOpenText, or ""
};
FirstLocation FirstLocationOf(const std::u16string& fullPath);
