#include <algorithm>
#include <unordered_map>

#include "images/Image.h"
#include "shell/Browser.h"

namespace {

bool HasName(const std::vector<std::u16string>& names, const std::u16string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// An untagged picture agrees with every name: it never makes a tag distinct.
bool Browser::AllImagesHaveTag(const std::u16string& name) {
  for (Image* image : images) {
    const std::vector<std::u16string>& names = image->ReadTags();
    if (!names.empty() && !HasName(names, name)) return false;
  }
  return true;
}

// AllImagesHaveTag for every name of every picture, answered from a count
// of the pictures that carry each name, so a large view costs one pass.
// From 500 pictures on, a mark once set stays.
void Browser::UpdateTagMarkers() {
  const size_t n = images.size();
  // Each picture's own cached list; setting a marker leaves the lists alone.
  std::vector<const std::vector<std::u16string>*> names(n);
  std::unordered_map<std::u16string, size_t> carriers;
  size_t untagged = 0;
  for (size_t i = 0; i < n; ++i) {
    names[i] = &images[i]->ReadTags();
    const std::vector<std::u16string>& own = *names[i];
    if (own.empty()) ++untagged;
    // A name listed twice on one picture counts once.
    for (auto k = own.begin(); k != own.end(); ++k)
      if (std::find(own.begin(), k, *k) == k) ++carriers[*k];
  }
  for (size_t i = 0; i < n; ++i) {
    Image* image = images[i];
    if (n > 499 && image->GetFlag(DistinctFlag)) continue;
    image->SetFlag(DistinctFlag, false);
    for (const std::u16string& name : *names[i]) {
      if (carriers[name] + untagged != n) {
        image->SetFlag(DistinctFlag, true);
        break;
      }
    }
  }
}

// Nothing is deselected and no frame requested: the caller does both.
void Browser::SelectImagesWithTag(const std::u16string& name) {
  if (name.empty()) return;
  for (Image* image : images)
    if (!image->selected && HasName(image->ReadTags(), name)) image->selected = true;
}
