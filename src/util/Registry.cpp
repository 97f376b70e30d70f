#include "util/Registry.h"

#include "util/TextConversion.h"

namespace {

bool HasControlCharacter(const std::string& utf8) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

std::string Utf16LeBytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// The data an 8-bit query returns.
std::string NarrowData(const RegistryValue& value) {
  return value.isText ? value.text + '\0' : value.bytes;
}

// The data a wide query returns.
std::string WideData(const RegistryValue& value) {
  return value.isText ? Utf16LeBytes(Utf8ToUtf16(value.text)) : value.bytes;
}

// Value names pass through UTF-16 in the wide functions, as the wide system
// calls would take them.
std::string WideValueName(const std::string& name) { return Utf16ToUtf8(Utf8ToUtf16(name)); }

// Text that one line of the file can carry is written as text; anything else
// (a line break, a zero, bytes that are not UTF-8, a lone surrogate) as the
// exact bytes the reader of the same width would get.
RegistryValue StringValue(const std::string& utf8, bool exact, const std::string& bytes) {
  RegistryValue value;
  value.type = REG_SZ;
  if (exact && !HasControlCharacter(utf8)) {
    value.isText = true;
    value.text = utf8;
  } else {
    value.bytes = bytes;
  }
  return value;
}

}  // namespace

bool RegReadDword(const std::string& keyPath, const std::string& valueName, uint32_t* value,
                  RegistryRoot root) {
  RegistryValue stored;
  if (!RegistryGetValue(root, keyPath, valueName, &stored) || stored.type != REG_DWORD) return false;
  const std::string data = NarrowData(stored);
  // Fewer bytes would leave part of the number undefined.
  if (data.size() != 4) return false;
  uint32_t number = 0;
  for (int k = 3; k >= 0; --k) number = number << 8 | static_cast<unsigned char>(data[k]);
  *value = number;
  return true;
}

bool RegReadString(const std::string& keyPath, const std::string& valueName, char* buffer,
                   int capacity, RegistryRoot root) {
  RegistryValue stored;
  if (capacity < 1 || !RegistryGetValue(root, keyPath, valueName, &stored) ||
      stored.type != REG_SZ)
    return false;
  const std::string data = NarrowData(stored);
  if (data.size() > static_cast<size_t>(capacity) - 1) return false;
  data.copy(buffer, data.size());
  buffer[data.size()] = 0;
  return true;
}

bool RegReadStringW(const std::string& keyPath, const std::string& valueName, char16_t* buffer,
                    int capacity, RegistryRoot root) {
  RegistryValue stored;
  if (capacity < 1 || !RegistryGetValue(root, keyPath, WideValueName(valueName), &stored) ||
      stored.type != REG_SZ)
    return false;
  const std::string data = WideData(stored);
  if (data.size() > 2 * static_cast<size_t>(capacity) - 2) return false;
  const size_t units = data.size() / 2;
  for (size_t i = 0; i < units; ++i)
    buffer[i] = static_cast<char16_t>(static_cast<unsigned char>(data[2 * i]) |
                                      static_cast<unsigned char>(data[2 * i + 1]) << 8);
  buffer[units] = 0;
  return true;
}

bool RegWriteDword(const std::string& keyPath, const std::string& valueName, uint32_t value,
                   RegistryRoot root) {
  RegistryValue stored;
  stored.type = REG_DWORD;
  for (int k = 0; k < 4; ++k) stored.bytes += static_cast<char>(value >> (8 * k));
  return RegistrySetValue(root, keyPath, valueName, stored);
}

bool RegWriteString(const std::string& keyPath, const std::string& valueName,
                    const std::string& text, RegistryRoot root) {
  const bool isUtf8 = Utf16ToUtf8(Utf8ToUtf16(text)) == text;
  return RegistrySetValue(root, keyPath, valueName, StringValue(text, isUtf8, text + '\0'));
}

bool RegWriteStringW(const std::string& keyPath, const std::string& valueName,
                     const std::u16string& text, RegistryRoot root) {
  const std::string utf8 = Utf16ToUtf8(text);
  const bool isUtf16 = Utf8ToUtf16(utf8) == text;
  return RegistrySetValue(root, keyPath, WideValueName(valueName),
                          StringValue(utf8, isUtf16, Utf16LeBytes(text)));
}
