/*
 * Points the program's message-box log and answer script at files in test folders through
 * environment variables, and builds expected log lines.
 */
#include "support/MessageBoxLog.h"

MessageBoxLog::MessageBoxLog()
    : variable_("LUMISTO_MESSAGE_BOX_LOG", folder_.File("boxes.log").c_str()) {}

std::string MessageBoxLog::Text() const { return ReadFileBytes(folder_.File("boxes.log")); }

std::string WarningBoxLine(const std::string& text) {
  return "Caught teh exception\t" + text + "\tOK\tOK\n";
}

void ScriptedMessageBoxes::Answers(const std::string& lines) {
  script_.reset();
  // Numbered names give each script its own file.
  const std::string file = folder_.Write("answers" + std::to_string(++scripts_), lines);
  script_ = std::make_unique<ScopedEnvironmentVariable>("LUMISTO_MESSAGE_BOX_SCRIPT", file.c_str());
}
