#include "util/EditDistance.h"

#include <algorithm>
#include <vector>

#include "platform/WideText.h"

int EditDistance(const std::u16string& a, const std::u16string& b, int limit) {
  size_t m = a.size(), n = b.size();
  if (limit >= 0) {
    m = std::min(m, static_cast<size_t>(limit));
    n = std::min(n, static_cast<size_t>(limit));
  }
  if (m == 0 || n == 0) return -1;
  // One row of the (m + 1) x (n + 1) table at a time: row i holds the
  // distances from a's first i characters to each prefix of b.
  std::vector<int> row(n + 1);
  for (size_t j = 0; j <= n; ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= m; ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    const char16_t ca = AsciiToLower(a[i - 1]);
    for (size_t j = 1; j <= n; ++j) {
      const int substitution = diagonal + (ca == AsciiToLower(b[j - 1]) ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({substitution, row[j - 1] + 1, row[j] + 1});
    }
  }
  return row[n];
}
