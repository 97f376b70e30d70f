#pragma once
// Pictures built against the program's own library (TheDB) opened on a fresh
// file, with SyncIPTC on, picture files written into the test's folder and
// every message box logged.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/DBInterface.h"
#include "images/Image.h"
#include "support/MessageBoxLog.h"
#include "support/TestFolder.h"

class ImageLibraryTest : public ::testing::Test {
 protected:
  ImageLibraryTest();
  ~ImageLibraryTest() override;

  // A small JPEG or PNG of the test pattern in the test's folder; JPEGs of
  // different widths have different bytes.
  std::u16string Jpeg(const std::string& name, int width = 40) const;
  std::u16string Png(const std::string& name) const;
  // The picture as a folder (or, given a view name, a user view) shows it,
  // with the file's last-write time as it is now.
  static std::unique_ptr<Image> Show(const std::u16string& path, const std::u16string& view = u"");

  int Rows(const char* table);
  int FolderId() { return db.GetPathId(Folder(), kNotVirtual, kNotUserView); }
  std::u16string Folder() const;

  TestFolder folder;
  MessageBoxLog boxes;
  DBInterface& db = TheDB;

 private:
  int savedSync_;
  int savedAutoExtract_;
};
