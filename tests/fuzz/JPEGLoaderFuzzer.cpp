/*
 * Feeds each fuzzer input to the shared decode body as a JPEG.
 */
#include "FuzzDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeFuzzInput(data, size, "jpg");
  return 0;
}
