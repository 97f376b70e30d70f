#pragma once
// The program's own library (TheDB, which DBFile::GetId asks) opened on a
// fresh file, with picture files written into the test's folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeClock.h"
#include "LibraryFixture.h"
#include "database/DBFile.h"
#include "database/DBInterface.h"
#include "support/TestFolder.h"

class IdentityTest : public ::testing::Test {
 protected:
  static constexpr int kTime = 1200000000;

  // Word indexing and keyword import start switched off; tests that are
  // about them switch them on.
  IdentityTest();
  ~IdentityTest() override;

  // Writes the bytes at the relative path (folders made), last written at time.
  std::u16string Picture(const std::string& relative, const std::string& bytes, int time = kTime);
  // The record a folder (or, with a view name, a view) would make of the file.
  static std::unique_ptr<DBFile> Record(const std::u16string& path, int modified,
                                        const std::u16string& view = u"", bool user = true);
  static void SetTime(const std::u16string& path, int time);

  int Rows(const char* table);
  int Folder(const std::u16string& path);  // the path id of the file's folder
  static void SetAutoExtractWords(int value);

  TestFolder folder;
  BoxCapture boxes;
  FakeClock clock;
  DBInterface& db = TheDB;

 private:
  int savedAutoExtract_;
};
