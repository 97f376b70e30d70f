#pragma once
// What the end-to-end tests check of a picture tagged through the program:
// the keyword in the file and the tag in the library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/DBInterface.h"
#include "database/FileDigest.h"
#include "support/IptcFixtures.h"
#include "util/TextConversion.h"

// The file's only keyword is the tag, and its content, found in the library
// by its digest, carries that tag alone.
inline void ExpectTagAlone(DBInterface& library, const std::string& file, const std::string& tag) {
  EXPECT_EQ(ExifToolValue(file, "Keywords"), tag);
  std::string digest;
  ASSERT_TRUE(ComputeFileMD5(file, &digest));
  const int id = library.QueryInt("select id from file where hash='%q'", digest);
  ASSERT_NE(id, 0) << "the library does not know the file's content";
  EXPECT_EQ(library.GetFileTags(id), std::vector<std::u16string>{Utf8ToUtf16(tag)});
}
