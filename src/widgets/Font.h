#pragma once
// One TrueType face opened by SDL_ttf at one point size. A Font without a face
// measures every string 0 wide and 0 high, and its texts draw nothing.

#include <SDL_ttf.h>

#include <string>

#include "widgets/TextMeasure.h"

class Font : public TextMeasure {
 public:
  constexpr Font() = default;
  ~Font() override;
  Font(Font&& other) noexcept;
  Font& operator=(Font&& other) noexcept;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Opens the face (closing the one open before). A file that does not open is
  // replaced by "arial.ttf" at face index 0; when that fails too, CExp
  // "Font load (and fallback to arial.ttf) failed: <resolved path of file>"
  // and the font is left without a face. CExp "Font init explodersz" when
  // SDL_ttf cannot start.
  void Load(const std::u16string& file, int faceIndex, int pointSize);

  int Width(const std::u16string& text) const override;
  int LineHeight() const override;
  TTF_Font* Face() const { return face_; }

 private:
  void Close();

  TTF_Font* face_ = nullptr;
};
