/*
 * Decides which typed tag names a command may use: a name must pass DBInterface::IsTagName, and an
 * unknown one also needs the confirmation box unless ConfirmNewTag is 0.
 */
#include "views/TagNames.h"

#include "database/DBInterface.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "util/Split.h"
#include "util/TextConversion.h"

bool AskInsertTag(const std::u16string& name) {
  if (g_settings.GetInt(ConfirmNewTag) == 0) return true;
  return ShowMessageBox("Insert tag", "Insert new tag '" + Utf16ToUtf8(name) + "'?", MessageBoxOkCancel) ==
         MessageBoxAnswerOk;
}

// A name the library would pass over is worth no question: "cat, " would
// otherwise ask about inserting ''.
bool AcceptTagName(const std::u16string& name, DBInterface& library) {
  if (!DBInterface::IsTagName(name)) return false;
  // A known tag short-circuits, so the box only appears for names the library lacks.
  return library.TagExists(name) || AskInsertTag(name);
}

std::vector<std::u16string> AcceptTagNames(const std::u16string& text, DBInterface& library) {
  std::vector<std::u16string> accepted;
  for (const std::u16string& piece : Split(text, u',', u'"')) {
    // Blanks are trimmed before validation, so " cat " is checked and returned as "cat".
    const std::u16string name = TrimBlanks(piece);
    if (AcceptTagName(name, library)) accepted.push_back(name);
  }
  return accepted;
}
