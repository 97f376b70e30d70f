#pragma once
// Settings the library reads on every file it indexes, copied once when the
// database is opened; a later change of the setting waits for the next start.
// Each connection holds its own (DBInterface::Options).

struct LibraryOptions {
  int minWordLength = 3;
  int maxWordLength = 25;
  int syncIptc = 0;
};
