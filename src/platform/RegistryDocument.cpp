/*
 * Holds a registry-style settings file as its list of lines, each keeping its raw text so that
 * Serialize writes unchanged lines back byte for byte. Parse splits the text on '\n' and sorts
 * each line through ParseLine into a section header, a broken header, a value, or other text. Find
 * and Set both go through Locate, which scans the lines in order and tracks whether the current
 * section is the wanted key. Set replaces, inserts or appends lines, writing new ones with
 * FormatValueLine, the inverse of ParseData.
 */
#include "platform/RegistryDocument.h"

#include <cstdio>

#include "platform/TextCodec.h"
#include "platform/WideText.h"

namespace {

const char kFirstLine[] = "Lumisto registry 1";

// Any byte below 0x20, including tab, CR and LF, makes a text unwritable, since a value must stay
// on one line.
bool HasControlCharacter(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

// What may stand in a name or between quotes: one line of well-formed text.
bool IsWritableText(const std::string& s) { return IsWellFormedUtf8(s) && !HasControlCharacter(s); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWith(const std::string& s, size_t pos, const char* prefix) {
  return s.compare(pos, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Reads "..." starting at s[pos] == '"'; pos ends after the closing quote.
bool ParseQuoted(const std::string& s, size_t& pos, std::string* out) {
  if (pos >= s.size() || s[pos] != '"') return false;
  ++pos;
  out->clear();
  while (pos < s.size()) {
    char c = s[pos++];
    if (c == '"') return IsWritableText(*out);
    if (c == '\\') {
      if (pos >= s.size() || (s[pos] != '\\' && s[pos] != '"')) return false;
      c = s[pos++];
    }
    out->push_back(c);
  }
  return false;
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool ParseData(const std::string& s, size_t pos, RegistryValue* value) {
  // The only caller passes a pos below s.size(). Quoted text must end the line, so any byte after
  // the closing quote fails.
  if (s[pos] == '"') {
    value->type = REG_SZ;
    value->isText = true;
    return ParseQuoted(s, pos, &value->text) && pos == s.size();
  }
  if (StartsWith(s, pos, "dword:")) {
    pos += 6;
    // Exactly eight hex digits, kept as four bytes with the lowest first: "dword:0000012c" is 300,
    // stored as 2c 01 00 00.
    if (s.size() - pos != 8) return false;
    uint32_t number = 0;
    for (; pos < s.size(); ++pos) {
      int digit = HexDigit(s[pos]);
      if (digit < 0) return false;
      number = number << 4 | static_cast<uint32_t>(digit);
    }
    value->type = REG_DWORD;
    for (int k = 0; k < 4; ++k) value->bytes.push_back(static_cast<char>(number >> (8 * k)));
    return true;
  }
  if (!StartsWith(s, pos, "hex(")) return false;
  pos += 4;
  uint64_t type = 0;
  size_t digits = 0;
  for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos, ++digits) {
    type = type * 10 + static_cast<uint64_t>(s[pos] - '0');
    // The type is decimal and is checked against UINT32_MAX as each digit is read, so a long run
    // of digits cannot overflow.
    if (type > UINT32_MAX) return false;
  }
  if (digits == 0 || !StartsWith(s, pos, "):")) return false;
  pos += 2;
  value->type = static_cast<uint32_t>(type);
  while (pos < s.size()) {
    // Commas stand only between bytes: "hex(3):01,ff" gives two bytes, "hex(3):" gives none, and a
    // trailing comma fails the length check. This expects bytes to be empty on entry.
    if (!value->bytes.empty()) {
      if (s[pos] != ',') return false;
      ++pos;
    }
    if (s.size() - pos < 2) return false;
    int high = HexDigit(s[pos]), low = HexDigit(s[pos + 1]);
    if (high < 0 || low < 0) return false;
    value->bytes.push_back(static_cast<char>(high << 4 | low));
    pos += 2;
  }
  return true;
}

}  // namespace

RegistryDocument::Line RegistryDocument::ParseLine(const std::string& raw) {
  Line line;
  line.raw = raw;
  std::string s = raw;
  // raw keeps a trailing '\r'; only the parsed copy drops it.
  if (!s.empty() && s.back() == '\r') s.pop_back();
  if (!s.empty() && s.front() == '[') {
    std::string key = s.size() >= 2 && s.back() == ']' ? s.substr(1, s.size() - 2) : std::string();
    if (s.size() >= 2 && s.back() == ']' && IsWritableText(key)) {
      line.kind = Line::Section;
      line.name = key;
    } else {
      line.kind = Line::BrokenSection;
    }
    return line;
  }
  size_t pos = 0;
  RegistryValue value;
  if (ParseQuoted(s, pos, &line.name) && pos < s.size() && s[pos] == '=' &&
      pos + 1 < s.size() && ParseData(s, pos + 1, &value)) {
    line.kind = Line::Value;
    line.value = value;
  }
  // A line that is neither a header nor a value keeps only its raw text, so it is written back as
  // it was.
  return line;
}

RegistryDocument RegistryDocument::Parse(const std::string& fileText) {
  RegistryDocument document;
  size_t start = 0;
  bool first = true;
  while (start < fileText.size()) {
    size_t end = fileText.find('\n', start);
    if (end == std::string::npos) end = fileText.size();
    Line line = ParseLine(fileText.substr(start, end - start));
    start = end + 1;
    // The writer puts its own first line back; anything else there is kept.
    const bool header = first && line.kind == Line::Other &&
                        (line.raw == kFirstLine || line.raw == std::string(kFirstLine) + "\r");
    first = false;
    if (!header) document.lines_.push_back(std::move(line));
  }
  return document;
}

std::string RegistryDocument::Serialize() const {
  std::string out = kFirstLine;
  out += '\n';
  for (const Line& line : lines_) {
    out += line.raw;
    out += '\n';
  }
  return out;
}

long RegistryDocument::Locate(const std::string& key, const std::string& name,
                              long* sectionEnd) const {
  *sectionEnd = -1;
  bool inKey = false;
  bool inFirstSection = false;
  // Every section carrying the key's name is searched in order, and the first matching value wins.
  // sectionEnd comes from the first such section only and points just past its last value line, or
  // past its header when it has no values, so blank or other lines after it stay after inserted
  // values.
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Line::Section || line.kind == Line::BrokenSection) {
      // The values under a key line that does not read belong to no key, not
      // to the key above it.
      inKey = line.kind == Line::Section && EqualsIgnoreAsciiCase(line.name, key);
      inFirstSection = inKey && *sectionEnd < 0;
      if (inFirstSection) *sectionEnd = static_cast<long>(i) + 1;
    } else if (line.kind == Line::Value && inKey) {
      // Example: the lines [A], "x"=..., a blank line, [B] give sectionEnd 2, so a new value under
      // A goes in before the blank line.
      if (inFirstSection) *sectionEnd = static_cast<long>(i) + 1;
      if (EqualsIgnoreAsciiCase(line.name, name)) return static_cast<long>(i);
    }
  }
  return -1;
}

bool RegistryDocument::Find(const std::string& key, const std::string& name,
                            RegistryValue* value) const {
  long sectionEnd;
  long index = Locate(key, name, &sectionEnd);
  if (index < 0) return false;
  *value = lines_[static_cast<size_t>(index)].value;
  return true;
}

std::string RegistryDocument::FormatValueLine(const std::string& name, const RegistryValue& value) {
  std::string line = Quote(name) + "=";
  if (value.isText) return line + Quote(value.text);
  char buffer[16];
  // Only a four-byte REG_DWORD takes the dword form; any other size falls through to the hex(4)
  // form, so no bytes are lost. The buffer holds either eight hex digits or a 32-bit type in
  // decimal.
  if (value.type == REG_DWORD && value.bytes.size() == 4) {
    uint32_t number = 0;
    for (int k = 3; k >= 0; --k) number = number << 8 | static_cast<unsigned char>(value.bytes[k]);
    std::snprintf(buffer, sizeof buffer, "%08x", number);
    return line + "dword:" + buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%u", value.type);
  line += std::string("hex(") + buffer + "):";
  for (size_t i = 0; i < value.bytes.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, i ? ",%02x" : "%02x",
                  static_cast<unsigned char>(value.bytes[i]));
    line += buffer;
  }
  return line;
}

bool RegistryDocument::Set(const std::string& key, const std::string& name,
                           const RegistryValue& value) {
  // Unwritable text returns false before any line changes.
  if (!IsWritableText(key) || !IsWritableText(name)) return false;
  if (value.isText && !IsWritableText(value.text)) return false;
  Line line;
  line.kind = Line::Value;
  line.name = name;
  line.value = value;
  line.raw = FormatValueLine(name, value);
  long sectionEnd;
  long index = Locate(key, name, &sectionEnd);
  if (index >= 0) {
    lines_[static_cast<size_t>(index)] = std::move(line);
  } else if (sectionEnd >= 0) {
    lines_.insert(lines_.begin() + sectionEnd, std::move(line));
  } else {
    // A new key is appended at the end, after a blank line unless the document is empty, and its
    // header keeps the key's spelling as given.
    if (!lines_.empty()) lines_.push_back(ParseLine(""));
    Line section;
    section.kind = Line::Section;
    section.name = key;
    section.raw = "[" + key + "]";
    lines_.push_back(std::move(section));
    lines_.push_back(std::move(line));
  }
  return true;
}
