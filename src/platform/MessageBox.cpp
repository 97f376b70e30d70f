#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

MessageBoxPresenter g_presenter = nullptr;
bool g_showing = false;

const char* ButtonsName(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxOkCancel: return "OKCancel";
    case MessageBoxYesNo: return "YesNo";
    default: return "OK";
  }
}

const char* AnswerName(MessageBoxAnswer answer) {
  switch (answer) {
    case MessageBoxAnswerCancel: return "Cancel";
    case MessageBoxAnswerYes: return "Yes";
    case MessageBoxAnswerNo: return "No";
    default: return "OK";
  }
}

MessageBoxAnswer StderrPresenter(const std::string& caption, const std::string& text,
                                 MessageBoxButtons buttons) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return UnattendedAnswer(buttons);
}

// The test script: one answer a line, taken in turn. It is read when the
// first box is shown, and again whenever the variable names another file.
struct Script {
  std::string path;
  std::vector<std::string> answers;
  size_t next = 0;
};

// nullptr when no script is set.
Script* TheScript() {
  static Script script;
  const char* path = std::getenv("LUMISTO_MESSAGE_BOX_SCRIPT");
  if (!path) return nullptr;
  if (script.path != path) {
    script = Script{path, {}, 0};
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) script.answers.push_back(line);
    }
  }
  return &script;
}

// Only an answer the box offers counts: a script that has got out of step
// with the boxes must not hand a caller an answer it never asked for.
bool ParseAnswer(const std::string& word, MessageBoxButtons buttons, MessageBoxAnswer* answer) {
  const bool yesNo = buttons == MessageBoxYesNo;
  if (word == "OK" && !yesNo) *answer = MessageBoxAnswerOk;
  else if (word == "Cancel" && buttons == MessageBoxOkCancel) *answer = MessageBoxAnswerCancel;
  else if (word == "Yes" && yesNo) *answer = MessageBoxAnswerYes;
  else if (word == "No" && yesNo) *answer = MessageBoxAnswerNo;
  else return false;
  return true;
}

std::string EscapeLineBreaks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

void LogBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons,
            MessageBoxAnswer answer) {
  const char* path = std::getenv("LUMISTO_MESSAGE_BOX_LOG");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\t%s\t%s\t%s\n", EscapeLineBreaks(caption).c_str(),
                 EscapeLineBreaks(text).c_str(), ButtonsName(buttons), AnswerName(answer));
    std::fclose(f);
  }
}

}  // namespace

MessageBoxAnswer UnattendedAnswer(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxOkCancel: return MessageBoxAnswerCancel;
    case MessageBoxYesNo: return MessageBoxAnswerNo;
    default: return MessageBoxAnswerOk;
  }
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  MessageBoxPresenter previous = g_presenter;
  g_presenter = presenter;
  return previous;
}

MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageBoxButtons buttons) {
  MessageBoxAnswer answer;
  if (Script* script = TheScript()) {
    // Every box takes its line, readable or not, so one bad line does not
    // shift the answers meant for the boxes after it.
    if (script->next >= script->answers.size()) {
      answer = UnattendedAnswer(buttons);
      std::fprintf(stderr, "message box script ran out; answering %s to: %s\n",
                   AnswerName(answer), text.c_str());
    } else if (!ParseAnswer(script->answers[script->next++], buttons, &answer)) {
      answer = UnattendedAnswer(buttons);
      std::fprintf(stderr, "message box script answer \"%s\" does not fit; answering %s to: %s\n",
                   script->answers[script->next - 1].c_str(), AnswerName(answer), text.c_str());
    }
  } else if (g_presenter && !g_showing) {
    struct Showing {
      Showing() { g_showing = true; }
      ~Showing() { g_showing = false; }
    } showing;
    answer = g_presenter(caption, text, buttons);
  } else {
    answer = StderrPresenter(caption, text, buttons);
  }
  LogBox(caption, text, buttons, answer);
  return answer;
}
