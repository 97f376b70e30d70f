#pragma once
// The rows of the file list (the left-hand side list) as plain data: the
// "Directories" section of a folder view, then the view's pictures group by
// group, each group under a header naming what its pictures share for the
// sort key. AddFileListRow turns them into the list widget's rows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Image;
class ListView;

enum class FileListRowKind {
  Header,     // a separator; without text a blank one
  Directory,  // a sub-folder to enter
  File,       // a picture of the view
};

struct FileListRow {
  FileListRowKind kind = FileListRowKind::Header;
  std::u16string text;  // the header's title or the folder's name; empty for a file row
  int id = 0;           // a file row's picture, which names it: its index in the view
};
using FileListRows = std::vector<FileListRow>;

// The names a folder's "Directories" section lists: "." and "..", then every
// sub-folder in the order the system lists them; none when the folder cannot
// be listed.
std::vector<std::u16string> SubFolderNames(const std::u16string& folder);
// The titled separator "Directories" and a row for each name.
FileListRows DirectoryRows(const std::vector<std::u16string>& names);

// What a group's header says, from its first picture: the folder for the
// path key (3), the size for resolution (5), the time relative to now for
// time (6), the shown tags or "None" for tags (7); nothing for the others.
std::u16string GroupHeader(Image& first, int sortKey, int64_t now);

// Hands add the rows of the pictures that are not folder items, by
// increasing group id (groups below 0 are not listed) and within a group in
// view order. Every group gets its header, the first only when headerFirst is
// set (a section stands above it) or the key names its groups (path, time,
// tags).
using FileListRowSink = std::function<void(const FileListRow&)>;
void GroupRows(const std::vector<Image*>& images, int sortKey, bool headerFirst, int64_t now,
               const FileListRowSink& add);

// Appends a row, or rows, to the list; file row ids index images.
void AddFileListRow(ListView& list, const FileListRow& row, const std::vector<Image*>& images);
void AddFileListRows(ListView& list, const FileListRows& rows, const std::vector<Image*>& images);
