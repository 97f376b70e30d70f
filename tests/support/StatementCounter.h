#pragma once
// Counts the statements a library connection runs while the guard lives.

#include "database/DBInterface.h"

class StatementCounter {
 public:
  explicit StatementCounter(DBInterface& db);
  ~StatementCounter();
  StatementCounter(const StatementCounter&) = delete;
  StatementCounter& operator=(const StatementCounter&) = delete;
  int Count() const { return count_; }

 private:
  DBInterface& db_;
  int count_ = 0;
};
