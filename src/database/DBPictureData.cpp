#include <cstdio>

#include "database/DBFile.h"
#include "database/DBInterface.h"

// No row means 0 degrees, so turning a picture back straight removes it. A
// NaN compares neither way and counts as 0 as well.
void DBInterface::SetRotation(DBFile& file, float degrees) {
  const int id = file.GetIdIn(*this);
  if (!(degrees < 0) && !(degrees > 0))
    Exec("delete from translate where file='%d' and type='rotate'", id);
  else
    Exec("insert or replace into translate (file,data,type) values ('%d','%f','rotate')", id,
         degrees);
}

double DBInterface::GetRotation(DBFile& file) {
  return QueryDouble("select data from translate where file=%d and type='rotate'",
                     file.GetIdIn(*this));
}

bool DBInterface::LoadSize(DBFile& file, int& width, int& height) {
  DBTable rows = QueryTable(
      "select width,height from file where rowid='%d' and width not null and height not null",
      file.GetIdIn(*this));
  if (rows.Rows() == 0) return false;
  width = rows.Int(0, 0);
  height = rows.Int(0, 1);
  return true;
}

// A record that sampled no pixel keeps its (zero) sums: nothing is divided by
// 0. The pixel count is multiplied by SQLite in 64 bits, so a very large
// picture does not overflow it.
void DBInterface::StoreColor(DBFile& file, ColorStats& color, int width, int height) {
  const int id = file.GetIdIn(*this);
  if (!color.finished) FinishColorSignature(color);
  AverageColorStats(color);
  char text[64];
  std::snprintf(text, sizeof text, "%s:%x:%x:%x", color.signature, static_cast<unsigned>(color.red),
                static_cast<unsigned>(color.green), static_cast<unsigned>(color.blue));
  Exec("update file set color='%q',width='%d',height='%d',pixels=%d*%d where rowid='%d'", text, width,
       height, width, height, id);
}

// The stored text is "%s:%x:%x:%x": signature, then the average red, green and
// blue in hexadecimal.
ColorStats DBInterface::GetColor(int file) {
  ColorStats color;
  DBTable rows = QueryTable("select color from file where rowid='%d' and color is not null", file);
  if (rows.Rows() == 0) return color;
  unsigned red = 0, green = 0, blue = 0;
  // A signature longer than the field stops the scan at its 19th letter,
  // where no colon follows: four parts are not read and the record stays unset.
  const int parts = std::sscanf(rows.Cell(0, 0), "%19[^:]:%x:%x:%x", color.signature, &red, &green, &blue);
  color.red = red;
  color.green = green;
  color.blue = blue;
  color.finished = color.averaged = parts == 4;
  return color;
}

void DBInterface::IncrementViews(int file) {
  Exec("update file set views=views+1 where rowid='%d'", file);
}
