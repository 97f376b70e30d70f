#include "database/DBBase.h"

#include <sqlite3.h>

DBBase::~DBBase() { CloseConnection(); }

void DBBase::CloseConnection() {
  if (!connection_) return;
  // sqlite3_close_v2 never leaves the handle half-open: should a statement
  // still be unfinalised, the connection goes once that statement does.
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
}
