#pragma once
// The library database: one SQLite connection and everything the program
// asks of it. Statements are printf-style templates expanded by SQLite's own
// formatter: "%q" doubles the single quotes of a text, "%d" an int, "%f" a
// double, "%%" a percent sign. User text reaches SQL only through "%q" or
// WildcardToLike, never by pasting it into a template.

#include <memory>
#include <string>
#include <vector>

#include "database/DBBase.h"
#include "database/DBClock.h"
#include "database/DBRow.h"
#include "database/DBTable.h"
#include "database/LibraryOptions.h"
#include "database/OpenSession.h"
#include "database/SearchTypes.h"
#include "database/TagCount.h"
#include "metadata/ColorStats.h"

class DBFile;

// The isVirtual and user flags of the path calls for a folder on disk: it is
// neither a virtual path nor a user view.
constexpr bool kNotVirtual = false;
constexpr bool kNotUserView = false;

// The arguments a template may take. Anything else (a wide text, a long, an
// unsigned) fails to compile rather than reach the C formatter as the wrong type.
inline int SqlArg(int value) { return value; }
inline int SqlArg(bool value) { return value ? 1 : 0; }
inline double SqlArg(double value) { return value; }
inline double SqlArg(float value) { return value; }
inline const char* SqlArg(const char* value) { return value; }
inline const char* SqlArg(const std::string& value) { return value.c_str(); }

// One statement text made by sqlite3_vmprintf.
struct SqlTextFree {
  void operator()(char* text) const;
};
using SqlText = std::unique_ptr<char, SqlTextFree>;
SqlText FormatSql(const char* tmpl, ...);

// What a history row records: a search, a folder or a user view was opened.
enum HistoryType {
  HistorySearch = 0,
  HistoryFolder = 1,
  HistoryView = 2,
};

// The progress callback of a long search: non-zero interrupts the statement.
using ProgressCallback = int (*)(void* argument);

class DBInterface : public DBBase {
 public:
  DBInterface();
  ~DBInterface() override;

  // Opens the file named by the DatabaseLocation setting, copies the settings
  // the library reads later and creates the schema. "sqlite3_open fails", a
  // line break, the path, ": " and the system's reason as CExp when SQLite
  // cannot open it; a DBExp when the file is no database. A lock another
  // process holds is waited for up to 2 seconds by every statement.
  void Open();
  // The same on a given file, without reading any setting: the library
  // options start from their defaults, whatever an earlier file had.
  void OpenFile(const std::u16string& path);
  bool IsOpen() const { return connection_ != nullptr; }
  const std::u16string& DatabasePath() const { return databasePath_; }
  sqlite3* Connection() const { return connection_; }

  // The runners. An SQL error shows the warning box and throws DBExp with
  // SQLite's text, "\nQuery: " and the statement; an interrupted statement
  // throws CWarningExp("Interrupted") without a box.
  template <typename... A>
  void Exec(const char* tmpl, const A&... args) {
    ExecStatement(FormatSql(tmpl, SqlArg(args)...).get());
  }
  // The first cell of the first row; 0 (0.0) for no row or NULL.
  template <typename... A>
  int QueryInt(const char* tmpl, const A&... args) {
    DBTable table = TableOf(FormatSql(tmpl, SqlArg(args)...).get());
    return table.Rows() > 0 ? table.Int(0, 0) : 0;
  }
  template <typename... A>
  double QueryDouble(const char* tmpl, const A&... args) {
    DBTable table = TableOf(FormatSql(tmpl, SqlArg(args)...).get());
    return table.Rows() > 0 ? table.Double(0, 0) : 0.0;
  }
  template <typename... A>
  DBTable QueryTable(const char* tmpl, const A&... args) {
    return TableOf(FormatSql(tmpl, SqlArg(args)...).get());
  }
  // Steps the statement and hands each row to `read`, stopping after
  // maxRows rows (the first rows of the whole table).
  template <typename... A>
  void QueryRows(int maxRows, const RowReader& read, const char* tmpl, const A&... args) {
    StepRows(FormatSql(tmpl, SqlArg(args)...).get(), maxRows, read);
  }
  int LastInsertRowId() const;

  // Runs the callback about every 5000 virtual-machine steps of any statement;
  // nullptr removes it. The callback may show a frame but must not run a query.
  void SetProgressHandler(ProgressCallback callback, void* argument);
  // True while the progress callback runs: what it draws must not query.
  bool InProgressHandler() const { return inProgressHandler_; }

  void SetClock(DBClock clock) { clock_ = std::move(clock); }

  // Counts the transactions that ended without their commit, each of which
  // dropped every cache of library rows. An id remembered outside the library
  // (DBFile::id) is good only while the count it was found under holds.
  int CacheGeneration() const { return cacheGeneration_; }

  // The settings this connection reads on every file it indexes.
  const LibraryOptions& Options() const { return options_; }
  void SetOptions(const LibraryOptions& options) { options_ = options; }

