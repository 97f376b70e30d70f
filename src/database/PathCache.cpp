/*
 * Answers look-ups through two hash maps of indexes into an append-only deque: one by text and
 * flags, one by id for folder entries.
 */
#include "database/PathCache.h"

int PathCache::FindId(const std::u16string& text, bool isVirtual, bool user) const {
  auto it = byText_.find(MakeKey(text, isVirtual, user));
  return it == byText_.end() ? 0 : entries_[it->second].id;
}

const std::u16string* PathCache::FindFolderText(int id) const {
  auto it = folderById_.find(id);
  return it == folderById_.end() ? nullptr : &entries_[it->second].text;
}

void PathCache::Add(int id, const std::u16string& text, bool isVirtual, bool user) {
  auto found = byText_.find(MakeKey(text, isVirtual, user));
  // Another id under a known key still appends, but emplace keeps byText_ pointing at the first
  // entry.
  if (found != byText_.end() && entries_[found->second].id == id) return;
  size_t index = entries_.size();
  entries_.push_back(PathCacheEntry{id, text, isVirtual, user});
  // The key views the stored copy, not the caller's string.
  byText_.emplace(MakeKey(entries_.back().text, isVirtual, user), index);
  if (!isVirtual) folderById_.emplace(id, index);
}
