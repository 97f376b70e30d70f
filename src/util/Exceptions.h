#pragma once
// The three failure types. Building a CExp or a DBExp shows the warning box at
// once, while the failing operation is still on the stack; handlers decide by
// the type alone and never read the message.

#include <string>

class CExp {
 public:
  explicit CExp(const std::string& message);
  const std::string& Message() const { return message_; }

 protected:
  // For the derived types, which decide themselves whether a box is shown.
  struct Silent {};
  CExp(Silent, const std::string& message) : message_(message) {}

 private:
  std::string message_;
};

// An SQL statement failed: the message is the SQLite error text, "\nQuery: "
// and the statement.
class DBExp : public CExp {
 public:
  DBExp(const std::string& error, const std::string& statement);
};

// A failure the caller survives (an undecodable picture, an interrupted query).
// Shows nothing; the message is kept for the few callers that report it.
class CWarningExp : public CExp {
 public:
  explicit CWarningExp(const std::string& message) : CExp(Silent{}, message) {}
};

// Shows the warning box as a CExp does: caption "Caught teh exception", one OK
// button.
void ShowWarningBox(const std::string& message);
