#include "images/Loader.h"

#include "images/JPEGLoader.h"
#include "images/PNGLoader.h"
#include "platform/WideText.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

bool Loader::ReadRow(unsigned char*) { return false; }

bool Loader::AbsorbInput(uint32_t, uint32_t) { return true; }

std::unique_ptr<Loader> CreateLoader(const std::u16string& path, int scale, bool thumbnail) {
  // A path without a dot is compared whole, so it fails unless it is literally
  // one of the extensions.
  const size_t dot = path.rfind(u'.');
  const std::u16string extension = dot == std::u16string::npos ? path : path.substr(dot + 1);
  if (EqualsIgnoreAsciiCase(extension, u"jpeg") || EqualsIgnoreAsciiCase(extension, u"jpe") ||
      EqualsIgnoreAsciiCase(extension, u"jpg")) {
    return std::make_unique<JPEGLoader>(path, scale, thumbnail);
  }
  if (EqualsIgnoreAsciiCase(extension, u"png")) {
    return std::make_unique<PNGLoader>(path, scale, thumbnail);
  }
  throw CWarningExp("Unknown filetype: " + Utf16ToUtf8(path));
}
