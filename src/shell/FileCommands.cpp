/*
 * Small helpers behind the file commands, free of dialogs; each takes its inputs as arguments and
 * returns a value.
 */
#include "shell/FileCommands.h"

#include "images/Image.h"
#include "platform/PathText.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

std::vector<Image*> FileCommandPictures(const std::vector<Image*>& images, bool viewer, int shown) {
  std::vector<Image*> pictures;
  if (viewer) {
    // A shown index outside the list, or a folder shown, gives no pictures.
    if (shown >= 0 && shown < static_cast<int>(images.size()) && !images[shown]->isFolder)
      pictures.push_back(images[shown]);
    return pictures;
  }
  for (Image* image : images)
    if (image->selected && !image->isFolder) pictures.push_back(image);
  return pictures;
}

FileRenaming::FileRenaming(const std::u16string& text, bool move) : move_(move) {
  if (move) {
    // A move resolves the folder once here, not per file.
    text_ = GetFullPath(text);
    refused_ = text_.empty();
  } else {
    text_ = text;
    refused_ = text.find(kPathSeparator) != std::u16string::npos;
  }
}

std::u16string FileRenaming::NewPath(const std::u16string& source) const {
  if (move_) return PathJoin(text_, PathNamePart(source));
  return PathFolderPart(source) + text_ + PathNamePart(source);
}

std::string UndeletedFilesText(const std::vector<UndeletedFile>& files) {
  constexpr size_t kMaxLines = 10;
  std::string text;
  // With twelve files the text has ten lines followed by a line holding "...".
  for (size_t i = 0; i < files.size() && i < kMaxLines; ++i) {
    if (i > 0) text += "\n";
    text += Utf16ToUtf8(files[i].path) + ": " + files[i].reason;
  }
  if (files.size() > kMaxLines) text += "\n...";
  return text;
}

// own is taken by value, so the caller's record is untouched; fields not marked edited keep their
// own values.
IPTCInfo WithEditedFields(IPTCInfo own, const IPTCInfo& typed, const IPTCFieldsEdited& edited) {
  if (edited.headline) own.headline = typed.headline;
  if (edited.caption) own.caption = typed.caption;
  if (edited.copyrightNotice) own.copyrightNotice = typed.copyrightNotice;
  return own;
}
