#pragma once
// The text of a multi-line edit box and its caret, laid out into the lines a
// box of a given width shows: the pure part of a text field, with the measure
// passed in, so that editing and caret movement are checked without a window.
//
// A line break is "\r\n", or a lone "\n" or "\r" in a text given from outside;
// each counts as one step of the caret and is deleted whole, so a text that is
// not edited comes back exactly as it was given. Lines wrap after the last
// blank that fits (blanks at a wrap stay at the end of their line); a word
// wider than the box is cut between characters.

#include <cstddef>
#include <string>
#include <vector>

#include "widgets/TextMeasure.h"

class TextEditor {
 public:
  // One line as shown: text positions [start, end), without the break.
  struct Line {
    size_t start, end;
    // Whether the line ends at a break or at the end of the text, rather
    // than where it wrapped.
    bool hardEnd;
  };

  // measure is not owned and must outlive the editor. visibleLines is how
  // many lines the box shows; maxLength the most UTF-16 units the text holds.
  TextEditor(const TextMeasure& measure, int width, int visibleLines, size_t maxLength);

  // Replaces the text whole, as given (also when longer than the limit), with
  // the caret at its start.
  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return text_; }

  // Editing at the caret; each returns whether the text changed. Typed text
  // loses its control characters (below 32, and 127); an insertion that
  // would pass the length limit is refused whole.
  bool Type(const std::u16string& typed);
  bool InsertLineBreak();
  bool Backspace();
  bool Delete();

  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();
  void MoveHome();
  void MoveEnd();
  // Puts the caret at the position nearest to (x, y), pixels from the box's
  // top-left corner, in the lines as scrolled.
  void PlaceCaret(int x, int y);

  // Scrolls by lines (negative: up) within the text, leaving the caret
  // where it is, out of sight perhaps until it next moves.
  void Scroll(int lines);

  size_t Caret() const { return caret_; }
  const std::vector<Line>& Lines() const { return lines_; }
  // The line the caret stands on, and its distance in pixels from the line's
  // left edge.
  int CaretLine() const;
  int CaretX() const;
  // The first line the box shows; the caret's line is shown after every
  // edit and caret move.
  int FirstVisibleLine() const { return firstVisible_; }
  int VisibleLines() const { return visibleLines_; }
  std::u16string LineText(int line) const;

 private:
  size_t BreakLengthAt(size_t position) const;
  size_t StepBack(size_t position) const;
  size_t StepForward(size_t position) const;
  bool Replace(size_t from, size_t to, const std::u16string& inserted);
  void Layout();
  void WrapSegment(size_t start, size_t end);
  size_t NearestPosition(int line, int x) const;
  void MoveVertically(int step);
  void ScrollToCaret();
  void CaretMoved();

  const TextMeasure* measure_;
  int width_;
  int visibleLines_;
  size_t maxLength_;
  std::u16string text_;
  std::vector<Line> lines_;
  size_t caret_ = 0;
  // The caret stands at the end of a wrapped line rather than at the start of
  // the next one, which is the same position in the text (after End).
  bool atWrappedEnd_ = false;
  // Where Up and Down aim, kept across a run of them; -1 when not running.
  int goalX_ = -1;
  int firstVisible_ = 0;
};
