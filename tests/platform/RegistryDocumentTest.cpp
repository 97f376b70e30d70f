/*
 * Checks how RegistryDocument reads, edits and writes back a line-based text form of registry keys
 * and values. Parse builds a document from text, Find looks a value up by key and name, Set adds
 * or replaces one, and Serialize writes the text back out. Lines the parser cannot read are kept
 * byte for byte rather than dropped. Names compare without regard to case, and when a value is
 * defined more than once the first definition wins. Set refuses any key, name or text that is not
 * well-formed UTF-8 or could not fit on one line, and then leaves the document unchanged.
 */
#include <gtest/gtest.h>

#include "platform/RegistryDocument.h"
#include "support/IllFormedUtf8.h"
#include "support/RegistryValues.h"

namespace {

// In the C++ literal each doubled backslash is one backslash, so the key has four parts.
const char kKey[] = "Software\\Lumisto\\Lumisto\\Preferences";

// Puts the header line and a [kKey] section line before the given line, so that a parsed value
// lands under kKey.
std::string Section(const std::string& line) {
  return std::string("Lumisto registry 1\n[") + kKey + "]\n" + line + "\n";
}

// Builds a raw value from a type and its bytes, leaving isText and text at their defaults.
RegistryValue Bytes(uint32_t type, const std::string& bytes) {
  RegistryValue value;
  value.type = type;
  value.bytes = bytes;
  return value;
}

}  // namespace

// Dwords are stored little-endian, so 0000002a gives the bytes 2a 00 00 00; hex digits may be in
// either case; and hex(n) keeps n as the type with the listed bytes as they are.
TEST(RegistryDocument, ReadsEachValueForm) {
  struct Case {
    const char* line;
    RegistryValue expected;
  } cases[] = {
      {"\"A\"=dword:0000002a", Bytes(REG_DWORD, std::string("\x2a\0\0\0", 4))},
      {"\"A\"=dword:FFFFfffe", Bytes(REG_DWORD, "\xfe\xff\xff\xff")},
      {"\"A\"=\"0.250000\"", TextValue("0.250000")},
      {"\"A\"=\"\"", TextValue("")},
      {"\"A\"=\"say \\\"hi\\\" \\\\ \xC3\x84\"", TextValue("say \"hi\" \\ \xC3\x84")},
      {"\"A\"=hex(1):61,00,62,00", Bytes(REG_SZ, std::string("a\0b\0", 4))},
      {"\"A\"=hex(2):", Bytes(REG_EXPAND_SZ, "")},
      {"\"A\"=hex(3):0A,ff", Bytes(REG_BINARY, "\x0a\xff")},
      {"\"A\"=\"x\"\r", TextValue("x")},  // a line ending of another system
  };
  // Each case is parsed on its own, so one case's result cannot leak into the next.
  for (const Case& c : cases) {
    RegistryDocument document = RegistryDocument::Parse(Section(c.line));
    RegistryValue value;
    ASSERT_TRUE(document.Find(kKey, "A", &value)) << c.line;
    EXPECT_EQ(value.type, c.expected.type) << c.line;
    EXPECT_EQ(value.isText, c.expected.isText) << c.line;
    EXPECT_EQ(value.text, c.expected.text) << c.line;
    EXPECT_EQ(value.bytes, c.expected.bytes) << c.line;
  }
}

TEST(RegistryDocument, RefusesEveryIllFormedUtf8Text) {
  for (const IllFormedUtf8& c : IllFormedUtf8Cases()) {
    RegistryDocument document;
    EXPECT_FALSE(document.Set("K" + c.bytes, "V", TextValue("x"))) << c.what;
    EXPECT_FALSE(document.Set("K", "V" + c.bytes, TextValue("x"))) << c.what;
    EXPECT_FALSE(document.Set("K", "V", TextValue("x" + c.bytes))) << c.what;
    // Still only the header, so none of the refused Set calls added a section.
    EXPECT_EQ(document.Serialize(), "Lumisto registry 1\n") << c.what;
    RegistryValue value;
    EXPECT_FALSE(RegistryDocument::Parse("[K]\n\"V\"=\"x" + c.bytes + "\"\n").Find("K", "V", &value))
        << c.what;
  }
}

