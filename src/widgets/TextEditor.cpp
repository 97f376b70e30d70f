/*
 * Keeps an editable text with a caret and splits it into displayed lines. Layout cuts the text at
 * line breaks, and WrapSegment wraps each segment into Line ranges, so at least one line always
 * remains. Every edit goes through Replace, which lays the text out again and then calls
 * CaretMoved. Caret steps pass over a "\r\n" pair or a surrogate pair as one unit. Movement shares
 * caret_, atWrappedEnd_, goalX_ and firstVisible_, and CaretMoved clears the flag and the goal and
 * scrolls the caret's line into view.
 */
#include "widgets/TextEditor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/TextCodec.h"

namespace {

bool IsControl(char16_t c) { return c < 32 || c == 127; }

}  // namespace

TextEditor::TextEditor(const TextMeasure& measure, int width, int visibleLines, size_t maxLength)
    : measure_(&measure), width_(std::max(width, 1)), visibleLines_(std::max(visibleLines, 1)),
      maxLength_(maxLength) {
  // Lays out even the empty text, so lines_ holds one empty line and lines_[CaretLine()] is always
  // in range.
  Layout();
}

void TextEditor::SetText(const std::u16string& text) {
  text_ = text;
  caret_ = 0;
  firstVisible_ = 0;
  atWrappedEnd_ = false;
  goalX_ = -1;
  Layout();
}

size_t TextEditor::BreakLengthAt(size_t position) const {
  if (position >= text_.size()) return 0;
  if (text_[position] == u'\r') return position + 1 < text_.size() && text_[position + 1] == u'\n' ? 2 : 1;
  return text_[position] == u'\n' ? 1 : 0;
}

size_t TextEditor::StepBack(size_t position) const {
  if (position == 0) return 0;
  if (position >= 2) {
    const char16_t before = text_[position - 2], last = text_[position - 1];
    // Stepping back in "a\r\nb" from position 3 lands on 1, before the whole break; a surrogate
    // pair is passed over the same way.
    if ((before == u'\r' && last == u'\n') || (IsHighSurrogate(before) && IsLowSurrogate(last)))
      return position - 2;
  }
  return position - 1;
}

size_t TextEditor::StepForward(size_t position) const {
  if (position >= text_.size()) return text_.size();
  if (size_t breakLength = BreakLengthAt(position)) return position + breakLength;
  if (IsHighSurrogate(text_[position]) && position + 1 < text_.size() && IsLowSurrogate(text_[position + 1]))
    return position + 2;
  return position + 1;
}

bool TextEditor::Type(const std::u16string& typed) {
  std::u16string kept;
  for (char16_t c : typed)
    if (!IsControl(c)) kept += c;
  // The limit is checked after control characters are dropped: with 98 of 100 units used, typing 3
  // is refused whole and typing 2 fits.
  if (kept.empty() || text_.size() + kept.size() > maxLength_) return false;
  return Replace(caret_, caret_, kept);
}

bool TextEditor::InsertLineBreak() {
  if (text_.size() + 2 > maxLength_) return false;
  return Replace(caret_, caret_, u"\r\n");
}

bool TextEditor::Backspace() {
  if (caret_ == 0) return false;
  return Replace(StepBack(caret_), caret_, u"");
}

bool TextEditor::Delete() {
  if (caret_ >= text_.size()) return false;
  return Replace(caret_, StepForward(caret_), u"");
}

bool TextEditor::Replace(size_t from, size_t to, const std::u16string& inserted) {
  text_.replace(from, to - from, inserted);
  caret_ = from + inserted.size();
  Layout();
  CaretMoved();
  return true;
}

void TextEditor::Layout() {
  lines_.clear();
  size_t start = 0;
  for (;;) {
    size_t end = start;
    while (end < text_.size() && BreakLengthAt(end) == 0) ++end;
    WrapSegment(start, end);
    if (end >= text_.size()) break;
    start = end + BreakLengthAt(end);
  }
  // When the text has lost lines, the first visible line is pulled back to the last full page.
  firstVisible_ = std::min(firstVisible_, std::max(0, static_cast<int>(lines_.size()) - visibleLines_));
}

