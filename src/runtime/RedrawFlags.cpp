/*
 * Holds the registered redraw word and ORs requested bits into it.
 */
#include "runtime/RedrawFlags.h"

static int* s_redrawWord = nullptr;

void SetMainBrowser(int* redrawWord) { s_redrawWord = redrawWord; }

void RequestRedraw(int flags) {
  if (s_redrawWord) *s_redrawWord |= flags;
}
