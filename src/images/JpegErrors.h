#pragma once
// How libjpeg reports to the decoder and the thumbnail-cache writer. A fatal
// error must never return into the library, and a C++ exception must never
// unwind through its C frames, so the error handler jumps back to the method
// that made the libjpeg call (CallJpeg), which then throws. Warnings and trace
// messages are silenced: libjpeg goes on after them, filling in what a damaged
// or truncated file lacks.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so libjpeg's err pointer is also ours
  std::jmp_buf jump;
};

// Prepares the handlers and returns what goes into the libjpeg object's err.
jpeg_error_mgr* InitJpegErrors(JpegErrors* errors);

// Runs the libjpeg calls in `call`; false when one of them met a fatal error.
// `call` may hold nothing that needs destroying: a fatal error leaves it by a
// jump. It reports results through variables it captured by reference.
template <typename Call>
bool CallJpeg(JpegErrors* errors, Call call) {
  if (setjmp(errors->jump)) return false;
  call();
  return true;
}