// Lays out the text between two breaks.
void TextEditor::WrapSegment(size_t start, size_t end) {
  size_t p = start;
  do {
    // The longest piece from p that fits, found by halving: widths grow with
    // the piece, and a long caption would otherwise be measured once per
    // character and line.
    size_t fits = p, tooWide = end + 1;
    // fits always marks a piece that fits (the empty piece at p has width 0) and tooWide one that
    // does not, with end + 1 standing for past the segment. With width 50 and 10 pixels a
    // character, "abc def" ends with fits at 5.
    while (tooWide - fits > 1) {
      size_t middle = fits + (tooWide - fits) / 2;
      if (measure_->Width(text_.substr(p, middle - p)) <= width_) fits = middle;
      else tooWide = middle;
    }
    // The rest of the segment fits and becomes the hard-ended line below.
    if (fits == end) break;
    // Cuts before a surrogate pair rather than inside it.
    if (fits > p && IsLowSurrogate(text_[fits]) && IsHighSurrogate(text_[fits - 1])) --fits;
    size_t next;
    if (text_[fits] == u' ') {
      next = fits;
      while (next < end && text_[next] == u' ') ++next;
      if (next == end) break;
    } else {
      size_t blank = fits;
      while (blank > p && text_[blank - 1] != u' ') --blank;
      // Goes back to just after the last blank, so the example's line is "abc " ([0, 4)). With no
      // blank the cut falls where the width ran out, and when not even one character fits, one is
      // taken anyway, so each line advances.
      next = blank > p ? blank : fits > p ? fits : StepForward(p);
    }
    lines_.push_back({p, next, false});
    p = next;
  } while (p < end);
  lines_.push_back({p, end, true});
}

int TextEditor::CaretLine() const {
  const int count = static_cast<int>(lines_.size());
  for (int k = 0; k < count; ++k) {
    const Line& line = lines_[k];
    if (caret_ > line.end) continue;
    // A wrapped line's end is also the next line's start, where the caret
    // stands unless End put it here.
    if (caret_ == line.end && !line.hardEnd && !atWrappedEnd_ && k + 1 < count) continue;
    return k;
  }
  return count - 1;
}

int TextEditor::CaretX() const {
  const Line& line = lines_[CaretLine()];
  return measure_->Width(text_.substr(line.start, caret_ - line.start));
}

std::u16string TextEditor::LineText(int line) const {
  return text_.substr(lines_[line].start, lines_[line].end - lines_[line].start);
}

size_t TextEditor::NearestPosition(int lineIndex, int x) const {
  const Line& line = lines_[lineIndex];
  size_t best = line.start;
  int bestDistance = INT_MAX;
  for (size_t position = line.start;; position = StepForward(position)) {
    // A wrapped line's end is the next line's start, so it is a candidate only on a hard-ended
    // line.
    if (position < line.end || line.hardEnd) {
      int distance = std::abs(measure_->Width(text_.substr(line.start, position - line.start)) - x);
      if (distance < bestDistance) {
        best = position;
        bestDistance = distance;
      }
    }
    if (position >= line.end) break;
  }
  return best;
}

void TextEditor::MoveLeft() {
  caret_ = StepBack(caret_);
  CaretMoved();
}

void TextEditor::MoveRight() {
  caret_ = StepForward(caret_);
  CaretMoved();
}

void TextEditor::MoveUp() { MoveVertically(-1); }
void TextEditor::MoveDown() { MoveVertically(1); }

void TextEditor::MoveVertically(int step) {
  const int target = CaretLine() + step;
  // The goal is taken at the first Up or Down of a run and kept, because these moves bypass
  // CaretMoved, which would reset it.
  if (goalX_ < 0) goalX_ = CaretX();
  if (target < 0 || target >= static_cast<int>(lines_.size())) return;
  caret_ = NearestPosition(target, goalX_);
  // A wrapped line's start is also the previous line's end, so the flag is cleared to keep the
  // caret on the target line.
  atWrappedEnd_ = false;
  ScrollToCaret();
}

void TextEditor::MoveHome() {
  caret_ = lines_[CaretLine()].start;
  CaretMoved();
}

void TextEditor::MoveEnd() {
  const Line& line = lines_[CaretLine()];
  caret_ = line.end;
  goalX_ = -1;
  // On a wrapped line the end is also the next line's start, and the flag keeps CaretLine on this
  // line.
  atWrappedEnd_ = !line.hardEnd;
  ScrollToCaret();
}

void TextEditor::PlaceCaret(int x, int y) {
  // Held at least 1 so the division below never divides by zero.
  const int lineHeight = std::max(measure_->LineHeight(), 1);
  // Points above the box map to the first visible line; points below the last line map to the last
  // line.
  int line = firstVisible_ + (y < 0 ? 0 : y / lineHeight);
  line = std::min(line, static_cast<int>(lines_.size()) - 1);
  caret_ = NearestPosition(line, x);
  CaretMoved();
}

void TextEditor::Scroll(int lines) {
  const int last = std::max(0, static_cast<int>(lines_.size()) - visibleLines_);
  firstVisible_ = std::clamp(firstVisible_ + lines, 0, last);
}

void TextEditor::CaretMoved() {
  atWrappedEnd_ = false;
  goalX_ = -1;
  ScrollToCaret();
}

void TextEditor::ScrollToCaret() {
  const int line = CaretLine();
  if (line < firstVisible_) firstVisible_ = line;
  if (line >= firstVisible_ + visibleLines_) firstVisible_ = line - visibleLines_ + 1;
}
