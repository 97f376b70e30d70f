/*
 * Tests the text codec: UTF-8 validation and decoding, which must refuse ill-formed bytes at the
 * offset where they start; encoding and decoding round trips at the edges of each UTF-8 length;
 * and UTF-16 decoding, where surrogate pairs become one code point and lone surrogates pass
 * through unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/TextCodec.h"
#include "support/IllFormedUtf8.h"

TEST(TextCodec, IllFormedUtf8IsRefusedWhereItStarts) {
  for (const IllFormedUtf8& c : IllFormedUtf8Cases()) {
    // The two bytes "ok" put each bad sequence at offset 2, where both checks expect the failure.
    const std::string text = "ok" + c.bytes + "tail";
    EXPECT_FALSE(IsWellFormedUtf8(text)) << c.what;
    size_t i = 2;
    char32_t decoded = 0;
    EXPECT_FALSE(NextUtf8CodePoint(text, i, &decoded)) << c.what;
    // A refused decode leaves the index where it started.
    EXPECT_EQ(i, 2u) << c.what;
  }
}

// The first and last code point of every length, and those beside the surrogates.
TEST(TextCodec, EdgesOfEveryUtf8LengthRoundTrip) {
  struct Case {
    char32_t code;
    std::string bytes;
  } cases[] = {
      {0x0, std::string(1, '\0')},  {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},          {0x800, "\xE0\xA0\x80"}, {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},     {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  // Each code must encode to exactly its bytes, pass validation, and decode back while using up
  // every byte; 0xD7FF and 0xE000 sit just outside the surrogate range.
  for (const Case& c : cases) {
    std::string encoded;
    AppendUtf8(encoded, c.code);
    EXPECT_EQ(encoded, c.bytes) << std::hex << c.code;
    EXPECT_TRUE(IsWellFormedUtf8(c.bytes)) << std::hex << c.code;
    size_t i = 0;
    char32_t decoded = 0;
    ASSERT_TRUE(NextUtf8CodePoint(c.bytes, i, &decoded)) << std::hex << c.code;
    EXPECT_EQ(decoded, c.code);
    EXPECT_EQ(i, c.bytes.size());
  }
}

TEST(TextCodec, Utf16PairsMakeOneCodePointAndLoneSurrogatesStandForThemselves) {
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<char32_t> codes;
  } cases[] = {
      {"pair", u"\xD834\xDD1E", {0x1D11E}},
      {"first and last pair", u"\xD800\xDC00\xDBFF\xDFFF", {0x10000, 0x10FFFF}},
      {"high surrogate at the end", u"a\xD834", {u'a', 0xD834}},
      {"high surrogate before a letter", u"\xD834x", {0xD834, u'x'}},
      {"low surrogate alone", u"\xDD1E" u"b", {0xDD1E, u'b'}},
      {"low then high", u"\xDC00\xD800", {0xDC00, 0xD800}},
      {"two high surrogates", u"\xD800\xD800\xDC00", {0xD800, 0x10000}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> codes;
    std::u16string again;
    // The loop has no increment because NextCodePoint advances i by one or two units.
    for (size_t i = 0; i < c.text.size();) {
      codes.push_back(NextCodePoint(c.text, i));
      AppendUtf16(again, codes.back());
    }
    EXPECT_EQ(codes, c.codes) << c.what;
    // Lone surrogates encode back as themselves, so re-encoding rebuilds the input exactly.
    EXPECT_EQ(again, c.text) << c.what;
  }
}
