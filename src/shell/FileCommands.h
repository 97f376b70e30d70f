#pragma once
// The plain parts of the commands on picture files: which pictures they work
// on, where Add prefix and Move files put a file, what the box after a delete
// says, and what Edit IPTC writes into each of several files.

#include <string>
#include <vector>

#include "metadata/IPTCInfo.h"
#include "widgets/EditIPTCDialog.h"

class Image;

// The pictures the file commands work on, in view order: in the viewer the
// one shown, on the canvas every selected picture; never a folder item.
std::vector<Image*> FileCommandPictures(const std::vector<Image*>& images, bool viewer, int shown);

// What the text of Add prefix or Move files makes of a file's path. Refused:
// a prefix holding a separator, and a folder that is empty or cannot be
// resolved (relative texts are taken against the current folder).
class FileRenaming {
 public:
  FileRenaming(const std::u16string& text, bool move);
  bool Refused() const { return refused_; }
  // The file's name with the prefix, in its own folder; or the file's name in
  // the target folder.
  std::u16string NewPath(const std::u16string& source) const;

 private:
  bool move_;
  bool refused_ = false;
  std::u16string text_;  // the prefix, or the full path of the folder
};

struct UndeletedFile {
  std::u16string path;
  std::string reason;  // in the system's words
};

// One line a file, "<path>: <reason>", at most ten, then "...".
std::string UndeletedFilesText(const std::vector<UndeletedFile>& files);

// What one of several pictures gets written: its own record (keywords and the
// texts the user left alone) with the edited fields replaced by the typed
// texts, an empty one included.
IPTCInfo WithEditedFields(IPTCInfo own, const IPTCInfo& typed, const IPTCFieldsEdited& edited);
