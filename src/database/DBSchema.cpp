/*
 * Builds the library's schema on the open connection: every table, then every index, each created
 * only when it is absent, so running it on an existing library leaves its tables and indexes as
 * they are. The uniqueness rules here are what the "insert or ignore" statements elsewhere rely
 * on, such as one link per name, file and folder. The checks keep a tag from being its own synonym
 * and require a relation's smaller id to be stored in a. After the commit the connection is tuned
 * and the custom SQL functions are registered on it.
 */
#include <sqlite3.h>

#include "database/DBInterface.h"
#include "database/SqlFunctions.h"
#include "database/Transaction.h"

namespace {

// Folder and file names compare exactly, as the file system does; only the
// look-ups of labels and view names ask for "collate nocase" themselves.
const char* const kTables[] = {
    "create table if not exists path (id INTEGER PRIMARY KEY autoincrement,name text not null,"
    "parent int,virtual int default 0,user int default 0,unique(name,parent,user));",
    "create table if not exists file (id INTEGER PRIMARY KEY autoincrement,"
    "hash text not null unique collate nocase,color text,width int,height int,pixels int,"
    "views int not null default 0);",
    "create table if not exists link_file_path (id INTEGER PRIMARY KEY autoincrement,"
    "name text not null,file int not null,path int not null,added int not null default 0,"
    "modified int not null default 0,x real,y real,unique(name,file,path));",
    "create table if not exists link_tag_file (id INTEGER PRIMARY KEY autoincrement,"
    "tag int not null,file int not null,unique(tag,file));",
    "create table if not exists link_word_file (id INTEGER PRIMARY KEY autoincrement,"
    "word int not null,file int not null,unique(word,file));",
    "create table if not exists tag (id INTEGER PRIMARY KEY autoincrement,"
    "name text not null unique collate nocase,lastused int not null default 0);",
    "create table if not exists word (id INTEGER PRIMARY KEY autoincrement,"
    "name text not null unique collate nocase);",
    "create table if not exists session (id INTEGER PRIMARY KEY autoincrement,"
    "file int not null,starttime int not null,viewtime int not null);",
    "create table if not exists synonym (id INTEGER PRIMARY KEY autoincrement,"
    "from_tag int not null,to_tag int not null,unique(from_tag),unique(from_tag,to_tag),"
    "check(from_tag<>to_tag));",
    "create table if not exists history (id INTEGER PRIMARY KEY autoincrement,"
    "type int not null default 0,link int not null,time int not null default 0);",
    "create table if not exists translate (file int not null,type text,data text,"
    "PRIMARY KEY (file,type));",
    "create table if not exists relation (id INTEGER PRIMARY KEY autoincrement,"
    "a int not null,b int not null,type int default 0,check(a<b),unique(a,b,type));",
};

// pathidx3 and pathidx2 are the same index twice; the file format has both.
const char* const kIndexes[] = {
    "create index if not exists histidx on history (link,time)",
    "create index if not exists hashidx on file (hash collate nocase)",
    "create index if not exists tagidx on tag (name collate nocase)",
    "create index if not exists linkidx on link_file_path (file,path)",
    "create index if not exists linkidx3 on link_tag_file (file,tag)",
    "create index if not exists wlinkidx1 on link_word_file (file,word)",
    "create index if not exists wlinkidx4 on link_word_file (file)",
    "create index if not exists wlinkidx3 on link_word_file (word)",
    "create index if not exists linkidx5 on link_file_path (name collate nocase,file,path)",
    "create index if not exists linkidx7 on link_tag_file (tag)",
    "create index if not exists linkidx8 on link_tag_file (file)",
    "create index if not exists pathidx on path (virtual)",
    "create index if not exists pathidx4 on path (parent)",
    "create index if not exists pathidx3 on path (name collate nocase)",
    "create index if not exists pathidx2 on path (name collate nocase)",
    "create index if not exists synidx on synonym (from_tag)",
    "create index if not exists hisidx on history (time)",
    "create index if not exists sesidx on session (file)",
    "create index if not exists sesidx2 on session (starttime)",
    "create index if not exists dateidx on link_file_path (modified)",
    "create index if not exists dateidx2 on link_file_path (added)",
    "create index if not exists linkpathidx2 on link_file_path (path,modified,name)",
};

}  // namespace

// One transaction: a new library is then written and synced once, not once
// for each table and index.
void DBInterface::CreateSchema() {
  Transaction schema(*this);
  // Tables come before indexes because each index names a table that must already exist; the order
  // within the table list does not matter, since no table declares a foreign key.
  for (const char* statement : kTables) Exec(statement);
  for (const char* statement : kIndexes) Exec(statement);
  schema.Commit();
  // With synchronous off, SQLite hands writes to the operating system without waiting for them to
  // reach the disk, and temp_store keeps temporary tables and indexes in memory; both settings
  // hold for this connection only, so they are set on every call.
  Exec("PRAGMA synchronous=OFF;PRAGMA temp_store=MEMORY;");
  // The functions belong to the connection, not to the library file, so they are registered again
  // on each call, with this interface passed along.
  RegisterSqlFunctions(connection_, this);
}
