#include "widgets/TextLayout.h"

#include "util/ShortenMiddle.h"
#include "util/Split.h"

// A shortened text keeps more of both ends as k grows, so the longest that
// fits is found by halving the range of k: a path of thousands of characters
// takes a few measures, where dropping a character at a time took one measure
// of nearly the whole text for every character dropped.
std::u16string FitToWidth(const TextMeasure& measure, const std::u16string& text, int maxWidth) {
  if (maxWidth == 0 || measure.Width(text) <= maxWidth) return text;
  int fitting = 0;
  int low = 3, high = static_cast<int>(text.size()) - 1;
  while (low <= high) {
    const int k = low + (high - low) / 2;
    if (measure.Width(ShortenMiddle(text, k)) <= maxWidth) {
      fitting = k;
      low = k + 1;
    } else {
      high = k - 1;
    }
  }
  return fitting == 0 ? text : ShortenMiddle(text, fitting);
}

std::vector<std::u16string> WrapWords(const TextMeasure& measure, const std::u16string& text, int maxWidth) {
  std::vector<std::u16string> lines;
  std::vector<std::u16string> words = Split(text, u' ');
  if (words.empty()) return lines;
  std::u16string line = words[0];
  for (size_t i = 1; i < words.size(); ++i) {
    std::u16string candidate = line + u' ' + words[i];
    if (measure.Width(candidate) >= maxWidth) {
      lines.push_back(line);
      line = words[i];
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int StackedHeight(const std::vector<int>& lineCounts, int lineHeight) {
  int height = 0;
  for (size_t i = 0; i < lineCounts.size(); ++i) {
    if (i > 0) height += lineHeight / 2;
    height += lineCounts[i] * lineHeight;
  }
  return height;
}
