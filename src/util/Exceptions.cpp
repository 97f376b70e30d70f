/*
 * Constructs the failure types, which show their warning box while being built.
 */
#include "util/Exceptions.h"

#include "platform/MessageBox.h"

void ShowWarningBox(const std::string& message) {
  ShowMessageBox("Caught teh exception", message, MessageBoxOk);
}

CExp::CExp(const std::string& message) : message_(message) { ShowWarningBox(message_); }

// The base is built silently, so the box appears once, with the statement appended.
DBExp::DBExp(const std::string& error, const std::string& statement)
    : CExp(Silent{}, error + "\nQuery: " + statement) {
  ShowWarningBox(Message());
}
