/*
 * Implements BoxCapture by swapping in a presenter that appends each box's text to one file-level
 * list and answers as unattended, restoring the previous presenter when destroyed; a new capture
 * clears the list. WordsOfFile reads a file's indexed words back.
 */
#include "LibraryFixture.h"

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

std::vector<std::u16string> WordsOfFile(DBInterface& db, int file) {
  DBTable rows = db.QueryTable(
      "select word.name from word join link_word_file on word.id=link_word_file.word where "
      "link_word_file.file=%d order by word.name collate nocase",
      file);
  std::vector<std::u16string> names;
  for (int row = 0; row < rows.Rows(); ++row) names.push_back(rows.Text(row, 0));
  return names;
}
