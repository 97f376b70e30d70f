/*
 * Holds the helpers behind the search language's SQL functions and the SQLite callbacks that wrap
 * them, each run inside Guarded. simple, fuzzy and permute convert their UTF-8 arguments to UTF-16
 * for the helpers, and text results go back as UTF-8 through ResultWide. fullpath reaches the
 * DBInterface given as user data at registration. WildcardToLike stands apart: it builds pattern
 * text for a query rather than running inside one.
 */
#include "database/SqlFunctions.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "database/DBInterface.h"
#include "util/EditDistance.h"
#include "util/Exceptions.h"
#include "util/Split.h"
#include "util/TextConversion.h"

std::u16string SimpleText(const std::u16string& text) {
  std::u16string letters, digits;
  for (char16_t c : text) {
    // Only ASCII letters fold; accented and other letters fail both tests below and are dropped.
    if (c >= u'A' && c <= u'Z') c = c - u'A' + u'a';
    if (c >= u'a' && c <= u'z') letters += c;
    else if (c >= u'0' && c <= u'9') digits += c;
  }
  // Digits count only when no letter was found: "IMG_0042" gives "img", "0042" gives "0042".
  return letters.empty() ? digits : letters;
}

// Windows start only at offsets 0 to u - 5, so the last four units never
// start one; a window near the end is shorter than the pattern and pays for
// the missing units. The walk stops at the first window closer than half
// the pattern.
double FuzzyMatch(const std::u16string& name, const std::u16string& pattern) {
  const int t = static_cast<int>(pattern.size());
  const int u = static_cast<int>(name.size());
  // An empty pattern would divide by zero below, and a name of four units or fewer has no window,
  // so both score 0.
  if (t == 0 || u <= 4) return 0.0;
  const int half = t / 2;
  int best = -1;
  for (int offset = 0; offset <= u - 5; ++offset) {
    int d = EditDistance(name.substr(offset), pattern, t);
    if (best < 0 || d < best) {
      best = d;
      if (d < half) break;
    }
  }
  // The score falls with the best distance: best 1 against a 4-unit pattern gives 1 - 1/4 = 0.75.
  return 1.0 - static_cast<double>(best) / t;
}

std::u16string PermuteWords(const std::u16string& text) {
  std::vector<std::u16string> words = Split(text, u' ', 0, 0);
  if (words.size() == 2) return words[1] + u' ' + words[0];
  // Words past the third are dropped: "a b c d" gives "b c a".
  if (words.size() > 2) return words[1] + u' ' + words[2] + u' ' + words[0];
  // One word, or none, leaves the text as it came.
  return text;
}

int ColorCloseRgb(const char* color, int r, int g, int b) {
  if (!color) return 0;
  // The signature is a non-empty run before the first colon; its letters are
  // not compared.
  const char* colon = std::strchr(color, ':');
  if (!colon || colon == color) return 0;
  unsigned red, green, blue;
  // Scanning from the colon reads the three hexadecimal fields after it: "x:ff:80:0" gives 255,
  // 128 and 0.
  if (std::sscanf(colon, ":%x:%x:%x", &red, &green, &blue) != 3) return 0;
  auto close = [](unsigned stored, int wanted) {
    // Widening to a signed type before subtracting keeps a stored value below the wanted one from
    // wrapping; a wanted 128 accepts 97 to 159.
    return std::llabs(static_cast<long long>(stored) - wanted) <= 31;
  };
  return close(red, r) && close(green, g) && close(blue, b) ? 1 : 0;
}

std::string WildcardToLike(const std::string& pattern) {
  // %q doubles every single quote, so the result can stand between quotes in SQL.
  SqlText quoted = FormatSql("%q", pattern.c_str());
  std::string like;
  for (const char* p = quoted.get(); *p; ++p) {
    // A user's own % becomes %% just like *, so after the template's second expansion both act as
    // LIKE wildcards: "a*b?" gives "a%%b_", which expands to "a%b_".
    if (*p == '*' || *p == '%') like += "%%";
    else if (*p == '?') like += '_';
    else like += *p;
  }
  return like;
}

