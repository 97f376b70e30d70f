/*
 * Owns one SDL_ttf face. Moves hand the face on and leave the source empty, Close releases it, and
 * Load replaces it, so only one Font ever closes a given face.
 */
#include "widgets/Font.h"

#include <utility>

#include "util/Exceptions.h"
#include "util/ProgramFolders.h"
#include "util/TextConversion.h"

Font::~Font() { Close(); }

Font::Font(Font&& other) noexcept : face_(std::exchange(other.face_, nullptr)) {}

Font& Font::operator=(Font&& other) noexcept {
  if (this != &other) {
    // This font's own face is released before it takes the other's.
    Close();
    face_ = std::exchange(other.face_, nullptr);
  }
  return *this;
}

void Font::Close() {
  if (face_) TTF_CloseFont(face_);
  face_ = nullptr;
}

static TTF_Font* OpenFace(const std::u16string& path, int pointSize, int faceIndex) {
  return TTF_OpenFontIndex(Utf16ToUtf8(path).c_str(), pointSize, faceIndex);
}

void Font::Load(const std::u16string& file, int faceIndex, int pointSize) {
  if (!TTF_WasInit() && TTF_Init() == -1) throw CExp("Font init explodersz");
  // The old face is closed before opening the new one, so a failed load leaves the font without a
  // face rather than with the old one.
  Close();
  std::u16string path = GetFontPath(file);
  face_ = OpenFace(path, pointSize, faceIndex);
  // The fallback uses face index 0, since the requested index refers to the requested file.
  if (!face_) face_ = OpenFace(GetFontPath(u"arial.ttf"), pointSize, 0);
  if (!face_) throw CExp("Font load (and fallback to arial.ttf) failed: " + Utf16ToUtf8(path));
}

int Font::Width(const std::u16string& text) const {
  int width = 0, height = 0;
  if (!face_ || text.empty()) return 0;
  // The UTF-16 buffer is passed as SDL's Uint16 code units. A failed measurement counts as 0 wide.
  if (TTF_SizeUNICODE(face_, reinterpret_cast<const Uint16*>(text.c_str()), &width, &height) != 0) return 0;
  return width;
}

int Font::LineHeight() const { return face_ ? TTF_FontHeight(face_) : 0; }
