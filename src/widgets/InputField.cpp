/*
 * Builds and draws the input box: a rounded panel holding the prompt, the hint and a fixed-width
 * text panel, with the completion list drawn below it. Every setter of the prompt, hint or text
 * calls UpdateSize, which recomputes the box from the three parts. Draw then stacks those parts
 * top to bottom with Spacing between them, using the same heights. The selection is an index into
 * completions_, reset to -1 whenever the list changes.
 */
#include "widgets/InputField.h"

#include <GL/gl.h>

#include <algorithm>

#include "widgets/Fonts.h"

namespace {

// Space around and between prompt, hint and input panel inside the box.
constexpr int Spacing = 8;
constexpr int CornerRadius = 8;
constexpr float BoxAlpha = 0.85f;
// The completion list starts this far below the input panel.
constexpr int ListGap = 4;
constexpr int ListCornerRadius = 4;
// Inset of the completion texts from the list panel's corner.
constexpr int ListInsetX = 4, ListInsetY = 2;

// Builds a fixed-width panel that does not fit its text: maxWidth goes to the TextPanel
// constructor, and width and margin are set afterwards.
TextPanel MakeInputPanel(int maxWidth, int width, int margin) {
  TextPanel panel(g_fonts.InputFieldFont, maxWidth);
  panel.fitToText = false;
  panel.width = width;
  panel.margin = margin;
  return panel;
}

// 8 pixels narrower on each side than the given width; 0 or less gives 0.
int PanelWidth(int width) { return width > 0 ? width - 16 : 0; }

}  // namespace

InputField::InputField(int width)
    : input_(MakeInputPanel(width > 16 ? width - 20 : 0, PanelWidth(width), 2)),
      hint_(g_fonts.ListFont, width),
      prompt_(g_fonts.InputFieldFont, 0) {
  box_.alpha = BoxAlpha;
}

// Resize uses a larger inset for maxWidth and an 8-pixel margin, instead of the constructor's 20
// and 2.
void InputField::Resize(int width) { input_ = MakeInputPanel(width > 16 ? width - 32 : 0, PanelWidth(width), 8); }

void InputField::SetPromptAndHint(const std::u16string& prompt, const std::u16string& hint) {
  prompt_.Set(prompt);
  hint_.SetText(hint, true);
  UpdateSize();
}

void InputField::SetText(const std::u16string& text) {
  input_.SetText(text, false);
  UpdateSize();
}

void InputField::UpdateSize() {
  const int promptWidth = prompt_.Valid() ? prompt_.Width() : 0;
  const int promptHeight = prompt_.Valid() ? g_fonts.InputFieldFont.LineHeight() : 0;
  box_.width = std::max({promptWidth, hint_.GetWidth(), input_.GetWidth()}) + 2 * Spacing;
  // TextBox's GetHeight gives the text alone, so the panel margin is added here for both sides.
  // Four spacings follow: above the prompt, after it, after the hint and below the input. Draw
  // advances by the same amounts.
  box_.height = promptHeight + hint_.GetHeight() + input_.TextBox::GetHeight() + 2 * input_.margin + 4 * Spacing;
  box_.cornerRadius = CornerRadius;
}

void InputField::SetCompletions(const std::vector<std::u16string>& completions) {
  completions_ = completions;
  selected_ = -1;
}

void InputField::ClearCompletions() {
  completions_.clear();
  selected_ = -1;
}

int InputField::MoveSelection(int step) {
  const int count = static_cast<int>(completions_.size());
  if (count == 0) return selected_ = -1;
  selected_ += step;
  // Wraps to the first or last entry rather than by remainder. With 3 entries, 2 plus 1 gives 0,
  // and -1 minus 1 (from none) gives 2.
  if (selected_ >= count) selected_ = 0;
  if (selected_ < 0) selected_ = count - 1;
  return selected_;
}

std::u16string InputField::SelectedCompletion() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(completions_.size())) return u"";
  return completions_[selected_];
}

void InputField::Draw(bool caret) const {
  DrawRoundedPanel(box_);
  glPushMatrix();
  glTranslatef(Spacing, Spacing, 0);
  prompt_.DrawWhite();
  glTranslatef(0, static_cast<float>((prompt_.Valid() ? g_fonts.InputFieldFont.LineHeight() : 0) + Spacing), 0);
  hint_.Draw();
  glTranslatef(0, static_cast<float>(hint_.GetHeight() + Spacing), 0);
  input_.Draw(caret);
  if (!completions_.empty()) {
    const int inputWidth = input_.GetWidth();
    // The list is indented by one more Spacing and starts ListGap below the input panel's bottom
    // edge.
    glTranslatef(Spacing, static_cast<float>(input_.TextBox::GetHeight() + 2 * input_.margin + ListGap), 0);
    const Font& font = g_fonts.ListFont;
    Text line(font, inputWidth - 24);
    line.Set(completions_.front());
    RoundedPanel list;
    list.width = inputWidth - 16;
    // One font line per completion plus 4; only 4 when the first completion yields no valid text.
    list.height = line.Valid() ? font.LineHeight() * static_cast<int>(completions_.size()) + 4 : 4;
    list.cornerRadius = ListCornerRadius;
    list.alpha = BoxAlpha;
    DrawRoundedPanel(list);
    glTranslatef(ListInsetX, ListInsetY, 0);
    for (size_t i = 0; i < completions_.size(); ++i) {
      line.Set(completions_[i]);
      // The selected completion is drawn in red and the others in white.
      if (static_cast<int>(i) == selected_)
        line.Draw(1, 0, 0);
      else
        line.DrawWhite();
      // Only lines with valid text move the list down.
      glTranslatef(0, static_cast<float>(line.Valid() ? font.LineHeight() : 0), 0);
    }
  }
  glPopMatrix();
}
