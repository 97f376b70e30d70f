/*
 * Tests the flags in a fixed order and returns the first one set, or the program when none is.
 */
#include "shell/EscapeChain.h"

EscapeTarget NextEscape(const EscapeState& state) {
  if (state.messageShown) return EscapeTarget::Message;
  if (state.leftListOpen) return EscapeTarget::LeftList;
  if (state.rightListOpen) return EscapeTarget::RightList;
  if (state.fieldOpen) return EscapeTarget::Field;
  return EscapeTarget::Program;
}
