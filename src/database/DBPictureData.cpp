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
