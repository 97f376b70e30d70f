#include "database/DBInterface.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/FileSystem.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

// How long a statement waits for a lock held by another process.
constexpr int kBusyTimeoutMs = 2000;

void SqlTextFree::operator()(char* text) const { sqlite3_free(text); }

SqlText FormatSql(const char* tmpl, ...) {
  va_list args;
  va_start(args, tmpl);
  char* text = sqlite3_vmprintf(tmpl, args);
  va_end(args);
  if (!text) throw std::bad_alloc();
  return SqlText(text);
}

DBInterface::DBInterface() : clock_(DBClock::System()) {}

// Every picture still being viewed gets its session row, oldest first. A row
// that cannot be written is given up rather than asked again forever, and
// nothing leaves the destructor.
DBInterface::~DBInterface() {
  if (connection_) {
    while (!openSessions_.empty()) {
      try {
        EndSession(openSessions_.front().fileId);
      } catch (...) {
        openSessions_.erase(openSessions_.begin());
      }
    }
  }
  CloseConnection();
}

void DBInterface::OpenFile(const std::u16string& path) {
  OpenConnection(path);
  CreateSchema();
}

void DBInterface::OpenConnection(const std::u16string& path) {
  CloseConnection();
  // Path ids and the tag lists belong to the file they were read from.
  ForgetCachedRows();
  options_ = LibraryOptions();
  databasePath_ = path;
  // SQLite hands back a handle even when opening fails; it must be closed.
  // The box names the file and why the system would not open it.
  if (sqlite3_open16(databasePath_.c_str(), &connection_) != SQLITE_OK) {
    const int error = sqlite3_system_errno(connection_);
    const std::string reason = error ? ErrorText(error) : sqlite3_errmsg(connection_);
    CloseConnection();
    throw CExp("sqlite3_open fails\n" + Utf16ToUtf8(databasePath_) + ": " + reason);
  }
  // Another process (a second instance, a backup) may hold the lock for a
  // moment; a statement waits for it before it fails as "database is locked".
  sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
  // Called for every rollback, the scoped one as much as one SQLite made by
  // itself after an error (a full disk, RAISE(ROLLBACK) in a trigger).
  sqlite3_rollback_hook(connection_, RollbackThunk, this);
}

void DBInterface::ForgetCachedRows() {
  pathCache_ = PathCache();
  topTags_.clear();
  connectedTags_.clear();
  recentTags_.clear();
}

// Runs inside SQLite, which forbids using the connection here; only the
// program's own caches are touched.
void DBInterface::RollbackThunk(void* self) {
  DBInterface* db = static_cast<DBInterface*>(self);
  db->ForgetCachedRows();
  ++db->cacheGeneration_;
}

// A query started from inside the progress handler would run in the middle of
// the statement being interrupted; it is a mistake in the caller, so it stops
// the program in every build rather than corrupt a running statement.
void DBInterface::CheckNotInProgressHandler() const {
  if (inProgressHandler_) {
    std::fputs("Lumisto: a query was started inside the SQLite progress handler\n", stderr);
    std::abort();
  }
}

void DBInterface::Fail(int code, char* error, const char* statement) {
  std::string text = error ? error : sqlite3_errstr(code);
  sqlite3_free(error);
  if (code == SQLITE_INTERRUPT) throw CWarningExp("Interrupted");
  throw DBExp(text, statement);
}

void DBInterface::ExecStatement(const char* statement) {
  CheckNotInProgressHandler();
  char* error = nullptr;
  int code = sqlite3_exec(connection_, statement, nullptr, nullptr, &error);
  if (code != SQLITE_OK) Fail(code, error, statement);
}

DBTable DBInterface::TableOf(const char* statement) {
  CheckNotInProgressHandler();
  char** cells = nullptr;
  int rows = 0, columns = 0;
  char* error = nullptr;
  int code = sqlite3_get_table(connection_, statement, &cells, &rows, &columns, &error);
  DBTable table(cells, rows, columns);
  if (code != SQLITE_OK) Fail(code, error, statement);
  return table;
}

int DBInterface::LastInsertRowId() const {
  return static_cast<int>(sqlite3_last_insert_rowid(connection_));
}

// SQLite's code calls the handler; nothing may be thrown through it, so a
// failure of the callback interrupts the statement instead.
int DBInterface::ProgressThunk(void* self) {
  DBInterface* db = static_cast<DBInterface*>(self);
  db->inProgressHandler_ = true;
  int result;
  try {
    result = db->progressCallback_(db->progressArgument_);
  } catch (...) {
    result = 1;
  }
  db->inProgressHandler_ = false;
  return result;
}

void DBInterface::SetProgressHandler(ProgressCallback callback, void* argument) {
  progressCallback_ = callback;
  progressArgument_ = argument;
  if (callback) sqlite3_progress_handler(connection_, 5000, ProgressThunk, this);
  else sqlite3_progress_handler(connection_, 0, nullptr, nullptr);
}
