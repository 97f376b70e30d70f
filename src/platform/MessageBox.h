#pragma once
// The one way the program asks or tells the user something in a box. Who shows
// the box is replaceable: text on stderr until the main screen exists (and
// after it is gone), the in-window box while it lives, and a scripted
// presenter in tests (LUMISTO_MESSAGE_BOX_SCRIPT).

#include <string>

enum MessageBoxButtons {
  MessageBoxOk = 0,        // MB_OK
  MessageBoxOkCancel = 1,  // MB_OKCANCEL
  MessageBoxYesNo = 4,     // MB_YESNO
};

enum MessageBoxAnswer {
  MessageBoxAnswerOk = 1,      // IDOK
  MessageBoxAnswerCancel = 2,  // IDCANCEL
  MessageBoxAnswerYes = 6,     // IDYES
  MessageBoxAnswerNo = 7,      // IDNO
};

// Shows a modal box and returns the answer. caption and text are UTF-8.
MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageBoxButtons buttons);

// A presenter shows one box and returns its answer.
using MessageBoxPresenter = MessageBoxAnswer (*)(const std::string& caption,
                                                 const std::string& text,
                                                 MessageBoxButtons buttons);

// Installs a presenter and returns the previous one; nullptr restores the
// stderr presenter. A box raised while another box is shown always goes to
// stderr.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

// The answer for nobody to ask: Cancel or No for a question, OK for a warning.
MessageBoxAnswer UnattendedAnswer(MessageBoxButtons buttons);
