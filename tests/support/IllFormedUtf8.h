#pragma once
// Byte sequences that are not UTF-8, one of each way to go wrong, for every
// reader that must refuse them.

#include <string>
#include <vector>

struct IllFormedUtf8 {
  const char* what;
  std::string bytes;
};

const std::vector<IllFormedUtf8>& IllFormedUtf8Cases();
