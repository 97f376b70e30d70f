#pragma once
// Every path text met during the run with its row id, so that neither
// direction of the path look-up asks the database twice. Entries are only
// ever appended: committed path rows never change, and the library drops the
// whole cache when a transaction rolls back rows it may hold. The two
// hash indexes point at the first matching entry, which is what a walk of the
// list in insertion order would find.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

struct PathCacheEntry {
  int id;
  std::u16string text;
  bool isVirtual;
  bool user;
};

class PathCache {
 public:
  PathCache() = default;
  // A copy's keys would still point into the original's entries; moving keeps
  // the entries where they are.
  PathCache(const PathCache&) = delete;
  PathCache& operator=(const PathCache&) = delete;
  PathCache(PathCache&&) = default;
  PathCache& operator=(PathCache&&) = default;

  // The id of the first entry with exactly this text (case significant) and
  // these flags; 0 when there is none.
  int FindId(const std::u16string& text, bool isVirtual, bool user) const;
  // The text of the first folder entry with this id; nullptr when there is
  // none. Entries of virtual paths never answer this look-up.
  const std::u16string* FindFolderText(int id) const;
  // Appends an entry unless the same text and flags already name this id.
  void Add(int id, const std::u16string& text, bool isVirtual, bool user);
  size_t Size() const { return entries_.size(); }

 private:
  // The text of a key points into its entry, which never moves: the deque
  // keeps its elements in place as it grows.
  struct Key {
    std::u16string_view text;
    int flags;
    bool operator==(const Key& other) const { return flags == other.flags && text == other.text; }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::u16string_view>()(key.text) * 4 + static_cast<size_t>(key.flags);
    }
  };
  static Key MakeKey(std::u16string_view text, bool isVirtual, bool user) {
    return Key{text, (isVirtual ? 2 : 0) | (user ? 1 : 0)};
  }

  std::deque<PathCacheEntry> entries_;
  std::unordered_map<Key, size_t, KeyHash> byText_;
  std::unordered_map<int, size_t> folderById_;
};
