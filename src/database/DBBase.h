#pragma once
// What every library database object holds: the file it was opened on, the
// SQLite connection and the path cache.

#include <string>

#include "database/PathCache.h"

struct sqlite3;

class DBBase {
 public:
  DBBase() = default;
  virtual ~DBBase();
  DBBase(const DBBase&) = delete;
  DBBase& operator=(const DBBase&) = delete;

 protected:
  // Closes the connection when it is open.
  void CloseConnection();

  std::u16string databasePath_;
  sqlite3* connection_ = nullptr;
  PathCache pathCache_;
};
