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

// A proximity clustering numbers its groups by their first picture's index,
// so the ids run up to the view's size: the pictures are put in group order
// once instead of walking the view for every id. Sorting (group, index) pairs
// keeps view order within a group and reads no picture; a view whose groups
// already follow its order, as after a sort, is not sorted at all.
FileListRows GroupRows(const std::vector<Image*>& images, int sortKey, bool headerFirst, int64_t now) {
  std::vector<std::pair<int, int>> listed;
  listed.reserve(images.size());
  for (size_t k = 0; k < images.size(); ++k)
    if (!images[k]->isFolder && images[k]->group >= 0) listed.emplace_back(images[k]->group, static_cast<int>(k));
  if (!std::is_sorted(listed.begin(), listed.end())) std::sort(listed.begin(), listed.end());
  size_t groups = listed.empty() ? 0 : 1;
  for (size_t i = 1; i < listed.size(); ++i) groups += listed[i].first != listed[i - 1].first;
  FileListRows rows;
  rows.reserve(listed.size() + groups);
  bool header = headerFirst || sortKey == SortByPath || sortKey == SortByTime || sortKey == SortByTags;
  for (size_t i = 0; i < listed.size(); ++i) {
    if (i > 0 && listed[i].first != listed[i - 1].first) header = true;
    if (header) rows.push_back({FileListRowKind::Header, GroupHeader(*images[listed[i].second], sortKey, now), 0});
    header = false;
    rows.push_back({FileListRowKind::File, std::u16string(), listed[i].second});
  }
  return rows;
}

void AddFileListRows(ListView& list, const FileListRows& rows, const std::vector<Image*>& images) {
  for (const FileListRow& row : rows) {
    switch (row.kind) {
      case FileListRowKind::Header: list.AddSeparator(row.text); break;
      case FileListRowKind::Directory: list.AddDirRow(row.text); break;
      case FileListRowKind::File: list.AddFileRow(row.id, images[row.id]); break;
    }
  }
}
