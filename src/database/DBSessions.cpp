#include <algorithm>

#include "database/DBInterface.h"

namespace {

// The oldest open session of the file, or the end of the list.
std::vector<OpenSession>::iterator FirstOf(std::vector<OpenSession>& sessions, int file) {
  return std::find_if(sessions.begin(), sessions.end(),
                      [file](const OpenSession& s) { return s.fileId == file; });
}

}  // namespace

void DBInterface::BeginSession(int file) {
  openSessions_.push_back(OpenSession{file, clock_.nowSeconds(), clock_.ticks(), 0});
}

void DBInterface::ShiftSessionStart(int file, int milliseconds) {
  auto session = FirstOf(openSessions_, file);
  if (session != openSessions_.end()) session->startTicks += milliseconds;
}

// The record goes only once its row is written; a failed insert keeps it.
void DBInterface::EndSession(int file) {
  auto session = FirstOf(openSessions_, file);
  if (session == openSessions_.end()) return;
  session->viewTime = static_cast<int>(clock_.ticks() - session->startTicks);
  Exec("insert into session (file,viewtime,starttime) values (%d,%d,%d)", file,
       session->viewTime, session->startTime);
  openSessions_.erase(session);
}
