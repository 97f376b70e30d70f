#pragma once
// What one Escape press closes: one thing at a time, the message first and
// the program last.

enum class EscapeTarget {
  Message,
  LeftList,
  RightList,
  Field,
  Program,
};

struct EscapeState {
  bool messageShown = false;
  bool leftListOpen = false;
  bool rightListOpen = false;
  bool fieldOpen = false;
};

EscapeTarget NextEscape(const EscapeState& state);
