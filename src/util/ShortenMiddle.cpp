#include "util/ShortenMiddle.h"

std::u16string ShortenMiddle(const std::u16string& text, int k) {
  if (k < 3 || static_cast<long long>(text.size()) <= k - 3) return text;
  const int half = k / 2;
  const size_t head = half > 2 ? static_cast<size_t>(half - 2) : 0;
  const size_t tail = static_cast<size_t>(half - 1);
  return text.substr(0, head) + u"..." + text.substr(text.size() - tail);
}
