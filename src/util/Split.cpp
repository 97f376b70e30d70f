/*
 * Splits text into non-empty pieces, by repeated find when there is no quote character and
 * otherwise by a one-pass walk in which a quote opens a stretch that keeps separators; TrimBlanks
 * cuts spaces at both ends.
 */
#include "util/Split.h"

namespace {

std::vector<std::u16string> SplitPlain(const std::u16string& text, char16_t separator) {
  std::vector<std::u16string> pieces;
  size_t start = 0;
  // Running to start == size lets the last piece after a separator be found; end > start drops
  // empty pieces, so "a,,b," gives "a" and "b".
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::u16string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::u16string> SplitQuoted(const std::u16string& text, char16_t separator, char16_t quote,
                                        char16_t mark) {
  // Between and InPiece are handled alike; only InQuotes changes what a unit does.
  enum class State { Between, InPiece, InQuotes };
  std::vector<std::u16string> pieces;
  std::u16string piece;
  State state = State::Between;
  for (char16_t c : text) {
    if (state == State::InQuotes) {
      if (c == quote) {
        state = State::InPiece;
      } else {
        piece += c;
      }
    } else if (c == quote) {
      // With u' ', u'"', u'@', the text x "a b" gives "x" and "@a b".
      if (mark) piece += mark;
      state = State::InQuotes;
    } else if (c == separator) {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
      state = State::Between;
    } else {
      piece += c;
      state = State::InPiece;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

std::vector<std::u16string> Split(const std::u16string& text, char16_t separator, char16_t quote,
                                  char16_t mark) {
  if (quote == 0) return SplitPlain(text, separator);
  return SplitQuoted(text, separator, quote, mark);
}

std::u16string TrimBlanks(const std::u16string& text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return std::u16string();
  // first was found, so find_last_not_of finds a unit too.
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}
