// The file searches: fast (through the index query), deep (every term in
// SQL) and tags-only. The answer is the full paths of the existing files.

#include <unordered_map>

#include "database/DBInterface.h"
#include "database/Transaction.h"
#include "util/Exceptions.h"
#include "util/FileQueries.h"
#include "util/TextConversion.h"

namespace {

// Enough for any screen of thumbnails; it also bounds the file checks.
constexpr int kMostRows = 2500;

const char* OrderClause(SearchOrder order) {
  switch (order) {
    case OrderViews:
      return "order by sum(session.rowid) desc";
    case OrderTime:
      return "order by sum(session.viewtime) desc";
    case OrderSize:
      return "order by file.pixels desc";
    case OrderNew:
      return "order by link_file_path.modified desc";
    case OrderOld:
      return "order by link_file_path.modified asc";
    case OrderNone:
      break;
  }
  return "";
}

bool HasOr(const CompiledSearch& search) {
  for (const IndexTerm& term : search.indexTerms)
    if (term.isOr) return true;
  return false;
}

// The rows of the search: file id, folder id, name and stored time, one row
// per file. index, when not empty, restricts the files to its ids.
std::string SearchStatement(const CompiledSearch& cs, bool tagsOnly, const std::string& index) {
  const std::string limit = cs.limit > 0 ? "limit " + std::to_string(cs.limit) : "";
  const std::string views = cs.order == OrderViews ? "and file.views>0" : "";
  const std::string session = cs.needSession || cs.order == OrderViews || cs.order == OrderTime
                                  ? "JOIN session ON link_file_path.file=session.file "
                                  : "";
  std::string file = cs.needFile || cs.order == OrderSize || cs.order == OrderViews
                         ? "JOIN file ON file.rowid=link_file_path.file "
                         : "";
  if (!index.empty())
    file = "JOIN file ON file.rowid=link_file_path.file and file.id in (" + index + ") ";
  return "SELECT link_file_path.file,link_file_path.path,link_file_path.name,"
         "link_file_path.modified FROM link_file_path JOIN path ON NOT path.virtual and "
         "path.rowid=link_file_path.path " +
         std::string(tagsOnly ? "JOIN link_tag_file ON link_tag_file.file=link_file_path.file "
                              : "") +
         file + session + "WHERE " + cs.where + views + " group by link_file_path.file " +
         OrderClause(cs.order) + " " + limit;
}

// What the file checks need of a row of the search statement.
struct FoundRow {
  int file;
  int folder;
  std::string name;
  int modified;
};

}  // namespace

std::vector<std::u16string> DBInterface::Search(const std::vector<std::u16string>& terms,
                                                bool tagsOnly, bool deep) {
  std::vector<std::u16string> found;
  std::vector<FoundRow> rows;
  {
    Transaction transaction(*this);
    try {
      const SearchMode mode = tagsOnly ? SearchTagsOnly : SearchFiles;
      // Every pattern is looked up once; the second compile and the index
      // query take the ids the first compile found.
      SearchIds ids;
      CompiledSearch cs = CompileSearch(terms, mode, deep, &ids);
      // The index join is ANDed with the whole condition, which would drop
      // the alternatives an "OR" offers beside indexed words.
      bool useIndex = !tagsOnly && !deep;
      if (useIndex && HasOr(cs) && !cs.placeholdersOnly) {
        cs = CompileSearch(terms, mode, true, &ids);
        useIndex = false;
      }
      if (!cs.where.empty()) {
        const std::string index = useIndex ? BuildIndexQuery(cs.indexTerms, true, true, &ids) : "";
        QueryRows(
            kMostRows,
            [&](const DBRow& row) {
              const char* name = row.Cell(2);
              rows.push_back(FoundRow{row.Int(0), row.Int(1), name ? name : "", row.Int(3)});
            },
            SearchStatement(cs, tagsOnly, index).c_str());
      }
    } catch (CWarningExp&) {
      // Escape: the search ends as one that found nothing.
      transaction.Commit();
      return found;
    }
    transaction.Commit();
  }
  Transaction transaction(*this);
  // Rows come mostly folder by folder; each folder's text is asked once.
  // The check runs on the UTF-8 path; only files that exist are converted.
  // The grouping chose one location of each file; when that one has gone
  // (renamed or moved by another program), any other that still exists will
  // do.
  std::unordered_map<int, std::string> folders;
  for (const FoundRow& row : rows) {
    auto folder = folders.find(row.folder);
    if (folder == folders.end())
      folder = folders.emplace(row.folder, Utf16ToUtf8(GetPathNameWithSeparator(row.folder))).first;
    const std::string full = folder->second + row.name;
    if (FileExists(full, row.modified)) {
      found.push_back(Utf8ToUtf16(full));
    } else {
      std::u16string elsewhere = GetExistingPath(row.file);
      if (!elsewhere.empty()) found.push_back(std::move(elsewhere));
    }
  }
  transaction.Commit();
  return found;
}