TEST(RegistryDocument, MalformedLinesAreSkippedAndKeptAsTheyAre) {
  const char* lines[] = {
      "\"A\"=dword:2a",               // not 8 digits
      "\"A\"=dword:0000002g",         // not hexadecimal
      "\"A\"=\"a\\nb\"",              // a backslash before anything but \ or "
      "\"A\"=\"open",                 // no closing quote
      "\"A\"=\"x\" trailing",         // something after the value
      "\"A\"=\"\xC3\"",               // not UTF-8
      "\"A\"=\"tab\there\"",          // a control character
      "\"A\"=hex(3):0a,",             // a dangling comma
      "\"A\"=hex(3):0a0b",            // bytes without commas
      "\"A\"=hex():0a",               // no type number
      "\"A\"=hex(99999999999):0a",    // a type beyond 32 bits
      "\"A\"=",                       // no data
      "A=dword:00000001",             // an unquoted name
      "\"A\" = dword:00000001",       // spaces around '='
  };
  for (const char* line : lines) {
    // The valid B after the bad line shows that parsing goes on past it; comparing Serialize with
    // the input shows that the bad line survives unchanged.
    const std::string text = Section(line) + "\"B\"=dword:00000001\n";
    RegistryDocument document = RegistryDocument::Parse(text);
    RegistryValue value;
    EXPECT_FALSE(document.Find(kKey, "A", &value)) << line;
    EXPECT_TRUE(document.Find(kKey, "B", &value)) << line;
    EXPECT_EQ(document.Serialize(), text) << line;
  }
}

TEST(RegistryDocument, NamesIgnoreCaseAndTheFirstOfARepeatedValueWins) {
  RegistryDocument document = RegistryDocument::Parse(
      "Lumisto registry 1\n"
      "\"Orphan\"=dword:00000009\n"  // before any key: belongs to none
      "[software\\LUMISTO\\lumisto\\preferences]\n"
      "\"thumbsize\"=dword:00000001\n"
      "\"ThumbSize\"=dword:00000002\n"
      "[Other]\n"
      "\"Orphan\"=dword:00000003\n"
      "[SOFTWARE\\Lumisto\\Lumisto\\Preferences]\n"
      "\"THUMBSIZE\"=dword:00000004\n"
      "\"Second\"=dword:00000005\n");
  RegistryValue value;
  ASSERT_TRUE(document.Find(kKey, "ThumbSize", &value));
  // The low byte of the little-endian dword: the first thumbsize (1) wins over the later 2 and 4.
  EXPECT_EQ(value.bytes[0], 1);
  ASSERT_TRUE(document.Find(kKey, "second", &value));  // a repeated section still counts
  EXPECT_EQ(value.bytes[0], 5);
  // A value that comes before any key line belongs to no key, not even the empty key.
  EXPECT_FALSE(document.Find("", "Orphan", &value));
  // A subkey does not inherit its parent's values.
  EXPECT_FALSE(document.Find(kKey + std::string("\\Fonts"), "ThumbSize", &value));
}

TEST(RegistryDocument, ValuesUnderAKeyLineThatDoesNotReadBelongToNoKey) {
  const char* brokenKeyLines[] = {
      "[Other] ",        // something after the bracket
      "[Other",          // no closing bracket
      "[tab\there]",     // a control character
      "[\xC3]",          // not UTF-8
  };
  for (const char* broken : brokenKeyLines) {
    // The broken key line ends kKey's section, so B after it belongs to no key.
    const std::string text = Section("\"A\"=dword:00000001") + broken + "\n\"B\"=dword:00000002\n";
    RegistryDocument document = RegistryDocument::Parse(text);
    RegistryValue value;
    EXPECT_TRUE(document.Find(kKey, "A", &value)) << broken;
    EXPECT_FALSE(document.Find(kKey, "B", &value)) << broken;
    // A new value goes to the key's own section, above the broken line.
    ASSERT_TRUE(document.Set(kKey, "B", Bytes(REG_DWORD, std::string("\3\0\0\0", 4)))) << broken;
    // The new B goes after A, before the broken line; the unattached B=2 stays where it was.
    EXPECT_EQ(document.Serialize(), Section("\"A\"=dword:00000001\n\"B\"=dword:00000003") + broken +
                                        "\n\"B\"=dword:00000002\n")
        << broken;
  }
}

