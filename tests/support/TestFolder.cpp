/*
 * Creates a unique folder under LUMISTO_TEST_WORK, else TMPDIR, else /tmp, and removes it with rm
 * -rf on destruction. The path helpers join names onto that folder.
 */
#include "support/TestFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/PathText.h"
#include "util/TextConversion.h"

TestFolder::TestFolder() {
  const char* base = std::getenv("LUMISTO_TEST_WORK");
  if (!base) base = std::getenv("TMPDIR");
  std::string pattern = PathJoin(base ? base : "/tmp", "t.XXXXXX");
  // mkdtemp rewrites the XXXXXX in place in pattern's buffer, so path_ is copied only after the
  // call succeeds.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TestFolder::~TestFolder() {
  // Single quotes keep a path that contains spaces as one argument.
  std::string command = "rm -rf '" + path_ + "'";
  if (std::system(command.c_str()) != 0) {
    // Leaving a temporary folder behind is harmless; the wrapper removes its root.
  }
}

std::string TestFolder::File(const std::string& name) const { return PathJoin(path_, name); }

std::u16string TestFolder::WideFile(const std::string& name) const {
  return Utf8ToUtf16(File(name));
}

std::string TestFolder::Write(const std::string& name, const std::string& bytes) const {
  std::string path = File(name);
  // Opening without append replaces any earlier content of the file.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
