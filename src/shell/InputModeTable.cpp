/*
 * Gives each input mode number its prompt, hint and completion source from one table indexed by
 * that number. InputHint and ComputeCompletions both go through FindInputMode first and answer
 * empty for a number outside the table.
 */
#include "shell/InputModeTable.h"

#include <iterator>

#include "database/DBInterface.h"
#include "shell/InputMode.h"
#include "util/Split.h"

namespace {

// The row at index n belongs to mode n, so rows must follow InputMode's numbering; a row out of
// place gives another mode's prompt.
const InputModeInfo kInputModes[] = {
    /* 0 InputNone       */ {u"", u"", CompletionSource::None},
    /* 1 InputAddTags    */ {u"Add tags", u"", CompletionSource::TagNames},
    /* 2 InputFileMask   */ {u"Enter filemask", u"", CompletionSource::None},
    /* 3 InputFastSearch */
    {u"Fast Search", u"\"exact search\" wild*cards* -exclude ~fuzzy OR", CompletionSource::EarlierSearches},
    /* 4 InputRenameView */ {u"Rename view", u"", CompletionSource::None},
    /* 5 InputDeepSearch */
    {u"Deep Search", u"\"exact search\" wild*cards* -exclude OR", CompletionSource::EarlierSearches},
    /* 6 InputLoadView   */ {u"Load view", u"", CompletionSource::None},
    /* 7 InputOpenPath   */ {u"Open path", u"", CompletionSource::None},
    /* 8 InputFindTags   */ {u"Find tags", u"", CompletionSource::TagNames},
    /* 9 InputAddPrefix  */ {u"Add prefix", u"", CompletionSource::None},
    /* 10 InputMoveFiles */ {u"Move files", u"", CompletionSource::None},
};

}  // namespace

const InputModeInfo* FindInputMode(int mode) {
  // std::size keeps the bound in step with the table: with its 11 rows, -1 and 11 both give null.
  if (mode < 0 || mode >= static_cast<int>(std::size(kInputModes))) return nullptr;
  return &kInputModes[mode];
}

std::u16string InputHint(int mode, bool wordIndexing) {
  const InputModeInfo* info = FindInputMode(mode);
  if (!info) return u"";
  // Only Fast Search swaps its hint for the warning; Deep Search keeps its syntax hint either way.
  if (mode == InputFastSearch && !wordIndexing) return u"Warning: Word indexing is not enabled";
  return info->hint;
}

std::u16string LastTagPiece(const std::u16string& text) {
  std::vector<std::u16string> pieces = Split(text, u',', u'"');
  return pieces.empty() ? std::u16string() : pieces.back();
}

std::vector<std::u16string> ComputeCompletions(int mode, const std::u16string& text, DBInterface& db) {
  const InputModeInfo* info = FindInputMode(mode);
  if (!info) return {};
  switch (info->completions) {
    case CompletionSource::TagNames: {
      std::u16string piece = LastTagPiece(text);
      // Text with no non-empty piece asks the library nothing.
      if (piece.empty()) return {};
      return db.CompleteTag(piece);
    }
    case CompletionSource::EarlierSearches:
      // Earlier searches complete on the whole typed text, not on a piece of it.
      return db.GetSearchSuggestions(text);
    case CompletionSource::None:
      break;
  }
  return {};
}
