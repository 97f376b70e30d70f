#pragma once
// A library of a few picture files for the search tests, built on disk and
// through the library's own operations, and the boxes shown meanwhile.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "support/MessageBoxLog.h"
#include "support/TestFolder.h"

// 2010-12-15 12:00:00 UTC, a Wednesday.
constexpr int kSearchNow = 1292414400;

// A library opened on a fresh file with the clock fixed at kSearchNow.
class SearchLibraryTest : public ::testing::Test {
 protected:
  SearchLibraryTest();

  bool TransactionOpen();
  // The file names (not folders) of full paths, sorted.
  static std::set<std::string> Names(const std::vector<std::u16string>& paths);

  TestFolder folder;
  MessageBoxLog boxes;
  DBInterface db;
};

// The pictures of the search tests:
//   pics/2010/cat_2010.jpg   word "cat", a large picture
//   pics/a/wildcat.jpg       tag "wildcat", grey
//   pics/a/tabby.jpg         tag "cat", viewed twice
//   pics/a/kitten.jpg        tagged "kitty", a synonym of "cat"
//   pics/a/orange_cat.jpg    words "orange" and "cat"
//   pics/b/dog.jpg           tag "dog", viewed once
//   pics/b/it's.jpg          no word of three letters
//   pics/b/plain.jpg         tag ".favorite", small
//   pics/b/beach.jpg         IPTC caption "sunset over beach"
class SearchFixtureTest : public SearchLibraryTest {
 protected:
  SearchFixtureTest();

  // Adds a file of distinct bytes, written at the given time, to its folder.
  int AddPicture(const std::string& relative, int modified);
  std::set<std::string> Fast(const std::u16string& text);
  std::set<std::string> Deep(const std::u16string& text);
  std::set<std::string> TagsOnly(const std::u16string& text);

  std::string root;
  int picture = 0;
};

std::vector<std::u16string> SearchTerms(const std::u16string& text);
