#pragma once
// A library opened on a fresh file of the test's own, and the warning boxes
// shown while the test runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "platform/MessageBox.h"
#include "support/StatementCounter.h"
#include "support/TestFolder.h"

// Records every box instead of showing it.
class BoxCapture {
 public:
  BoxCapture();
  ~BoxCapture();
  BoxCapture(const BoxCapture&) = delete;
  BoxCapture& operator=(const BoxCapture&) = delete;

  // The texts of the boxes shown so far, in order.
  const std::vector<std::string>& Texts() const;

 private:
  MessageBoxPresenter previous_;
};

// The indexed words of a file, in the word column's own (case-blind) order.
std::vector<std::u16string> WordsOfFile(DBInterface& db, int file);

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() { db.OpenFile(folder.WideFile("library.db")); }

  TestFolder folder;
  BoxCapture boxes;
  DBInterface db;
};
