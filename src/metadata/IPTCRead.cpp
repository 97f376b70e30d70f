/*
 * Reads IPTC texts from a JPEG file. ReadIPTC fills the four record fields and throws on an
 * unopenable or malformed file, while ReadIptcValues collects every value of one tag number and
 * returns an empty list on any failure. Both load through LoadIptcBlock and convert each dataset
 * with DatasetText.
 */
#include "metadata/IPTCFile.h"

#include "metadata/IPTCBlock.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"

namespace {

// ReadIptcValues uses this smaller buffer, so its values stop at 1023 bytes.
constexpr unsigned kValuesBuffer = 1024;

}  // namespace

IPTCInfo ReadIPTC(const std::u16string& path) {
  IPTCInfo info;
  IptcBlock block;
  std::string native;
  // A path that does not convert to UTF-8 is reported like a file that cannot be opened.
  switch (WidePathToUtf8(path, &native) ? LoadIptcBlock(native, &block) : IptcBlockLoad::CannotOpen) {
    case IptcBlockLoad::CannotOpen:
      throw CWarningExp("IPTC read failed");
    case IptcBlockLoad::Malformed:
      throw CWarningExp("IPTC header malformed");
    case IptcBlockLoad::Loaded:
      break;
  }
  // A file without IPTC data gives an empty record, not an error.
  if (!block.data) return info;
  for (unsigned i = 0; i < block.data->count; ++i) {
    IptcDataSet* dataset = block.data->datasets[i];
    std::u16string text;
    if (!DatasetText(dataset, kRecordValueBufferSize, &text)) continue;
    // By tag number alone: files written by other programs sometimes put
    // these texts in another record.
    switch (dataset->tag) {
      // A later dataset of the same tag overwrites an earlier one, so the last one wins, while
      // keywords accumulate.
      case IPTC_TAG_CAPTION: info.caption = text; break;
      case IPTC_TAG_HEADLINE: info.headline = text; break;
      case IPTC_TAG_COPYRIGHT_NOTICE: info.copyrightNotice = text; break;
      case IPTC_TAG_KEYWORDS: info.AddKeyword(text); break;
      default: break;
    }
  }
  return info;
}

std::vector<std::u16string> ReadIptcValues(const std::u16string& path, int dataset) {
  std::vector<std::u16string> values;
  IptcBlock block;
  std::string native;
  if (!WidePathToUtf8(path, &native) || LoadIptcBlock(native, &block) != IptcBlockLoad::Loaded || !block.data)
    return values;
  for (unsigned i = 0; i < block.data->count; ++i) {
    IptcDataSet* entry = block.data->datasets[i];
    std::u16string text;
    if (static_cast<int>(entry->tag) == dataset && DatasetText(entry, kValuesBuffer, &text))
      values.push_back(text);
  }
  return values;
}
