#include <algorithm>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "metadata/IPTCFile.h"
#include "platform/MessageBox.h"
#include "runtime/RedrawFlags.h"
#include "settings/Settings.h"
#include "shell/Browser.h"
#include "shell/FileCommands.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "widgets/EditIPTCDialog.h"

namespace {

// Writes the record into the picture's file, keeps its time when asked, and
// files the new content in the library with everything the old one had.
void WriteRecord(Image& picture, const IPTCInfo& record, bool keepTime) {
  const int fileId = picture.GetId();
  const int time = GetFileModifiedTime(picture.sourcePath);
  WriteIPTC(record, picture.sourcePath);
  if (keepTime) SetFileModifiedTime(picture.sourcePath, time);
  TheDB.RehashFile(fileId, picture, g_settings.GetInt(AutoExtractWords) != 0);
}

}  // namespace

// With one picture the dialog shows its texts and what is saved replaces them,
// its keywords written back as they were read. With several it starts empty,
// and each file keeps its keywords and every text the user did not edit.
// In the viewer the picture shown is the one picture.
void Browser::EditIptc() {
  const bool viewer = viewMode == ViewViewer;
  const std::vector<Image*> pictures = FileCommandPictures(images, viewer, currentImage);
  if (pictures.empty()) return;
  const bool single = viewer || std::count_if(images.begin(), images.end(), [](const Image* image) {
                                  return image->selected;
                                }) == 1;
  IPTCInfo record;
  std::u16string pathText;
  if (single) {
    try {
      record = ReadIPTC(pictures[0]->sourcePath);
    } catch (const CWarningExp&) {
      return;
    }
    pathText = pictures[0]->sourcePath;
  }
  int keepTime = 0;
  IPTCFieldsEdited edited;
  const bool saved = EditIPTCDialog(record, pathText, keepTime, &edited);
  canvas.redrawFlags |= RedrawRelaxLayout | RedrawRestartBlink | RedrawFrame;
  if (!saved) return;
  // A failure is shown and ends the walk; the files before it stay written
  // and filed.
  try {
    if (single) {
      WriteRecord(*pictures[0], record, keepTime != 0);
    } else {
      for (Image* picture : pictures)
        WriteRecord(*picture, WithEditedFields(ReadIPTC(picture->sourcePath), record, edited), keepTime != 0);
    }
  } catch (const CWarningExp& failure) {
    ShowMessageBox("Error", failure.Message(), MessageBoxOk);
  }
}
