#pragma once
// How a path the library stored is opened again. A folder is loaded; a
// virtual path whose name begins with a search label's prefix (compared
// exactly, on its first six characters) runs that search again with the rest
// of its name split into terms; any other virtual path is a user view.

#include <string>
#include <vector>

struct StoredPathRoute {
  enum Kind { Folder, Search, IndexSearch, UserView } kind = Folder;
  // For Search: the flags it runs with.
  bool tagsOnly = false;
  bool deep = false;
  // For Search and IndexSearch.
  std::vector<std::u16string> terms;
};

// "fast: " and "deep: " run the full search; "tags: " the index search of
// tags, unless the rest holds a ":" (a "tag:" or "path:" term, which the
// index does not know): then the tags-only search.
StoredPathRoute RouteOfStoredPath(const std::u16string& name, bool isVirtual);
