#include "database/Transaction.h"

#include <sqlite3.h>

#include "database/DBInterface.h"

namespace {

bool TransactionOpen(DBInterface& db) { return sqlite3_get_autocommit(db.Connection()) == 0; }

}  // namespace

Transaction::Transaction(DBInterface& db) : db_(db), owner_(!TransactionOpen(db)) {
  if (owner_) db_.Exec("begin");
}

void Transaction::Commit() {
  if (!owner_ || committed_) return;
  if (TransactionOpen(db_)) db_.Exec("commit");
  committed_ = true;
}

// Never throws and shows nothing: it may run while an exception unwinds.
Transaction::~Transaction() {
  if (!owner_ || committed_ || !TransactionOpen(db_)) return;
  sqlite3_exec(db_.Connection(), "rollback", nullptr, nullptr, nullptr);
}
