/*
 * Keeps a head and a tail of the text around "...", stepping either cut back one unit when it
 * would split a surrogate pair.
 */
#include "util/ShortenMiddle.h"

#include "platform/TextCodec.h"

namespace {

// Whether a cut before text[i] would part a surrogate pair.
bool InsidePair(const std::u16string& text, size_t i) {
  return i > 0 && i < text.size() && IsHighSurrogate(text[i - 1]) && IsLowSurrogate(text[i]);
}

}  // namespace

std::u16string ShortenMiddle(const std::u16string& text, int k) {
  if (k < 3 || static_cast<long long>(text.size()) <= k - 3) return text;
  const int half = k / 2;
  // For k = 10: head 3, tail 4, so 3 + 3 + 4 = 10 units; k = 9 gives 2 + 3 + 3 = 8.
  size_t head = half > 2 ? static_cast<size_t>(half - 2) : 0;
  size_t tail = static_cast<size_t>(half - 1);
  if (InsidePair(text, head)) --head;
  if (InsidePair(text, text.size() - tail)) --tail;
  return text.substr(0, head) + u"..." + text.substr(text.size() - tail);
}
