#include "canvas/SortKeys.h"

#include <algorithm>

#include "platform/WideText.h"

const int SortToleranceTable[SortKeyCount][ToleranceLevelCount + 1] = {
    {0, 0, 0, 0, 0},              // proximity
    {1, 2, 3, 5, 0},              // name: edits, and digit groups masked
    {1, 2, 3, 4, 0},              // colour: signature distance
    {0, 0, 0, 0, 0},              // path
    {1, 2, 3, 4, 0},              // views
    {0, 0, 0, 0, 0},              // resolution
    {120, 900, 3600, 43200, 0},   // time: seconds between neighbours
    {-1, 1, 2, 4, 0},             // tags: -1 any difference, else missing names
    {0, 0, 0, 0, 0},              // original order
    {0, 0, 0, 0, 0},              // relation
};

int NextToleranceLevel(int key, int lastKey, int level) {
  if (key != lastKey) return 0;
  const int next = level + 1;
  return SortToleranceTable[key][next] == 0 ? 0 : next;
}

std::u16string SortStatusText(int key, int level) {
  static const char16_t* const texts[SortKeyCount] = {
      u"",
      u"Sorting by name",
      u"Sorting by color",
      u"Sorting by path",
      u"Sorting by views",
      u"Sorting by resolution",
      u"Sorting by time",
      u"Sorting by tags",
      u"Sorting by original order",
      u"Sorting by relation",
  };
  static const char16_t* const suffixes[ToleranceLevelCount] = {
      u" (strict)", u" (less strict)", u" (tolerant)", u" (very tolerant)"};
  std::u16string text = texts[key];
  if (key == SortByName || key == SortByColor || key == SortByPath || key == SortByTime || key == SortByTags)
    text += suffixes[level];
  return text;
}

std::u16string MaskDigits(const std::u16string& name, int limit) {
  const size_t dot = name.rfind(u'.');
  const size_t end = dot == std::u16string::npos ? name.size() : dot;
  // Built back to front, from the end of the name, then turned round.
  std::u16string mask;
  int groups = 0, digits = 0;
  bool open = false;
  for (size_t i = end; i-- > 0;) {
    const char16_t c = name[i];
    if (c >= u'0' && c <= u'9' && (limit == -1 || groups < limit)) {
      if (!open) mask += u'#';
      open = true;
      // Each group holds one digit more than the one after it.
      if (++digits == groups + 2) {
        ++groups;
        digits = 0;
        open = false;
      }
    } else {
      mask += AsciiToLower(c);
      digits = 0;
      if (open) {
        ++groups;
        open = false;
      }
    }
  }
  std::reverse(mask.begin(), mask.end());
  return mask;
}
