#include "settings/Setting.h"

#include <cstdint>
#include <cstdio>

#include "util/Registry.h"
#include "util/TextConversion.h"

namespace {

const char kPreferencesKey[] = "Software\\Lumisto\\Lumisto\\Preferences";
const char kFontsKey[] = "Software\\Lumisto\\Lumisto\\Preferences\\Fonts";

// Buffers of the reads; one place is kept for the terminator the reads add.
const int kBufferSize = 512;
const int kReadCapacity = kBufferSize - 1;

}  // namespace

void Setting::Load() {
  switch (kind) {
    case KindInt: {
      uint32_t value;
      if (RegReadDword(kPreferencesKey, name, &value, HKEY_CURRENT_USER))
        intValue = static_cast<int32_t>(value);
      break;
    }
    case KindDouble: {
      // Read back in single precision: a stored "0.033300" becomes the float
      // nearest to it, and writing that again gives the same text, so the
      // value does not drift from one run to the next.
      char buffer[kBufferSize];
      float value;
      if (RegReadString(kPreferencesKey, name, buffer, kReadCapacity, HKEY_CURRENT_USER) &&
          std::sscanf(buffer, "%f", &value) == 1)
        doubleValue = value;
      break;
    }
    case KindString:
    case KindFont: {
      char16_t buffer[kBufferSize];
      if (RegReadStringW(kind == KindFont ? kFontsKey : kPreferencesKey, name, buffer,
                         kReadCapacity, HKEY_CURRENT_USER))
        text = buffer;
      break;
    }
  }
}

void Setting::Save() const {
  switch (kind) {
    case KindInt:
      RegWriteDword(kPreferencesKey, name, static_cast<uint32_t>(intValue), HKEY_CURRENT_USER);
      break;
    case KindDouble: {
      char buffer[kBufferSize];
      std::snprintf(buffer, sizeof buffer, "%f", doubleValue);
      RegWriteString(kPreferencesKey, name, buffer, HKEY_CURRENT_USER);
      break;
    }
    case KindString:
    case KindFont:
      RegWriteStringW(kind == KindFont ? kFontsKey : kPreferencesKey, name, text,
                      HKEY_CURRENT_USER);
      break;
  }
}
