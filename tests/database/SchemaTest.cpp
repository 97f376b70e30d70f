#include <sqlite3.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "util/Exceptions.h"
#include "util/TextConversion.h"

namespace {

// One table's expected columns, comma-separated in declared order.
struct TableColumns {
  const char* table;
  const char* columns;
};

const TableColumns kTables[] = {
    {"path", "id,name,parent,virtual,user"},
    {"file", "id,hash,color,width,height,pixels,views"},
    {"link_file_path", "id,name,file,path,added,modified,x,y"},
    {"link_tag_file", "id,tag,file"},
    {"link_word_file", "id,word,file"},
    {"tag", "id,name,lastused"},
    {"word", "id,name"},
    {"session", "id,file,starttime,viewtime"},
    {"synonym", "id,from_tag,to_tag"},
    {"history", "id,type,link,time"},
    {"translate", "file,type,data"},
    {"relation", "id,a,b,type"},
};

// An index's name and table, and its column text exactly as written in its create statement.
struct IndexSpec {
  const char* name;
  const char* table;
  const char* columns;
};

const IndexSpec kIndexes[] = {
    {"histidx", "history", "link,time"},
    {"hashidx", "file", "hash collate nocase"},
    {"tagidx", "tag", "name collate nocase"},
    {"linkidx", "link_file_path", "file,path"},
    {"linkidx3", "link_tag_file", "file,tag"},
    {"wlinkidx1", "link_word_file", "file,word"},
    {"wlinkidx4", "link_word_file", "file"},
    {"wlinkidx3", "link_word_file", "word"},
    {"linkidx5", "link_file_path", "name collate nocase,file,path"},
    {"linkidx7", "link_tag_file", "tag"},
    {"linkidx8", "link_tag_file", "file"},
    {"pathidx", "path", "virtual"},
    {"pathidx4", "path", "parent"},
    {"pathidx3", "path", "name collate nocase"},
    {"pathidx2", "path", "name collate nocase"},
    {"synidx", "synonym", "from_tag"},
    {"hisidx", "history", "time"},
    {"sesidx", "session", "file"},
    {"sesidx2", "session", "starttime"},
    {"dateidx", "link_file_path", "modified"},
    {"dateidx2", "link_file_path", "added"},
    {"linkpathidx2", "link_file_path", "path,modified,name"},
};

std::string ColumnsOf(DBInterface& db, const char* table) {
  DBTable info = db.QueryTable("pragma table_info(%q)", table);
  std::string columns;
  for (int row = 0; row < info.Rows(); ++row) {
    if (row) columns += ',';
    columns += info.Cell(row, 1);
  }
  return columns;
}

// Everything the schema holds, as SQLite keeps it.
std::vector<std::string> SchemaOf(DBInterface& db) {
  // Ordering by name makes two reads of the same schema comparable. Each row becomes
  // 'type|name|tbl_name|sql|', with NULL spelled out, since sql is NULL for automatic indexes.
  DBTable master = db.QueryTable("select type,name,tbl_name,sql from sqlite_master order by name");
  std::vector<std::string> rows;
  for (int row = 0; row < master.Rows(); ++row) {
    std::string line;
    for (int column = 0; column < 4; ++column) {
      const char* cell = master.Cell(row, column);
      line += std::string(cell ? cell : "NULL") + '|';
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace

TEST_F(LibraryTest, NewLibraryHasTheTwelveTablesWithTheirColumns) {
  // SQLite makes sqlite_sequence for AUTOINCREMENT tables, and it is not one of the library's own
  // twelve.
  EXPECT_EQ(db.QueryInt("select count(*) from sqlite_master where type='table' and "
                        "name<>'sqlite_sequence'"),
            12);
  for (const TableColumns& t : kTables) EXPECT_EQ(ColumnsOf(db, t.table), t.columns) << t.table;
}

TEST_F(LibraryTest, NewLibraryHasTheTwentyTwoIndexes) {
  // Indexes that SQLite makes for unique constraints have NULL sql, so only named indexes are
  // counted.
  EXPECT_EQ(db.QueryInt("select count(*) from sqlite_master where type='index' and sql not null"),
            22);
  for (const IndexSpec& index : kIndexes) {
    DBTable row =
        db.QueryTable("select tbl_name,sql from sqlite_master where name='%q'", index.name);
    ASSERT_EQ(row.Rows(), 1) << index.name;
    EXPECT_STREQ(row.Cell(0, 0), index.table);
    // The stored sql is compared whole, so the spacing and case of each create statement matter.
    EXPECT_EQ(std::string(row.Cell(0, 1)), std::string("CREATE INDEX ") + index.name + " on " +
                                                 index.table + " (" + index.columns + ")");
  }
}

TEST_F(LibraryTest, OpeningAgainChangesNothing) {
  db.Exec("insert into tag (name) values ('sunset')");
  std::vector<std::string> before = SchemaOf(db);
  // A second connection to the fixture's file runs the opening steps again on a library that
  // already has its schema and a row.
  DBInterface again;
  again.OpenFile(folder.WideFile("library.db"));
  EXPECT_EQ(SchemaOf(again), before);
  EXPECT_EQ(again.QueryInt("select count(*) from tag where name='sunset'"), 1);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST(Schema, FileThatIsNoDatabaseFailsAndIsLeftAsItWas) {
  TestFolder folder;
  BoxCapture boxes;
  // Plain text bytes with no database header; the last check proves opening wrote nothing over
  // them.
  const std::string bytes(4096, 'x');
  std::string path = folder.Write("notes.db", bytes);
  DBInterface db;
  std::string message;
  try {
    db.OpenFile(folder.WideFile("notes.db"));
  } catch (DBExp& e) {
    message = e.Message();
  }
  const std::string expected =
      "file is not a database\nQuery: create table if not exists path (id INTEGER PRIMARY KEY "
      "autoincrement,name text not null,parent int,virtual int default 0,user int default 0,"
      "unique(name,parent,user));";
  EXPECT_EQ(message, expected);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{expected});
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

// The box names the file and the system's reason.
TEST(Schema, FileThatCannotBeOpenedFailsWithTheOpenMessage) {
  TestFolder folder;
  folder.Write("file", "x");
  // 'missing/folder' does not exist, and 'file' is the regular file written above, so a path
  // through it is not a directory.
  const struct {
    std::string path, reason;
  } cases[] = {
      {folder.File("missing/folder/library.db"), "No such file or directory"},
      {folder.File("file/library.db"), "Not a directory"},
  };
  for (const auto& c : cases) {
    BoxCapture boxes;
    DBInterface db;
    EXPECT_THROW(db.OpenFile(Utf8ToUtf16(c.path)), CExp);
    // After a failed open, the object reports that it is not open.
    EXPECT_FALSE(db.IsOpen());
    // The box joins the fixed text, the path and the system's reason for that path.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"sqlite3_open fails\n" + c.path + ": " + c.reason});
  }
}

// Folder names are case-sensitive on this system; the user flag takes part in
// the key, the virtual flag does not.
TEST_F(LibraryTest, PathRowsAreUniqueByExactNameParentAndUser) {
  // 'Photos' and 'photos' are both accepted, and the third row differs from the first in user, so
  // it is accepted too.
  db.Exec("insert into path (name,parent,virtual,user) values ('Photos',1,0,0)");
  db.Exec("insert into path (name,parent,virtual,user) values ('photos',1,0,0)");
  db.Exec("insert into path (name,parent,virtual,user) values ('Photos',1,1,1)");
  // This row matches the first on name, parent and user, so it is refused.
  EXPECT_THROW(db.Exec("insert into path (name,parent,virtual,user) values ('Photos',1,1,0)"),
               DBExp);
}

TEST_F(LibraryTest, ConstraintsRefuseSelfSynonymsSecondTargetsAndUnorderedRelations) {
  // 4,4 names itself. 1,3 gives tag 1 a second target after the 1,2 row inserted below. 7,3 has a
  // above b. 5,5 relates a tag to itself.
  const char* refused[] = {
      "insert into synonym (from_tag,to_tag) values (4,4)",
      "insert into synonym (from_tag,to_tag) values (1,3)",
      "insert into relation (a,b,type) values (7,3,0)",
      "insert into relation (a,b,type) values (5,5,0)",
  };
  db.Exec("insert into synonym (from_tag,to_tag) values (1,2)");
  for (const char* statement : refused) EXPECT_THROW(db.Exec(statement), DBExp) << statement;
  // Only the 1,2 row remains, and no relation row got in.
  EXPECT_EQ(db.QueryInt("select count(*) from synonym"), 1);
  EXPECT_EQ(db.QueryInt("select count(*) from relation"), 0);
}
