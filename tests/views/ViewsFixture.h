#pragma once
// The main screen in a real window (needs an X display) over a fresh
// library, with picture folders made on the fly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "shell/Browser.h"
#include "support/TestFolder.h"

class Image;

class ViewsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new main screen over this test's own library; the one before is
  // destroyed first (its views saved).
  Browser& Start();
  void Stop() { browser_.reset(); }

  // A JPEG of the given size (its pixels depend on the size only).
  std::string Jpeg(const std::string& name, int width, int height = 30) const;
  void Png(const std::string& name) const;
  std::u16string Wide(const std::string& name) const { return folder_.WideFile(name); }
  std::u16string Folder() const;
  // The picture of the current view with this file name.
  Image* Shown(const std::string& name) const;
  std::vector<std::string> ShownNames() const;

  int Count(const char* sql) { return TheDB.QueryInt(sql); }

  TestFolder folder_;
  TestFolder library_;
  std::unique_ptr<Browser> browser_;
  std::vector<int> savedSettings_;
};