namespace {

// No C++ exception may unwind through SQLite's own frames: a failure becomes
// an error of the statement that called the function, an interrupt stays an
// interrupt.
template <typename F>
void Guarded(sqlite3_context* context, F body) {
  try {
    body();
  } catch (CWarningExp&) {
    sqlite3_result_error_code(context, SQLITE_INTERRUPT);
  } catch (CExp& e) {
    // SQLite copies the message, so the temporary string may end after the call; -1 means read up
    // to the terminating zero.
    sqlite3_result_error(context, e.Message().c_str(), -1);
  } catch (std::exception& e) {
    sqlite3_result_error(context, e.what(), -1);
  } catch (...) {
    sqlite3_result_error(context, "unknown failure in an SQL function", -1);
  }
}

std::u16string WideArg(sqlite3_value* value) {
  return Utf8ToUtf16(reinterpret_cast<const char*>(sqlite3_value_text(value)));
}

void ResultWide(sqlite3_context* context, const std::u16string& text) {
  std::string utf8 = Utf16ToUtf8(text);
  // SQLITE_TRANSIENT makes SQLite copy the bytes before utf8 is destroyed on return.
  sqlite3_result_text(context, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// A NULL argument gives NULL, as SQLite's own text functions do.
bool AnyNull(int count, sqlite3_value** args) {
  for (int i = 0; i < count; ++i)
    if (sqlite3_value_type(args[i]) == SQLITE_NULL) return true;
  return false;
}

void SqlSimple(sqlite3_context* context, int count, sqlite3_value** args) {
  Guarded(context, [&] {
    if (AnyNull(count, args)) return sqlite3_result_null(context);
    ResultWide(context, SimpleText(WideArg(args[0])));
  });
}

void SqlFuzzy(sqlite3_context* context, int count, sqlite3_value** args) {
  Guarded(context, [&] {
    if (AnyNull(count, args)) return sqlite3_result_null(context);
    sqlite3_result_double(context, FuzzyMatch(WideArg(args[0]), WideArg(args[1])));
  });
}

void SqlPermute(sqlite3_context* context, int count, sqlite3_value** args) {
  Guarded(context, [&] {
    if (AnyNull(count, args)) return sqlite3_result_null(context);
    ResultWide(context, PermuteWords(WideArg(args[0])));
  });
}

void SqlFullPath(sqlite3_context* context, int, sqlite3_value** args) {
  Guarded(context, [&] {
    // The user data is the DBInterface passed to RegisterSqlFunctions.
    DBInterface* db = static_cast<DBInterface*>(sqlite3_user_data(context));
    ResultWide(context, db->GetPathNameWithSeparator(sqlite3_value_int(args[0])));
  });
}

void SqlColorCloseRgb(sqlite3_context* context, int, sqlite3_value** args) {
  Guarded(context, [&] {
    // A NULL colour comes back as a null pointer, which ColorCloseRgb answers with 0.
    const char* color = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    sqlite3_result_int(context, ColorCloseRgb(color, sqlite3_value_int(args[1]),
                                              sqlite3_value_int(args[2]),
                                              sqlite3_value_int(args[3])));
  });
}

}  // namespace

void RegisterSqlFunctions(sqlite3* connection, DBInterface* db) {
  struct Function {
    const char* name;
    int arguments;
    void (*call)(sqlite3_context*, int, sqlite3_value**);
  };
  // Each argument count is fixed, so SQLite rejects a call of the name with another number of
  // arguments.
  const Function functions[] = {
      {"fuzzy", 2, SqlFuzzy},
      {"simple", 1, SqlSimple},
      {"permute", 1, SqlPermute},
      {"colcomp_rgb", 4, SqlColorCloseRgb},
      {"fullpath", 1, SqlFullPath},
  };
  for (const Function& f : functions)
    sqlite3_create_function(connection, f.name, f.arguments, SQLITE_UTF8, db, f.call, nullptr,
                            nullptr);
}
