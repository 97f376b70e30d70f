#pragma once
// Collects the message boxes shown while it lives, one
// "caption\ttext\tbuttons\tanswer\n" line each.

#include <memory>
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

// The boxes shown while it lives, logged as MessageBoxLog does and answered
// from a script of answers, then as for nobody (Cancel, No).
class ScriptedMessageBoxes {
 public:
  ScriptedMessageBoxes() { Answers(""); }
  // The answers from now on, one a line ("OK\nCancel\n").
  void Answers(const std::string& lines);
  std::string Text() const { return log_.Text(); }
  // The log line of one box.
  static std::string Line(const std::string& caption, const std::string& text, const std::string& buttons,
                          const std::string& answer) {
    return caption + "\t" + text + "\t" + buttons + "\t" + answer + "\n";
  }

 private:
  MessageBoxLog log_;
  TestFolder folder_;
  std::unique_ptr<ScopedEnvironmentVariable> script_;
  int scripts_ = 0;
};
