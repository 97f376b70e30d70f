/*
 * Tests the registry kept in a text file for each root. Each test stores one value under kKey in
 * the file's own syntax, reads it with the dword, 8-bit and UTF-16 readers, and checks the exact
 * file that each writer leaves behind. The fixture gives every test fresh XDG folders and creates
 * the program's folder under the config home before each test runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/RegistryStore.h"
#include "support/ScopedEnvironment.h"
#include "util/Registry.h"

namespace {

// The key every test reads and writes, with backslashes between its parts.
const char kKey[] = "Software\\Test";

// A user registry holding one value line under kKey.
class StoredValue {
 public:
  // Replaces the whole file, so each case starts from a registry that holds only this key and the
  // value V with the given data.
  explicit StoredValue(const std::string& line) {
    ReplaceFileAtomically(RegistryFilePath(HKEY_CURRENT_USER),
                          std::string("[") + kKey + "]\n\"V\"=" + line + "\n");
  }
};

// The result of each reader on the stored value: "fail" or what it read.
std::string ReadDword() {
  // The value starts at 12345, so a failed read that still wrote to it shows as "dirty" rather
  // than "fail".
  uint32_t value = 12345;
  if (!RegReadDword(kKey, "V", &value, HKEY_CURRENT_USER)) return value == 12345 ? "fail" : "dirty";
  return std::to_string(value);
}

std::string ReadNarrow(int capacity) {
  char buffer[64];
  // Filled with #, so any byte the reader does not write shows in the result.
  std::memset(buffer, '#', sizeof buffer);
  if (!RegReadString(kKey, "V", buffer, capacity, HKEY_CURRENT_USER)) return "fail";
  return buffer;  // up to the first zero
}

// Gets the same # filling; here capacity counts char16_t units.
std::u16string ReadWide(int capacity) {
  char16_t buffer[64];
  std::fill(buffer, buffer + 64, u'#');
  if (!RegReadStringW(kKey, "V", buffer, capacity, HKEY_CURRENT_USER)) return u"fail";
  return buffer;
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override { mkdir((xdg_.ConfigHome() + "/Lumisto").c_str(), 0777); }
  FreshXdgFolders xdg_;
};

}  // namespace

TEST_F(Registry, DwordsReadOnlyFromFourByteDwordValues) {
  struct Case {
    const char* line;
    const char* read;
  } cases[] = {
      {"dword:00000096", "150"},
      {"dword:ffffffff", "4294967295"},
      {"hex(4):96,00,00,00", "150"},
      {"hex(4):96,00", "fail"},
      {"hex(4):96,00,00,00,00", "fail"},
      {"hex(3):96,00,00,00", "fail"},
      {"\"150\"", "fail"},
  };
  // Only dword data, or hex(4) data of exactly four bytes, reads as a number; shorter or longer
  // hex(4), another hex type or a quoted string all fail.
  for (const Case& c : cases) {
    StoredValue stored(c.line);
    EXPECT_EQ(ReadDword(), c.read) << c.line;
  }
}

TEST_F(Registry, TextCountsUtf8BytesAndATerminatorThroughTheNarrowReader) {
  struct Case {
    const char* line;
    int capacity;
    const char* read;
  } cases[] = {
      {"\"abc\"", 5, "abc"},          // 3 bytes and the terminator fit in capacity - 1
      {"\"abc\"", 4, "fail"},
      {"\"\"", 2, ""},
      {"\"\"", 1, "fail"},
      {"\"\xC3\x84\xE2\x82\xAC\"", 7, "\xC3\x84\xE2\x82\xAC"},  // 5 bytes of UTF-8
      {"\"\xC3\x84\xE2\x82\xAC\"", 6, "fail"},
      {"hex(1):61,62", 3, "ab"},      // exact bytes: a zero is put after them
      {"hex(1):61,62", 2, "fail"},
      {"hex(1):61,00,62,00", 9, "a"},
      {"hex(2):61,00", 9, "fail"},    // REG_EXPAND_SZ is not REG_SZ
      {"dword:00000001", 9, "fail"},
      {"\"abc\"", 0, "fail"},
  };
  // The data must fit in capacity minus one byte. Quoted text counts its UTF-8 bytes and
  // terminator, so "abc" is 4 and needs 5. hex(1) counts only its bytes, so 61,62 needs 3, and a
  // zero is put after them. Data with a zero of its own reads only up to it.
  for (const Case& c : cases) {
    StoredValue stored(c.line);
    EXPECT_EQ(ReadNarrow(c.capacity), c.read) << c.line << " capacity " << c.capacity;
  }
}

TEST_F(Registry, TextCountsUtf16UnitsThroughTheWideReader) {
  struct Case {
    const char* line;
    int capacity;
    std::u16string read;
  } cases[] = {
      {"\"abc\"", 4, u"abc"},         // 6 bytes fit in 2 * 4 - 2
      {"\"abc\"", 3, u"fail"},
      {"\"\"", 1, u""},
      {"\"\xF0\x9D\x84\x9E\xC3\x84\"", 4, u"\U0001D11E\u00C4"},  // 3 units
      {"\"\xF0\x9D\x84\x9E\xC3\x84\"", 3, u"fail"},
      // Written by an editor with a terminating zero, and by the program without.
      {"hex(1):2f,00,61,00,00,00", 4, u"/a"},
      {"hex(1):2f,00,61,00", 3, u"/a"},
      {"hex(1):2f,00,61", 9, u"/"},   // an odd last byte makes no character
      {"hex(2):2f,00", 9, u"fail"},
      {"dword:00000001", 9, u"fail"},
  };
  // Quoted text, turned into UTF-16, must fit in 2 * capacity - 2 bytes with no terminator
  // counted, so "abc" at 6 bytes fails at capacity 3, which allows only 4. hex(1) bytes are read
  // as little-endian units.
  for (const Case& c : cases) {
    StoredValue stored(c.line);
    EXPECT_EQ(ReadWide(c.capacity), c.read) << c.line << " capacity " << c.capacity;
  }
}

TEST_F(Registry, MissingKeysAndValuesFailAndLeaveTheOutValue) {
  // With no registry file at all, the read fails.
  EXPECT_EQ(ReadDword(), "fail");
  StoredValue stored("dword:00000001");
  uint32_t value = 7;
  EXPECT_FALSE(RegReadDword(kKey, "Other", &value, HKEY_CURRENT_USER));
  EXPECT_FALSE(RegReadDword("Software\\Missing", "V", &value, HKEY_CURRENT_USER));
  // A value under the user root is not seen under the machine root, and none of these failed reads
  // changes value.
  EXPECT_FALSE(RegReadDword(kKey, "V", &value, HKEY_LOCAL_MACHINE));
  EXPECT_EQ(value, 7u);
  // Key and value names match in any letter case.
  EXPECT_TRUE(RegReadDword("SOFTWARE\\test", "v", &value, HKEY_CURRENT_USER));
  EXPECT_EQ(value, 1u);
}

TEST_F(Registry, WritersStoreReadableTextOrExactBytes) {
  struct Case {
    std::function<bool()> write;
    const char* line;
  } cases[] = {
      {[] { return RegWriteDword(kKey, "V", 0xFFFFFFFE, HKEY_CURRENT_USER); }, "dword:fffffffe"},
      {[] { return RegWriteString(kKey, "V", "0.033300", HKEY_CURRENT_USER); }, "\"0.033300\""},
      {[] { return RegWriteString(kKey, "V", "a\"b\\", HKEY_CURRENT_USER); }, "\"a\\\"b\\\\\""},
      // A line break, or bytes that are not UTF-8: the 8-bit reader's bytes,
      // terminator included.
      {[] { return RegWriteString(kKey, "V", "a\nb", HKEY_CURRENT_USER); }, "hex(1):61,0a,62,00"},
      {[] { return RegWriteString(kKey, "V", "caf\xE9", HKEY_CURRENT_USER); }, "hex(1):63,61,66,e9,00"},
      {[] { return RegWriteStringW(kKey, "V", u"\u00C4/x", HKEY_CURRENT_USER); }, "\"\xC3\x84/x\""},
      // A lone surrogate: the wide reader's bytes, no terminator.
      {[] { return RegWriteStringW(kKey, "V", std::u16string(u"a") + char16_t(0xD800), HKEY_CURRENT_USER); },
       "hex(1):61,00,00,d8"},
      {[] { return RegWriteStringW(kKey, "V", u"tab\there", HKEY_CURRENT_USER); },
       "hex(1):74,00,61,00,62,00,09,00,68,00,65,00,72,00,65,00"},
  };
  // Each writer leaves a fixed header line and the single value. Readable text is quoted, with
  // quotes and backslashes escaped; anything else becomes hex(1) bytes in the form the matching
  // reader takes.
  for (const Case& c : cases) {
    ASSERT_TRUE(c.write()) << c.line;
    EXPECT_EQ(ReadFileBytes(RegistryFilePath(HKEY_CURRENT_USER)),
              std::string("Lumisto registry 1\n[") + kKey + "]\n\"V\"=" + c.line + "\n");
  }
}

TEST_F(Registry, WhatIsWrittenReadsBackThroughTheReaderOfTheSameWidth) {
  const std::u16string wide[] = {u"", u"/home/\u00E9l\u00E8ve/lumisto.db", u"24,0,\"verdana.ttf\"",
                                 u"line\r\nbreak", std::u16string(u"x") + char16_t(0xDC00)};
  for (const std::u16string& text : wide) {
    ASSERT_TRUE(RegWriteStringW(kKey, "V", text, HKEY_CURRENT_USER));
    // The wide pair keeps an empty string, non-ASCII text, quotes and commas, a CR LF pair and a
    // lone low surrogate.
    EXPECT_EQ(ReadWide(64), text);
  }
  const std::string narrow[] = {"", "0.150000", "a\tb", "\xFF\xFE"};
  for (const std::string& text : narrow) {
    ASSERT_TRUE(RegWriteString(kKey, "V", text, HKEY_CURRENT_USER));
    // The 8-bit pair keeps a tab and bytes that are not UTF-8.
    EXPECT_EQ(ReadNarrow(64), text);
  }
  ASSERT_TRUE(RegWriteDword(kKey, "V", 0x80000000u, HKEY_CURRENT_USER));
  // 0x80000000 reads back as the unsigned 2147483648, not as a negative number.
  EXPECT_EQ(ReadDword(), "2147483648");
}

TEST_F(Registry, WritesGoToTheRootAskedFor) {
  ASSERT_TRUE(RegWriteStringW("SOFTWARE\\Classes\\x", "", u"open", HKEY_LOCAL_MACHINE));
  char16_t buffer[16];
  // A value written under the machine root is missing from the user root, and it is found in the
  // machine root with the key in another letter case.
  EXPECT_FALSE(RegReadStringW("SOFTWARE\\Classes\\x", "", buffer, 16, HKEY_CURRENT_USER));
  ASSERT_TRUE(RegReadStringW("software\\classes\\X", "", buffer, 16, HKEY_LOCAL_MACHINE));
  EXPECT_EQ(std::u16string(buffer), u"open");
}
