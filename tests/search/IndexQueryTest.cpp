/*
 * Tests how the database turns tag and word patterns into id lists and builds the SQL that selects
 * indexed files from terms. IdTest fills the tag, synonym and word tables with fixed ids so that
 * expected ids and SQL can be written out exactly. Terms of one group are joined by intersect, and
 * a '-' term by except. OR starts a new group, and groups are joined by UNION. The expected
 * strings show later terms and later groups coming first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SearchFixture.h"

namespace {

// Tags a 1, b 2, c 3, twin1 4 and twin2 5 (both synonyms of c), wild 6;
// words a 7, wild 8.
class IdTest : public SearchLibraryTest {
 protected:
  IdTest() {
    db.Exec("insert into tag (id,name) values (1,'aaa'),(2,'bbb'),(3,'ccc'),(4,'twin one'),"
            "(5,'twin two'),(6,'wildcard')");
    // Both twin tags point to ccc, so matching either one yields id 3.
    db.Exec("insert into synonym (from_tag,to_tag) values (4,3),(5,3)");
    db.Exec("insert into word (id,name) values (7,'aaa'),(8,'wildcards')");
  }
};

// kA is the select for "@aaa" with words included: tag 1 united with word 7, including the double
// space the builder emits before UNION. kB holds only a tag select because bbb has no word row.
const std::string kA = "SELECT file FROM (SELECT file FROM link_tag_file WHERE tag in (1)  UNION "
                       "SELECT file FROM link_word_file WHERE word in (7)) ";
const std::string kB = "SELECT file FROM (SELECT file FROM link_tag_file WHERE tag in (2) ) ";

}  // namespace

TEST_F(IdTest, PatternsGiveTheIdsOfMatchingRowsWithSynonymsFollowed) {
  // Each matched tag is replaced by its synonym target and duplicates are kept, so the two twins
  // give "3,3". Plain names match without regard to case, so "AAA" finds 1.
  EXPECT_EQ(db.MatchTagIds("%%twin%%"), "3,3");
  EXPECT_EQ(db.MatchTagIds("~twin one"), "3");
  EXPECT_EQ(db.MatchTagIds("AAA"), "1");
  EXPECT_EQ(db.MatchTagIds("%%wild%%"), "6");
  EXPECT_EQ(db.MatchWordIds("%%wild%%"), "8");
  EXPECT_EQ(db.MatchWordIds("~wildcard"), "8");
  EXPECT_EQ(db.MatchTagIds("%%%%%%"), "");
  EXPECT_EQ(db.MatchTagIds(""), "");
  EXPECT_EQ(db.MatchTagIds("~"), "");
  EXPECT_EQ(db.MatchWordIds("zzz"), "");
  // Once a tag is literally named "~", the bare "~" pattern finds it.
  db.Exec("insert into tag (id,name) values (9,'~')");
  EXPECT_EQ(db.MatchTagIds("~"), "9");
}

TEST_F(IdTest, IndexQueryIntersectsGroupsSubtractsExclusionsAndUnitesAlternatives) {
  struct Case {
    std::vector<std::u16string> terms;
    bool withWords;
    std::string query;
  } cases[] = {
      {{}, true, ""},
      {{u"@aaa"}, true, "SELECT file FROM (" + kA + ")"},
      {{u"@aaa", u"@bbb"}, true, "SELECT file FROM (" + kB + "intersect " + kA + ")"},
      {{u"@aaa", u"OR", u"@bbb"}, true,
       "SELECT file FROM (" + kB + ") UNION SELECT file FROM (" + kA + ")"},
      {{u"@aaa", u"-@bbb"}, true, "SELECT file FROM (" + kA + "except " + kB + ")"},
      {{u"@aaa", u"zzz"}, true, "SELECT file FROM (SELECT 0 as file intersect " + kA + ")"},
      {{u"zzz", u"OR", u"yyy"}, true, ""},
      {{u"@aaa"}, false, "SELECT file FROM (SELECT file FROM link_tag_file WHERE tag in (1) )"},
      // An OR that leaves a group empty, and a group of exclusions only,
      // stand for no group at all.
      {{u"@aaa", u"OR"}, true, "SELECT file FROM (" + kA + ")"},
      {{u"OR", u"OR", u"@aaa"}, true, "SELECT file FROM (" + kA + ")"},
      {{u"-@aaa"}, true, ""},
  };
  // An unknown term inside a group becomes "SELECT 0 as file". Alternatives made only of unknown
  // terms give no query at all. With withWords false, the word select is left out.
  for (const Case& c : cases) EXPECT_EQ(db.BuildIndexQuery(c.terms, c.withWords), c.query);
}

TEST_F(IdTest, CompiledPatternsAreLookedUpAsTheyStand) {
  // A quoted "OR" is a word, not a marker; a quote in a word is doubled once.
  db.Exec("insert into tag (id,name) values (10,'or'),(11,'it''s')");
  // Through the three-argument BuildIndexQuery, "OR" is matched as the name 'or' (id 10) and does
  // not split groups. "it''s" finds id 11, so the pattern text gets no further quoting.
  std::vector<IndexTerm> terms{{"OR", false, false}, {"it''s", false, false}};
  EXPECT_EQ(db.BuildIndexQuery(terms, false, true),
            "SELECT file FROM (SELECT file FROM link_tag_file WHERE tag in (11) intersect "
            "SELECT file FROM link_tag_file WHERE tag in (10) )");
  // A term the index does not know adds nothing to its group.
  terms = {{"%%zzz%%", false, false}, {"aaa", false, false}};
  // Here an unknown pattern adds nothing, unlike the "SELECT 0" of the typed-term case.
  EXPECT_EQ(db.BuildIndexQuery(terms, false, true),
            "SELECT file FROM (SELECT file FROM link_tag_file WHERE tag in (1) )");
}

TEST_F(IdTest, ManyTermsKeepEveryGroupTogether) {
  std::vector<std::u16string> terms;
  // k = 4, 9, 14 and 19 are OR, giving four groups of four "@aaa" terms. The final OR leaves an
  // empty group, which is dropped.
  for (int k = 0; k < 20; ++k) terms.push_back(k % 5 == 4 ? u"OR" : u"@aaa");
  std::string query = db.BuildIndexQuery(terms, false);
  std::string select = "SELECT file FROM link_tag_file WHERE tag in (1) ";
  std::string group = select + "intersect " + select + "intersect " + select + "intersect " + select;
  EXPECT_EQ(query, "SELECT file FROM (" + group + ") UNION SELECT file FROM (" + group +
                       ") UNION SELECT file FROM (" + group + ") UNION SELECT file FROM (" + group + ")");
}
