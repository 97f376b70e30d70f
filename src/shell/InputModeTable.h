#pragma once
// The prompt, hint and completion source of each input mode. The Browser shows
// the prompt above the typed line and the hint under the prompt, and asks
// ComputeCompletions for the list under the box.

#include <string>
#include <vector>

class DBInterface;

enum class CompletionSource {
  None,
  TagNames,         // tag names for the last comma-separated piece
  EarlierSearches,  // earlier searches that extend the text
};

struct InputModeInfo {
  const char16_t* prompt;
  const char16_t* hint;  // "" for none
  CompletionSource completions;
};

// The row of a mode from 0 to 10; null for any other number, whose field keeps
// the prompt and hint it had.
const InputModeInfo* FindInputMode(int mode);

// The hint shown for a mode ("" for none and for an unknown mode): the fast search warns instead of explaining its
// syntax when the library keeps no word index.
std::u16string InputHint(int mode, bool wordIndexing);

// The piece a tag completion works on: the last of the text's non-empty
// comma-separated pieces, a quoted comma kept inside its piece (so "a, b"
// gives " b", which the completion trims); "" when there is none.
std::u16string LastTagPiece(const std::u16string& text);

// The completion list of a mode for the typed text (at most ten entries).
std::vector<std::u16string> ComputeCompletions(int mode, const std::u16string& text, DBInterface& db);