TEST(RegistryDocument, SetReplacesInPlaceAppendsToTheFirstSectionOrAddsOne) {
  RegistryDocument document = RegistryDocument::Parse(
      "Lumisto registry 1\n"
      "[Software\\Lumisto\\Lumisto\\Preferences]\n"
      "\"A\"=dword:00000001\n"
      "; a note someone wrote\n"
      "\"a\"=dword:00000002\n"
      "\n"
      "[Other]\n"
      "\"X\"=\"y\"\n");
  // Replaces the first matching line, "A", in place and writes the name as given here; the second
  // "a" line and the note are left alone.
  ASSERT_TRUE(document.Set(kKey, "a", Bytes(REG_DWORD, std::string("\7\0\0\0", 4))));
  // Goes after the section's last value line, before its blank line; quotes and backslashes in the
  // text are escaped.
  ASSERT_TRUE(document.Set(kKey, "New", TextValue("path \"q\" \\")));
  // A key with no section gets a new one at the end after a blank line; the empty name is written
  // as "".
  ASSERT_TRUE(document.Set("Fresh\\Key", "", Bytes(REG_BINARY, "\x01\xab")));
  EXPECT_EQ(document.Serialize(),
            "Lumisto registry 1\n"
            "[Software\\Lumisto\\Lumisto\\Preferences]\n"
            "\"a\"=dword:00000007\n"
            "; a note someone wrote\n"
            "\"a\"=dword:00000002\n"
            "\"New\"=\"path \\\"q\\\" \\\\\"\n"
            "\n"
            "[Other]\n"
            "\"X\"=\"y\"\n"
            "\n"
            "[Fresh\\Key]\n"
            "\"\"=hex(3):01,ab\n");
  RegistryValue value;
  // A round trip: the escaped text reads back as it was set, and the name is found in another
  // case.
  ASSERT_TRUE(RegistryDocument::Parse(document.Serialize()).Find(kKey, "NEW", &value));
  EXPECT_EQ(value.text, "path \"q\" \\");
}

TEST(RegistryDocument, TheFirstLineIsTheWritersOwn) {
  EXPECT_EQ(RegistryDocument().Serialize(), "Lumisto registry 1\n");
  // A first line that is neither a key nor a value is the header slot; it is
  // kept unless it is the writer's own line.
  EXPECT_EQ(RegistryDocument::Parse("# notes\n[K]\n").Serialize(),
            "Lumisto registry 1\n# notes\n[K]\n");
  // A last line without a newline is still read; Serialize adds the newline.
  RegistryDocument headerless = RegistryDocument::Parse("[K]\n\"V\"=\"1\"");
  RegistryValue value;
  EXPECT_TRUE(headerless.Find("K", "V", &value));
  EXPECT_EQ(headerless.Serialize(), "Lumisto registry 1\n[K]\n\"V\"=\"1\"\n");
}

TEST(RegistryDocument, RefusesWhatOneLineCannotCarry) {
  RegistryDocument document;
  // A line break or carriage return in the key, the name or the text is refused, and so is a lone
  // 0xFF byte, which is not UTF-8.
  EXPECT_FALSE(document.Set("a\nb", "V", TextValue("x")));
  EXPECT_FALSE(document.Set("K", "V\r", TextValue("x")));
  EXPECT_FALSE(document.Set("K", "V", TextValue("two\nlines")));
  EXPECT_FALSE(document.Set("K", "V", TextValue("\xFF")));
  EXPECT_EQ(document.Serialize(), "Lumisto registry 1\n");
}
