/*
 * Records links between pictures and a log of opened searches, folders and views, and reads them
 * back. Relations are stored without direction, so GetRelatedFiles returns the other end of each
 * row. History keeps every opening with its clock time, and GetRecentHistory folds repeats into
 * one entry per link.
 */
#include <algorithm>

#include "database/DBInterface.h"

// Stored as (smaller id, larger id), so each pair is one row whichever way
// round it was declared.
void DBInterface::AddRelation(int file, int other, int type) {
  if (file == other) return;
  Exec("insert or ignore into relation (a,b,type) values (%d,%d,%d)", std::min(file, other),
       std::max(file, other), type);
}

std::vector<int> DBInterface::GetRelatedFiles(int file) {
  DBTable table = QueryTable("select a,b from relation where a=%d or b=%d", file, file);
  std::vector<int> related;
  for (int row = 0; row < table.Rows(); ++row) {
    int a = table.Int(row, 0);
    // For the row (3,7), asking about 3 yields 7 and asking about 7 yields 3.
    related.push_back(a == file ? table.Int(row, 1) : a);
  }
  return related;
}

void DBInterface::AddHistory(int type, int path) {
  Exec("insert into history (type,link,time) values ('%d','%d','%d')", type, path,
       clock_.nowSeconds());
}

std::vector<int> DBInterface::GetRecentHistory() {
  // Newest opening of each link first, at most 150 links.
  DBTable table =
      QueryTable("select link from history group by link order by max(time) desc limit 150");
  std::vector<int> paths;
  for (int row = 0; row < table.Rows(); ++row) paths.push_back(table.Int(row, 0));
  return paths;
}
