#include "widgets/TextLayout.h"

#include "util/ShortenMiddle.h"
#include "util/Split.h"

std::u16string FitToWidth(const TextMeasure& measure, const std::u16string& text, int maxWidth) {
  if (maxWidth == 0) return text;
  std::u16string shown = text;
  int n = static_cast<int>(text.size());
  while (measure.Width(shown) > maxWidth && n > 0) {
    --n;
    shown = ShortenMiddle(text, n);
  }
  return shown;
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
