#include "views/FileListRows.h"

#include <algorithm>

#include "canvas/SortKeys.h"
#include "images/Image.h"
#include "platform/WideText.h"
#include "util/FileQueries.h"
#include "util/FormatRelativeTime.h"
#include "views/FolderEntries.h"
#include "widgets/ListView.h"

std::vector<std::u16string> SubFolderNames(const std::u16string& folder) {
  if (!IsDirectory(folder)) return {};
  // The system's listing leaves out the two entries every folder has.
  std::vector<std::u16string> names = {u".", u".."};
  for (const FolderEntry& entry : ListFolderEntries(folder, u"*"))
    if (entry.isDirectory) names.push_back(entry.name);
  return names;
}

FileListRows DirectoryRows(const std::vector<std::u16string>& names) {
  FileListRows rows = {{FileListRowKind::Header, u"Directories", 0}};
  for (const std::u16string& name : names) rows.push_back({FileListRowKind::Directory, name, 0});
  return rows;
}

std::u16string GroupHeader(Image& first, int sortKey, int64_t now) {
  switch (sortKey) {
    case SortByPath: return first.FolderText();
    case SortByResolution: return WideNumber(first.originalWidth) + u"x" + WideNumber(first.originalHeight);
    case SortByTime: return FormatRelativeTime(first.modified, now);
    case SortByTags: {
      std::u16string names;
      for (const std::u16string& name : first.GetTags(true)) names += (names.empty() ? u"" : u", ") + name;
      return names.empty() ? u"None" : names;
    }
    default: return u"";
  }
}

// The rows go to the list as they are made: a view of a hundred thousand
// pictures is listed without a copy of its rows. After a sort or a proximity
// clustering (whose ids are the index of each cluster's first picture) the
// groups already follow the view's order; otherwise the listed pictures are
// put in group order once, as (group, index) pairs, which keeps view order
// within a group, instead of walking the view for every id.
void GroupRows(const std::vector<Image*>& images, int sortKey, bool headerFirst, int64_t now,
               const FileListRowSink& add) {
  auto listed = [&images](size_t k) { return !images[k]->isFolder && images[k]->group >= 0; };
  bool inViewOrder = true;
  for (size_t k = 0, last = 0; k < images.size() && inViewOrder; ++k) {
    if (!listed(k)) continue;
    inViewOrder = static_cast<size_t>(images[k]->group) >= last;
    last = static_cast<size_t>(images[k]->group);
  }
  std::vector<std::pair<int, int>> order;
  if (!inViewOrder) {
    for (size_t k = 0; k < images.size(); ++k)
      if (listed(k)) order.emplace_back(images[k]->group, static_cast<int>(k));
    std::sort(order.begin(), order.end());
  }
  bool header = headerFirst || sortKey == SortByPath || sortKey == SortByTime || sortKey == SortByTags;
  int previous = -1;
  auto row = [&](int k) {
    Image& image = *images[k];
    if (previous != -1 && image.group != previous) header = true;
    if (header) add({FileListRowKind::Header, GroupHeader(image, sortKey, now), 0});
    header = false;
    previous = image.group;
    add({FileListRowKind::File, std::u16string(), k});
  };
  if (inViewOrder) {
    for (size_t k = 0; k < images.size(); ++k)
      if (listed(k)) row(static_cast<int>(k));
  } else {
    for (const auto& [group, k] : order) row(k);
  }
}

void AddFileListRow(ListView& list, const FileListRow& row, const std::vector<Image*>& images) {
  switch (row.kind) {
    case FileListRowKind::Header: list.AddSeparator(row.text); break;
    case FileListRowKind::Directory: list.AddDirRow(row.text); break;
    case FileListRowKind::File: list.AddFileRow(row.id, images[row.id]); break;
  }
}

void AddFileListRows(ListView& list, const FileListRows& rows, const std::vector<Image*>& images) {
  for (const FileListRow& row : rows) AddFileListRow(list, row, images);
}
