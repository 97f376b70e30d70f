/*
 * Sets up libjpeg's standard error manager, then replaces its fatal exit and its message output.
 */
#include "images/JpegErrors.h"

namespace {

[[noreturn]] void JumpOutOfLibjpeg(j_common_ptr info) {
  // The cast holds because manager is the first member of JpegErrors.
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void SilentOutputMessage(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InitJpegErrors(JpegErrors* errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors->manager);
  manager->error_exit = JumpOutOfLibjpeg;
  manager->output_message = SilentOutputMessage;
  return manager;
}
