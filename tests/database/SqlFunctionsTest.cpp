/*
 * Tests the SQL functions simple, fuzzy, permute, colcomp_rgb and fullpath, which the library
 * makes available on its connection, plus the C++ helpers WildcardToLike and FuzzyMatch. Each case
 * runs through a statement. Fuzzy cases also run through FuzzyMatch directly, so both must give
 * the same score. The fullpath cases also check that an error or interrupt from the query fullpath
 * runs inside the outer statement reaches the caller as the matching exception.
 */
#include <string>

#include "LibraryFixture.h"
#include "database/SqlFunctions.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// Runs a one-argument template and returns its first cell, or 'NULL' for a NULL cell or no row, so
// a NULL result can be told apart from empty text.
std::string Text(DBInterface& db, const char* tmpl, const std::string& argument) {
  DBTable table = db.QueryTable(tmpl, argument);
  const char* cell = table.Rows() > 0 ? table.Cell(0, 0) : nullptr;
  return cell ? cell : "NULL";
}

}  // namespace

TEST_F(LibraryTest, SimpleKeepsLettersOrElseDigits) {
  // Letters win over digits: 'Summer 2008' keeps only 'summer', while '1-2' has no letter and
  // keeps '12'. Only ASCII letters count, so 'Café' loses its é and 'Ünï 7' keeps just 'n'.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Summer 2008", "summer"}, {"1-2", "12"},          {"Café", "caf"},  {"ABC def", "abcdef"},
      {"12 Monkeys", "monkeys"}, {"", ""},               {"?!.,", ""},     {"Ünï 7", "n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(db, "select simple('%q')", c.in), c.out) << c.in;
  // The empty %s argument lets the helper run a template with no real argument. NULL in gives NULL
  // out.
  EXPECT_EQ(Text(db, "select simple(NULL)%s", ""), "NULL");
}

TEST_F(LibraryTest, FuzzyScoresTheFirstCloseWindowOrElseTheBest) {
  // 'holiday' against 'holyday' differs in one of seven units, giving 1 - 1/7. 'abcd' scores 0
  // even against itself, while 'abcde' scores 1: by the rule noted below, a four-unit name has no
  // window at all.
  struct Case {
    const char* name;
    const char* pattern;
    double score;
  } cases[] = {
      {"holiday", "", 0.0},
      {"abcd", "abcd", 0.0},
      {"abcde", "abcde", 1.0},
      {"ABCDE", "abcde", 1.0},
      {"holiday", "holyday", 1.0 - 1.0 / 7},
      // "xbeac" is 2 away, not below half of 5: the walk goes on to "beach".
      {"xbeach", "beach", 1.0},
      // The name's last four units never start a window, so "ab" is not found.
      {"qqqqqab", "ab", 0.0},
      // Every window misses by 2 of 3; the best is kept.
      {"abxxxxx", "aby", 1.0 - 1.0 / 3},
      // A one-unit pattern never stops early; its best window is a match.
      {"qqqqqz", "z", 0.0},
      {"zqqqqq", "z", 1.0},
  };
  for (const Case& c : cases) {
    DBTable row = db.QueryTable("select fuzzy('%q','%q')", c.name, c.pattern);
    EXPECT_DOUBLE_EQ(row.Double(0, 0), c.score) << c.name << " / " << c.pattern;
    // FuzzyMatch takes UTF-16 and must agree with the SQL function on every case.
    EXPECT_DOUBLE_EQ(FuzzyMatch(Utf8ToUtf16(c.name), Utf8ToUtf16(c.pattern)), c.score);
  }
}

TEST_F(LibraryTest, PermuteRotatesTheFirstWordToTheEnd) {
  // With one word the text comes back unchanged, blanks included. With two words, the run of
  // blanks between them becomes a single blank.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"new york", "york new"},
      {"new york city hall", "york city new"},
      {"paris", "paris"},
      {"  paris  ", "  paris  "},
      {"Zürich Straße", "Straße Zürich"},
      {"a  b", "b a"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(db, "select permute('%q')", c.in), c.out) << c.in;
}

TEST_F(LibraryTest, ColcompAcceptsWithin31InEveryChannel) {
  // With a stored channel of 80 (128), the tolerance of 31 accepts 97 and refuses 96, and 160 is
  // 32 above. Colour text with no signature before the channels, or with fewer than three
  // channels, gives 0.
  struct Case {
    const char* color;
    int r, g, b;
    int result;
  } cases[] = {
      {"AAAAAAAAAAA:80:80:80", 128, 128, 128, 1},
      {"AAAAAAAAAAA:80:80:80", 97, 128, 128, 1},
      {"AAAAAAAAAAA:80:80:80", 96, 128, 128, 0},
      {"AAAAAAAAAAA:80:80:80", 128, 128, 160, 0},
      {"AAAAAAAAAAA:ff:ff:ff", 255, 255, 255, 1},
      {"no colons at all", 0, 0, 0, 0},
      {":80:80:80", 128, 128, 128, 0},
      {"AAAAAAAAAAA:80:80", 128, 128, 128, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db.QueryInt("select colcomp_rgb('%q',%d,%d,%d)", c.color, c.r, c.g, c.b), c.result)
        << c.color << " " << c.r;
  }
  // A NULL colour gives 0, not an error.
  EXPECT_EQ(db.QueryInt("select colcomp_rgb(NULL,0,0,0)"), 0);
}

// Single quotes and percent signs are both doubled, so the result survives one more printf-style
// expansion and then a SQL literal. Then * becomes % and ? becomes _.
TEST(WildcardToLike, QuotesThenTurnsWildcardsIntoLikeOnes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"*beach*", "%%beach%%"}, {"img_?", "img__"}, {"Bob's", "Bob''s"},
      {"100%", "100%%"},        {"%d%s", "%%d%%s"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardToLike(c.in), c.out) << c.in;
}

