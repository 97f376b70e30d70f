/*
 * Installs an SQLite statement trace that adds one to count_ for each statement started, and
 * removes the trace on destruction.
 */
#include "support/StatementCounter.h"

#include <sqlite3.h>

StatementCounter::StatementCounter(DBInterface& db) : db_(db) {
  sqlite3_trace_v2(
      db_.Connection(), SQLITE_TRACE_STMT,
      [](unsigned, void* counter, void*, void*) {
        ++*static_cast<int*>(counter);
        return 0;
      },
      &count_);
}

StatementCounter::~StatementCounter() {
  sqlite3_trace_v2(db_.Connection(), 0, nullptr, nullptr);
}
