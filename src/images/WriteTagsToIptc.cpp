#include "images/WriteTagsToIptc.h"

#include "images/Image.h"
#include "metadata/IPTCFile.h"
#include "util/Exceptions.h"

bool WriteTagsToIptc(Image& image) {
  IPTCInfo record;
  // A file without readable IPTC data gets a record holding the tags alone.
  try {
    record = ReadIPTC(image.sourcePath);
  } catch (...) {
  }
  // Read afresh: the cache may predate the last change.
  image.ClearTagCache();
  record.keywords = image.GetTags(true);
  try {
    WriteIPTC(record, image.sourcePath);
  } catch (const CWarningExp&) {
    return false;
  }
  return true;
}
