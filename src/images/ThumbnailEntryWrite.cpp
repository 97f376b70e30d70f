#include "images/ThumbnailEntryWrite.h"

#include "images/CmykToRgb.h"
#include "images/LoadClock.h"
#include "images/Loader.h"
#include "images/ThumbCacheItem.h"

ThumbnailEntryWrite::ThumbnailEntryWrite(const std::u16string& source, int scale, const std::u16string& entry)
    : decoder_(CreateLoader(source, scale, true)) {
  writer_ = std::make_unique<ThumbCacheItem>(entry, decoder_->GetWidth(), decoder_->GetHeight(),
                                             RgbComponents(decoder_->GetComponents()));
  row_ = std::make_unique<uint8_t[]>(static_cast<size_t>(decoder_->GetWidth()) *
                                     static_cast<size_t>(decoder_->GetComponents()));
}

ThumbnailEntryWrite::~ThumbnailEntryWrite() = default;

bool ThumbnailEntryWrite::Step(uint32_t start, uint32_t budget) {
  try {
    while (writer_) {
      if (!decoder_->AbsorbInput(start, budget)) return true;
      if (decoder_->GetCurrentRow() >= decoder_->GetHeight() || !decoder_->ReadRow(row_.get())) break;
      if (decoder_->GetComponents() == 4) CmykRowToRgb(row_.get(), row_.get(), decoder_->GetWidth());
      WriteEntryRow(writer_, row_.get());
      if (LoadBudgetSpent(start, budget)) return true;
    }
  } catch (...) {
    // The decoder is unusable after a failure; the entry goes with its writer.
  }
  // A writer that took every row finishes the entry; any other removes it.
  writer_.reset();
  decoder_.reset();
  return false;
}
