// The library operations that read or fill an Image's own fields; they live
// with the images so that the library never needs the Image's definition.

#include <cstdio>

#include "database/DBInterface.h"
#include "images/Image.h"

bool DBInterface::LoadSize(Image& image) {
  DBTable rows = QueryTable(
      "select width,height,color from file where rowid='%d' and width not null and height not null",
      image.GetIdIn(*this));
  if (rows.Rows() == 0) return false;
  image.originalWidth = image.knownWidth = rows.Int(0, 0);
  image.originalHeight = image.knownHeight = rows.Int(0, 1);
  return true;
}

// A record that sampled no pixel keeps its (zero) sums: nothing is divided by
// 0. The pixel count is multiplied by SQLite in 64 bits, so a very large
// picture does not overflow it.
void DBInterface::StoreColor(Image& image) {
  const int id = image.GetIdIn(*this);
  ColorStats& color = image.color;
  if (!color.finished) FinishColorSignature(color);
  AverageColorStats(color);
  char text[64];
  std::snprintf(text, sizeof text, "%s:%x:%x:%x", color.signature, static_cast<unsigned>(color.red),
                static_cast<unsigned>(color.green), static_cast<unsigned>(color.blue));
  Exec("update file set color='%q',width='%d',height='%d',pixels=%d*%d where rowid='%d'", text,
       image.originalWidth, image.originalHeight, image.originalWidth, image.originalHeight, id);
}
