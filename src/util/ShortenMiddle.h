#pragma once
// Fitting a long name into a narrow place while keeping both its ends.

#include <string>

// text with "..." in its middle, k UTF-16 units long for an even k and k - 1
// for an odd one from 5 on ("..." alone for k = 3), one less at an end that
// would otherwise part a surrogate pair; unchanged when k < 3 or the text is
// at most k - 3 long. A text only slightly longer than k - 3 still gets its
// "...", so callers that need a fit lower k until it fits.
std::u16string ShortenMiddle(const std::u16string& text, int k);
