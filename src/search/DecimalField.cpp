/*
 * Reads a number the way scanf's "%d" does, from a UTF-16 word, gathering digits in a long long
 * and reporting overflow instead of wrapping.
 */
#include "search/DecimalField.h"

#include <climits>

DecimalRead ReadDecimal(const std::u16string& text, size_t& pos, int& value) {
  size_t at = pos;
  while (at < text.size() && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  size_t digits = at;
  long long number = 0;
  bool tooLarge = false;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
    number = number * 10 + (text[at] - u'0');
    // Clamping keeps the next multiply in range. INT_MAX + 1 is let through, so "-2147483648"
    // still reads as INT_MIN, while "2147483648" is TooLarge.
    if (number > static_cast<long long>(INT_MAX) + 1) tooLarge = true, number = INT_MAX;
  }
  if (at == digits) return DecimalRead::None;
  pos = at;
  if (negative) number = -number;
  if (tooLarge || number > INT_MAX || number < INT_MIN) return DecimalRead::TooLarge;
  value = static_cast<int>(number);
  return DecimalRead::Read;
}