  // Paths: folders ("/" separated, the root folder being the top row of empty
  // name), stored searches and user views ("\" separated, virtual rows).
  int CreatePathId(const std::u16string& text, int parent, bool isVirtual, bool user);
  int GetPathId(const std::u16string& text, bool isVirtual, bool user);
  std::u16string GetPathName(int id);
  // GetPathName with the separator that belongs after it: "/" for a folder,
  // "\" for a virtual path and for an id without a row.
  std::u16string GetPathNameWithSeparator(int id);
  bool IsUserPath(int id);
  bool IsVirtualPath(int id);
  int FindUserView(const std::u16string& name);
  std::u16string UniqueViewName(const std::u16string& name);
  int SumPathViews(int id);
  int SumDirectoryViews(const std::u16string& folder);

  // Tags. A name matches a tag whose name is equal ignoring ASCII case; no
  // character of it has a pattern meaning. A synonym is followed one step.
  int GetTagId(const std::u16string& name, bool followSynonyms);
  bool TagExists(const std::u16string& name);
  void DeleteTag(const std::u16string& name);
  // Whether the name, blanks at its ends cut, is long enough for a tag: at
  // least 3 characters (UTF-16 units).
  static bool IsTagName(const std::u16string& name);
  // Blanks are cut from both ends of each name; names shorter than 3 are skipped.
  void AddTags(int file, const std::vector<std::u16string>& names);
  void RemoveTags(int file, const std::vector<std::u16string>& names);
  // The same for comma-separated names; double quotes keep commas in a name.
  void AddTagsText(int file, const std::u16string& text);
  void RemoveTagsText(int file, const std::u16string& text);
  // Makes the first tag a synonym of the second, moving its pictures over.
  void CombineTags(int from, int into);
  // The tag panel's lists, each read once per run and then served as it was.
  std::vector<TagCount> GetTopTags();
  std::vector<std::u16string> GetConnectedTags();
  std::vector<std::u16string> GetRecentTags();
  std::vector<std::u16string> GetFileTags(int file);
  // Earlier fast and deep searches that extend the typed text, newest first.
  std::vector<std::u16string> GetSearchSuggestions(std::u16string text);

  // Relations between pictures (by file id), history and viewing sessions.
  void AddRelation(int file, int other, int type);
  std::vector<int> GetRelatedFiles(int file);
  void AddHistory(int type, int path);
  std::vector<int> GetRecentHistory();
  void BeginSession(int file);
  void EndSession(int file);
  void ShiftSessionStart(int file, int milliseconds);

  // Files. One file row per distinct content (the MD5 of its bytes), linked to
  // every folder, search and user view that lists it by name, with the file's
  // last-write time when linked, the time the link was made and the picture's
  // canvas position. A file whose bytes cannot be read gets neither a row nor
  // a link: the operations that would make them throw CWarningExp.
  // AddFile links the file to the given path; GetFileId to the folder or view
  // the file is shown through.
  int AddFile(int path, DBFile& file);
  // The file linked to the path under this name and last-write time; 0 when
  // none is, and then AddFile will read the file for its digest.
  int LinkedFile(int path, const std::string& name, int modified);
  int GetFileId(DBFile& file);
  // After the file's bytes were rewritten in place: the new content takes over
  // this appearance of the old one (links, position, tags, rotation,
  // relations, sessions). Sets file.id, file.hash and file.modified.
  void RehashFile(int oldId, DBFile& file, bool reindex);
  // After the program renamed or moved the file that file.path names to the
  // path `to`: the file's link in its old folder under its old name becomes
  // its link in the new folder under the new name (whatever stale link stood
  // there replaced), keeping its added and last-write times, and its position
  // when keepPosition is set; the views and searches listing the old name
  // take the new one unless another folder still holds the file under it; the
  // new name's words join the index. One transaction of its own; the DBFile
  // itself is left as it is.
  void FollowRename(DBFile& file, const std::u16string& to, bool keepPosition);
  // The first folder location of the content that still exists with its
  // linked time; empty when none.
  std::u16string GetExistingPath(int file);
  // One existing location per content linked to the path, in link order.
  std::vector<std::u16string> GetPathFiles(int path);
  void RemoveFileLink(DBFile& file, int fileId, bool user);
  // The link in the folder of the file where it is now (sourcePath) under its
  // name, whatever content it names: for a file that was deleted.
  void RemoveFolderLink(const DBFile& file);
  // The link's added time, 0 when there is no such link.
  int GetAddedTime(const std::u16string& name, int path, int modified);
  // Stored only on the link made with this last-write time.
  void SetPosition(const std::u16string& name, int file, int path, int modified, float x, float y);
  bool GetPosition(const std::u16string& name, int modified, int path, float& x, float& y);

