#pragma once
// One registry file held in memory as its lines. The file is meant to be read
// and edited by people too, so every line that does not parse is kept exactly
// as it was and written back in its place; only the lines of values that are
// set change.
//
// Format, one item a line:
//   Lumisto registry 1                    first line, written by the writer
//   [Software\Lumisto\Lumisto\Preferences] a key, named without its root
//   "Name"=dword:0000002a                  a REG_DWORD
//   "Name"="text"                          a REG_SZ; inside quotes \\ and \" only
//   "Name"=hex(3):0a,ff                    exact bytes of a value of type 3
// Key and value names compare without regard to ASCII case. A value before the
// first key, and every repeat of a value after its first, is ignored.

#include <cstdint>
#include <string>
#include <vector>

enum RegistryType : uint32_t {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
};

struct RegistryValue {
  uint32_t type = REG_NONE;
  // A "text" value: its bytes depend on who reads it (UTF-8 and a terminator
  // for an 8-bit reader, UTF-16 units for a wide one), so it is kept as text.
  bool isText = false;
  std::string text;   // UTF-8, when isText
  std::string bytes;  // the exact data, otherwise
};

class RegistryDocument {
 public:
  static RegistryDocument Parse(const std::string& fileText);
  // The file text: the fixed first line, then every line in order.
  std::string Serialize() const;

  // The first value of that name in the first key of that name that has it.
  bool Find(const std::string& key, const std::string& name, RegistryValue* value) const;
  // Replaces the value where it first stands, or appends it to the key's
  // first section, or appends a new section. False when the key or the name
  // cannot be written in the format (a line break in it, for example).
  bool Set(const std::string& key, const std::string& name, const RegistryValue& value);

 private:
  struct Line {
    // BrokenSection: a line opening with '[' that does not name a key.
    enum Kind { Other, Section, BrokenSection, Value } kind = Other;
    std::string raw;  // exactly as read or as it will be written
    std::string name;  // section key or value name
    RegistryValue value;
  };

  static Line ParseLine(const std::string& raw);
  static std::string FormatValueLine(const std::string& name, const RegistryValue& value);
  // Index of the value line, or -1; *sectionEnd is where a new value of the
  // key's first section would go (-1 when the key has no section).
  long Locate(const std::string& key, const std::string& name, long* sectionEnd) const;

  std::vector<Line> lines_;
};