// The converted pattern is pasted into a template and expanded once more; the
// user's quotes and percent signs must arrive as the LIKE pattern they meant.
TEST_F(LibraryTest, WildcardPatternsMatchThroughAStatement) {
  // The names hold a quote, percent signs, an underscore and format specifiers, so each conversion
  // rule is tried through a real statement.
  const char* names[] = {"Bob's beach", "100% sure", "100 times", "img_1", "imgx1", "%d%s"};
  for (const char* name : names) db.Exec("insert into tag (name) values ('%q')", name);
  // '100%' expands back to LIKE '100%', which matches both '100% sure' and '100 times'. 'img_1'
  // keeps _ as a LIKE wildcard, so it matches 'imgx1' too. '%d%s' matches only the one name
  // containing a d and then an s.
  struct Case {
    const char* pattern;
    int matches;
  } cases[] = {
      {"*'s*", 1}, {"100%", 2}, {"100%*", 2}, {"img?1", 2}, {"img_1", 2}, {"%d%s", 1},
      {"*", 6},
  };
  for (const Case& c : cases) {
    std::string statement = "select count(*) from tag where name like '" +
                            WildcardToLike(c.pattern) + "'";
    EXPECT_EQ(db.QueryInt(statement.c_str()), c.matches) << c.pattern;
  }
}

TEST_F(LibraryTest, FullpathEndsFoldersWithSlashAndVirtualPathsWithBackslash) {
  // kNotVirtual and kNotUserView make real folders; the true flags make virtual paths such as a
  // search and a view.
  int root = db.GetPathId(u"/", kNotVirtual, kNotUserView);
  int folder = db.GetPathId(u"/tmp/a b", kNotVirtual, kNotUserView);
  int search = db.GetPathId(u"fast: date:25/12/2010", true, false);
  int nested = db.GetPathId(u"views\\summer", true, true);
  // A real folder ends in '/', and the root stays a single '/'. A virtual path ends in a
  // backslash. An id with no row gives a lone backslash, and so does NULL.
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {root, "/"},
      {folder, "/tmp/a b/"},
      {search, "fast: date:25/12/2010\\"},
      {nested, "views\\summer\\"},
      {9999, "\\"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(db, "select fullpath(%s)", std::to_string(c.id)), c.text) << c.id;
  EXPECT_EQ(Text(db, "select fullpath(NULL)%s", ""), "\\");
}

// fullpath runs a query of its own while the outer statement runs; its
// failure must come back as a failure of the outer statement.
TEST_F(LibraryTest, FailureInsideFullpathFailsTheOuterStatement) {
  // Adding 100 to the folder's id names no row, so the failure can only come from fullpath's own
  // query meeting the renamed table.
  int folder = db.GetPathId(u"/tmp/a", kNotVirtual, kNotUserView);
  db.Exec("alter table path rename to moved");
  EXPECT_THROW(db.QueryInt("select fullpath(%d)", folder + 100), DBExp);
  db.Exec("alter table moved rename to path");
  // Renaming the table back must find the path rows intact after the failed statement.
  EXPECT_EQ(db.QueryInt("select count(*) from path"), 3);
}

namespace {

int Interrupt(void*) { return 1; }

}  // namespace

TEST_F(LibraryTest, InterruptInsideFullpathStaysAnInterrupt) {
  const char* query =
      "with recursive n(i) as (select 1 union all select i+1 from n where i<100000) "
      "select count(fullpath(i)) from n";
  // Every progress callback interrupts, so the interrupt can land while fullpath's inner query
  // runs. It must still arrive as CWarningExp, not DBExp.
  db.SetProgressHandler(Interrupt, nullptr);
  EXPECT_THROW(db.QueryInt(query), CWarningExp);
  db.SetProgressHandler(nullptr, nullptr);
  // The connection answers normally once the handler is removed.
  EXPECT_EQ(db.QueryInt("select length(fullpath(0))"), 1);
}