  // The word index: words of file names and IPTC texts, within the length
  // limits read when the library was opened. Words are never removed.
  // Returns the number of words within the limits (repeats counted).
  int AddWords(int file, const std::u16string& text, bool cutExtension);
  // Never fails: a file without readable IPTC data simply adds nothing.
  void IndexIptcWords(int file, const std::u16string& path);
  void IndexFileWords(int file, const DBFile& source);

  // What is learnt of a picture's content, stored once per file row.
  void SetRotation(DBFile& file, float degrees);
  double GetRotation(DBFile& file);
  // Reads the stored width and height; false (both untouched) when no size is
  // stored.
  bool LoadSize(DBFile& file, int& width, int& height);
  // Finishes and averages the colour record and stores it with the size.
  void StoreColor(DBFile& file, ColorStats& color, int width, int height);
  // Signature and average colour as stored; both flags clear when there is
  // none or it does not parse. Bins and count are always 0.
  ColorStats GetColor(int file);
  void IncrementViews(int file);
  // The file's IPTC keywords; empty on any failure.
  std::vector<std::u16string> GetIptcKeywords(const DBFile& file);

  // The search language (defined in search/). The terms are the typed text
  // split at blanks, double quotes keeping a phrase together behind "@".
  // Given ids, the compiler and the index query look up only the patterns
  // not found there, and add what they find (one search shares one).
  CompiledSearch CompileSearch(std::vector<std::u16string> terms, SearchMode mode, bool deep,
                               SearchIds* ids = nullptr);
  // The ids of the words, or of the tags (each replaced by its synonym's
  // target), matching a compiled pattern, joined by ","; "" for none. The
  // forms with ids look up only a pattern not already there.
  std::string MatchWordIds(const std::string& pattern);
  std::string MatchTagIds(const std::string& pattern);
  std::string MatchWordIds(const std::string& pattern, SearchIds& ids);
  std::string MatchTagIds(const std::string& pattern, SearchIds& ids);
  // One statement yielding the file ids the index terms stand for; "" when no
  // term is known to the tag (and word) index. The first form reads typed
  // terms ("OR", "-", "~", "@"), the second the compiler's patterns.
  std::string BuildIndexQuery(std::vector<std::u16string> terms, bool withWords);
  std::string BuildIndexQuery(std::vector<IndexTerm> terms, bool withWords, bool skipUnknown,
                              SearchIds* ids = nullptr);
  // Full paths of the existing matching files: the fast (index) search, the
  // deep one, or the tags-only one. An interrupted search finds nothing.
  std::vector<std::u16string> Search(const std::vector<std::u16string>& terms, bool tagsOnly,
                                     bool deep);
  // One existing location per file of the index query ("" when it has none).
  std::vector<std::u16string> FindInIndex(const std::vector<std::u16string>& terms, bool withWords);
  // Tag names matching search terms (at most 50), and completions of a typed
  // tag name (at most 10).
  std::vector<std::u16string> FindTags(const std::vector<std::u16string>& terms);
  std::vector<std::u16string> CompleteTag(const std::u16string& text);
  // Tag names resembling the picture's name and IPTC texts, and the tags of
  // its neighbours in time; a name once for every query that found it.
  std::vector<std::u16string> SuggestTags(const DBFile& file);

 private:
  void OpenConnection(const std::u16string& path);
  // Rows made inside a transaction that rolled back are gone, and SQLite hands
  // their ids to the next rows it makes: nothing read since may be kept.
  void ForgetCachedRows();
  static void RollbackThunk(void* self);
  void CreateSchema();
  void ExecStatement(const char* statement);
  DBTable TableOf(const char* statement);
  void StepRows(const char* statement, int maxRows, const RowReader& read);
  [[noreturn]] void Fail(int code, char* error, const char* statement);
  void CheckNotInProgressHandler() const;
  static int ProgressThunk(void* self);

  // One row under a parent: the existing one or a new one.
  int FindOrMakePathRow(const std::u16string& name, int parent, bool isVirtual, bool user);
  int CreateNormalisedPathId(const std::u16string& text, int parent, bool isVirtual, bool user);
  struct PathName {
    std::u16string text;
    bool found;
    bool isVirtual;
  };
  PathName ReadPathName(int id);

  int FindTagRow(const std::string& name);

  // The path of the view the file is shown through, else of its folder.
  int ContextPathId(const DBFile& file);
  void InsertLink(const std::string& name, int file, int path, int modified);
  void MoveLink(const std::string& name, int from, int to, int path, int modified);

  DBClock clock_;
  LibraryOptions options_;
  std::vector<OpenSession> openSessions_;
  std::vector<TagCount> topTags_;
  std::vector<std::u16string> connectedTags_;
  std::vector<std::u16string> recentTags_;
  ProgressCallback progressCallback_ = nullptr;
  void* progressArgument_ = nullptr;
  bool inProgressHandler_ = false;
  int cacheGeneration_ = 0;
};

// The one library of the program, opened by the main screen.
extern DBInterface TheDB;

// Deletes every history row.
void ClearHistory();
