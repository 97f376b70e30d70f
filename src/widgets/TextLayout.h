#pragma once
// How strings are cut to fit a width: the pure part of the text widgets, with
// the measure passed in.

#include <string>
#include <vector>

#include "widgets/TextMeasure.h"

// text as drawn within maxWidth pixels (0: no limit): the whole text when it
// fits (a width equal to the limit fits), otherwise the longest shortening in
// the middle with "..." (ShortenMiddle) that fits. When not even "..." fits,
// the whole text is given back.
std::u16string FitToWidth(const TextMeasure& measure, const std::u16string& text, int maxWidth);

// The words of text (runs of blanks separate them) laid greedily into lines:
// a word joins the line when the line with a blank and the word stays
// narrower than maxWidth. A word wider than maxWidth stands whole on a line
// of its own. No words, no lines.
std::vector<std::u16string> WrapWords(const TextMeasure& measure, const std::u16string& text, int maxWidth);

// Height of paragraphs of the given line counts stacked with half a line
// (rounded down) between them.
int StackedHeight(const std::vector<int>& lineCounts, int lineHeight);
