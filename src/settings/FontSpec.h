#pragma once
// A font setting's value: the file, point size and face index, stored as the
// text %d,%d,"%s" (size, face index, file).

#include <string>

struct FontSpec {
  std::u16string file;
  int size = 0;
  int faceIndex = 0;

  FontSpec() = default;
  // Parses the text form; a malformed text shows "Font init " + text and throws CExp.
  explicit FontSpec(const std::u16string& text);
};

// The text form of a font setting.
std::u16string FontText(const std::u16string& file, int size, int faceIndex);
