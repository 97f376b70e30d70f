#include <libiptcdata/iptc-jpeg.h>

#include <cstdio>
#include <memory>

#include "metadata/IPTCBlock.h"
#include "metadata/IPTCFile.h"
#include "platform/FileRewrite.h"
#include "platform/FileSystem.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"
#include "util/TextConversion.h"

namespace {

struct FileClose {
  void operator()(FILE* file) const { fclose(file); }
};

struct DatasetRelease {
  void operator()(IptcDataSet* dataset) const { iptc_dataset_unref(dataset); }
};
using DatasetPtr = std::unique_ptr<IptcDataSet, DatasetRelease>;

std::string Bytes(const IptcDataSet* dataset) {
  return std::string(reinterpret_cast<const char*>(dataset->data), dataset->size);
}

// The UTF-8 bytes of a text, up to its first NUL.
std::string TextBytes(const std::u16string& text) {
  std::string bytes = Utf16ToUtf8(text);
  return bytes.substr(0, bytes.find('\0'));
}

bool IsUtf8(const std::string& bytes) {
  // The decoder stops at the first ill-formed sequence, so only valid UTF-8
  // converts back to the same number of bytes.
  return Utf16ToUtf8(Utf8ToUtf16(bytes)).size() == bytes.size();
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::u16string text;
  for (char c : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(c));
  return Utf16ToUtf8(text);
}

// Text kept from a file without a UTF-8 mark is Latin-1 when it is not valid
// UTF-8; once the data is marked UTF-8 it must be UTF-8, or every reader would
// see a different text than before.
std::string Conformed(const std::string& bytes, bool hadUtf8Mark) {
  return hadUtf8Mark || IsUtf8(bytes) ? bytes : Latin1ToUtf8(bytes);
}

void AppendDataset(IptcData* data, IptcRecord record, IptcTag tag, const std::string& bytes) {
  DatasetPtr dataset(iptc_dataset_new());
  iptc_dataset_set_tag(dataset.get(), record, tag);
  iptc_dataset_set_data(dataset.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<unsigned>(bytes.size()), IPTC_DONT_VALIDATE);
  iptc_data_add_dataset(data, dataset.get());
}

void RemoveDatasets(IptcData* data, IptcRecord record, IptcTag tag) {
  while (IptcDataSet* dataset = iptc_data_get_dataset(data, record, tag)) {
    iptc_data_remove_dataset(data, dataset);
    iptc_dataset_unref(dataset);
  }
}

void LookUpTag(const char* name, IptcRecord* record, IptcTag* tag) {
  if (iptc_tag_find_by_name(name, record, tag) < 0)
    throw CWarningExp(std::string("Invalid tag name '") + name + "'");
}

// The bytes to store for one of the single texts: the file's own when the
// record still reads the same from them, else the record's text.
std::string SingleTextBytes(IptcData* data, const char* name, const std::u16string& text, bool hadUtf8Mark) {
  IptcRecord record;
  IptcTag tag;
  LookUpTag(name, &record, &tag);
  // A later dataset of the kind is the one the reader ends up with.
  IptcDataSet* last = nullptr;
  for (unsigned i = 0; i < data->count; ++i) {
    IptcDataSet* dataset = data->datasets[i];
    if (dataset->record == record && dataset->tag == tag) last = dataset;
  }
  std::u16string read;
  if (last && DatasetText(last, kRecordValueBufferSize, &read) && read == text)
    return Conformed(Bytes(last), hadUtf8Mark);
  return TextBytes(text);
}

// Replaces every keyword dataset by the record's keywords in order. A keyword
// that the file's datasets already read as takes those datasets' bytes.
void SetKeywords(IptcData* data, const std::vector<std::u16string>& keywords, bool hadUtf8Mark) {
  IptcRecord record;
  IptcTag tag;
  LookUpTag("Keywords", &record, &tag);
  struct Existing {
    std::u16string text;
    std::string bytes;
    bool used;
  };
  std::vector<Existing> existing;
  for (unsigned i = 0; i < data->count; ++i) {
    IptcDataSet* dataset = data->datasets[i];
    std::u16string text;
    if (dataset->record == record && dataset->tag == tag && DatasetText(dataset, kRecordValueBufferSize, &text))
      existing.push_back({text, Bytes(dataset), false});
  }
  RemoveDatasets(data, record, tag);
  for (const std::u16string& keyword : keywords) {
    // Several datasets can read as one keyword (Latin-1 texts cut at their
    // first accent); all of them are kept so that none is lost.
    bool kept = false;
    for (Existing& old : existing) {
      if (old.used || old.text != keyword) continue;
      AppendDataset(data, record, tag, Conformed(old.bytes, hadUtf8Mark));
      old.used = kept = true;
    }
    if (!kept) AppendDataset(data, record, tag, TextBytes(keyword));
  }
}

// Text datasets the record does not speak for are converted like kept ones.
void ConformOtherTexts(IptcData* data, bool hadUtf8Mark) {
  for (unsigned i = 0; i < data->count; ++i) {
    IptcDataSet* dataset = data->datasets[i];
    if (iptc_dataset_get_format(dataset) != IPTC_FORMAT_STRING) continue;
    const std::string bytes = Bytes(dataset);
    const std::string conformed = Conformed(bytes, hadUtf8Mark);
    if (conformed != bytes)
      iptc_dataset_set_data(dataset, reinterpret_cast<const unsigned char*>(conformed.data()),
                            static_cast<unsigned>(conformed.size()), IPTC_DONT_VALIDATE);
  }
}

void MergeRecord(IptcData* data, const IPTCInfo& info) {
  const bool hadUtf8Mark = iptc_data_get_encoding(data) == IPTC_ENCODING_UTF8;
  // Decided from the file's bytes before any of them is replaced.
  const std::string caption = SingleTextBytes(data, "Caption", info.caption, hadUtf8Mark);
  const std::string headline = SingleTextBytes(data, "Headline", info.headline, hadUtf8Mark);
  const std::string copyright = SingleTextBytes(data, "CopyrightNotice", info.copyrightNotice, hadUtf8Mark);
  SetKeywords(data, info.keywords, hadUtf8Mark);
  ConformOtherTexts(data, hadUtf8Mark);

  iptc_data_set_version(data, IPTC_IIM_VERSION);
  iptc_data_set_encoding_utf8(data);
  auto set = [data](const char* name, const std::string& bytes) {
    SetIPTCField(data, name, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned>(bytes.size()));
  };
  set("Caption", caption);
  set("Headline", headline);
  set("CopyrightNotice", copyright);
  iptc_data_sort(data);
}

// The new Photoshop block: the file's block with the IPTC resource replaced.
std::vector<unsigned char> BuildPhotoshopBlock(IptcData* data, const IptcBlock& block) {
  unsigned char* stream = nullptr;
  unsigned streamLength = 0;
  if (iptc_data_save(data, &stream, &streamLength) < 0)
    throw CWarningExp("Failed to generate IPTC bytestream\n");
  std::vector<unsigned char> result(kPhotoshopBlockSize, 0);
  const int length = iptc_jpeg_ps3_save_iptc(block.photoshopLength ? block.photoshop.data() : nullptr,
                                             block.photoshopLength, stream, streamLength, result.data(),
                                             kPhotoshopBlockSize);
  iptc_data_free_buf(data, stream);
  if (length < 0) throw CWarningExp("Failed to generate PS3 header\n");
  result.resize(static_cast<size_t>(length));
  return result;
}

void RewriteFile(const std::string& realPath, const std::vector<unsigned char>& photoshop) {
  std::unique_ptr<FILE, FileClose> input(OpenRegularFileStream(realPath));
  if (!input) throw CWarningExp("Can't reopen input file\n");
  if (!MayRewriteFile(realPath)) throw CWarningExp("Failed to move image\n");
  FileRewrite rewrite;
  if (!rewrite.Begin(realPath, ".lumistotemp")) throw CWarningExp("Can't open temporary file for writing\n");
  if (iptc_jpeg_save_with_ps3(input.get(), rewrite.Stream(), photoshop.data(),
                              static_cast<unsigned>(photoshop.size())) < 0)
    throw CWarningExp("Failed to save image\n");
  input.reset();
  switch (rewrite.Commit()) {
    case FileRewrite::Result::Done: return;
    case FileRewrite::Result::WriteFailed: throw CWarningExp("Failed to save image\n");
    case FileRewrite::Result::RenameFailed: throw CWarningExp("Failed to move image\n");
  }
}

}  // namespace

void SetIPTCField(IptcData* data, const char* name, const unsigned char* bytes, unsigned length) {
  IptcRecord record;
  IptcTag tag;
  LookUpTag(name, &record, &tag);
  RemoveDatasets(data, record, tag);
  AppendDataset(data, record, tag, std::string(reinterpret_cast<const char*>(bytes), length));
}

void WriteIPTC(const IPTCInfo& info, const std::u16string& path) {
  // A path that does not convert whole would name another file. A link is
  // followed so that its target is rewritten and the link stays.
  std::string native;
  const std::string realPath = WidePathToUtf8(path, &native) ? ResolveRealPath(native) : std::string();
  IptcBlock block;
  switch (realPath.empty() ? IptcBlockLoad::CannotOpen : LoadIptcBlock(realPath, &block)) {
    case IptcBlockLoad::CannotOpen:
      throw CWarningExp("File not found\n");
    case IptcBlockLoad::Malformed:
      throw CWarningExp("Error with some really weird stuff\n");
    case IptcBlockLoad::Loaded:
      break;
  }
  if (!block.data) block.data.reset(iptc_data_new());
  MergeRecord(block.data.get(), info);
  RewriteFile(realPath, BuildPhotoshopBlock(block.data.get(), block));
}
