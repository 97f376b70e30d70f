#pragma once
// The one-line text entry box of the main screen: a prompt saying what the
// typed text is for, an optional hint below it, the typed text in an outlined
// panel with a cursor, and below the box a list of completions of which one may
// be selected. It handles no keys: the shell sets every text, moves the
// selection and draws the field centred on the screen while its prompt or text
// is not empty. Drawn from the current origin, the box's top-left corner.

#include <string>
#include <vector>

#include "widgets/RoundedPanel.h"
#include "widgets/Text.h"
#include "widgets/TextBox.h"
#include "widgets/TextPanel.h"

class InputField {
 public:
  // width limits the hint's lines (0: cut only at its newlines) and sizes the
  // input panel until Resize.
  explicit InputField(int width);

  // A new, empty input panel for a window width; the typed text is dropped
  // and the box keeps its size until the next text is set.
  void Resize(int width);

  int GetWidth() const { return box_.width; }
  int GetHeight() const { return box_.height; }

  void SetPromptAndHint(const std::u16string& prompt, const std::u16string& hint);
  void SetPrompt(const std::u16string& prompt) { SetPromptAndHint(prompt, u""); }
  // One line, shortened in the middle when wider than the field.
  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return input_.GetText(); }
  // Neither a prompt nor a typed text: nothing to show.
  bool IsEmpty() const { return GetText().empty() && !prompt_.Valid(); }

  // Either clears the selection.
  void SetCompletions(const std::vector<std::u16string>& completions);
  void ClearCompletions();
  // Moves the selection by step, wrapping past either end (from none, +1
  // selects the first and -1 the last), and returns it; -1 for an empty list.
  int MoveSelection(int step);
  // "" when nothing is selected.
  std::u16string SelectedCompletion() const;
  int Selected() const { return selected_; }
  const std::vector<std::u16string>& Completions() const { return completions_; }

  // The box with prompt, hint and input panel; caret shows the text cursor
  // (the shell alternates it to blink). The completions hang below the box.
  void Draw(bool caret) const;

  // The panel of the typed text, for placing things against it.
  const TextPanel& InputPanel() const { return input_; }

 private:
  void UpdateSize();

  RoundedPanel box_;
  TextPanel input_;
  TextBox hint_;
  Text prompt_;
  std::vector<std::u16string> completions_;
  int selected_ = -1;
};

// Whether a typed character may join the input text: control characters
// (below 32, and 127) never do.
inline bool IsTypedCharacter(char16_t c) { return c >= 32 && c != 127; }
