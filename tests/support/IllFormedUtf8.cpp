/*
 * Holds the table of ill-formed UTF-8 samples that decoders under test must refuse, each a label
 * saying how it goes wrong paired with its bytes.
 */
#include "support/IllFormedUtf8.h"

const std::vector<IllFormedUtf8>& IllFormedUtf8Cases() {
  // Built once on the first call; the returned reference stays valid until the process ends, so
  // callers may keep it.
  static const std::vector<IllFormedUtf8> cases = {
      {"Latin-1 letter", "\xE9"},
      {"stray continuation byte", "\x80"},
      {"overlong zero", "\xC0\x80"},
      {"overlong two-byte lead C1", "\xC1\xBF"},
      {"overlong three-byte form", "\xE0\x80\x80"},
      {"overlong three-byte form of U+07FF", "\xE0\x9F\xBF"},
      {"overlong four-byte form", "\xF0\x80\x80\x80"},
      {"overlong four-byte form of U+FFFF", "\xF0\x8F\xBF\xBF"},
      {"encoded high surrogate", "\xED\xA0\x80"},
      {"encoded low surrogate", "\xED\xBF\xBF"},
      {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80"},
      {"lead F5", "\xF5\x80\x80\x80"},
      {"five-byte form", "\xF8\x88\x80\x80\x80"},
      {"byte FF", "\xFF"},
      {"two-byte form cut short", "\xC3"},
      {"three-byte form cut short", "\xE2\x82"},
      {"four-byte form cut short", "\xF0\x9D\x84"},
      {"continuation byte missing", "\xE2\x28\xA1"},
  };
  return cases;
}
