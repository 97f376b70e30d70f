#pragma once
// The four IPTC texts Lumisto reads and writes in a JPEG file: caption
// (dataset 2:120), headline (2:105), copyright notice (2:116) and keywords
// (2:25, one dataset each).

#include <string>
#include <vector>

struct IPTCInfo {
  std::u16string caption;
  std::u16string headline;
  std::u16string copyrightNotice;
  std::vector<std::u16string> keywords;  // in the order they were added

  // Appends the keyword unless one equal to it, ignoring ASCII case, is there.
  void AddKeyword(const std::u16string& keyword);
};
