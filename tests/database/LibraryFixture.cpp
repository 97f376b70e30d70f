#include "LibraryFixture.h"

#include <sqlite3.h>

namespace {

std::vector<std::string> g_boxTexts;

MessageBoxAnswer Record(const std::string&, const std::string& text, MessageBoxButtons buttons) {
  g_boxTexts.push_back(text);
  return UnattendedAnswer(buttons);
}

}  // namespace

BoxCapture::BoxCapture() : previous_(SetMessageBoxPresenter(Record)) { g_boxTexts.clear(); }

BoxCapture::~BoxCapture() { SetMessageBoxPresenter(previous_); }

const std::vector<std::string>& BoxCapture::Texts() const { return g_boxTexts; }

LibraryTest::StatementCounter::StatementCounter(DBInterface& db) : db_(db) {
  sqlite3_trace_v2(
      db_.Connection(), SQLITE_TRACE_STMT,
      [](unsigned, void* counter, void*, void*) {
        ++*static_cast<int*>(counter);
        return 0;
      },
      &count_);
}

LibraryTest::StatementCounter::~StatementCounter() {
  sqlite3_trace_v2(db_.Connection(), 0, nullptr, nullptr);
}
