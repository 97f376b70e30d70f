#pragma once
// Collects the message boxes shown while it lives, one
// "caption\ttext\tbuttons\tanswer\n" line each.

#include <string>

#include "support/ScopedEnvironment.h"
#include "support/TestFolder.h"

class MessageBoxLog {
 public:
  MessageBoxLog();
  std::string Text() const;

 private:
  TestFolder folder_;
  ScopedEnvironmentVariable variable_;
};

// The log line of a warning box (the box a CExp shows) with this text.
std::string WarningBoxLine(const std::string& text);
