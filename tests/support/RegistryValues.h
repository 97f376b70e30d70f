#pragma once
// Registry values as the tests write them down.

#include <string>

#include "platform/RegistryDocument.h"

// A "text" value (REG_SZ kept as text).
inline RegistryValue TextValue(const std::string& text) {
  RegistryValue value;
  value.type = REG_SZ;
  value.isText = true;
  value.text = text;
  return value;
}
