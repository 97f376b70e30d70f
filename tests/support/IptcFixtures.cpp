/*
 * Runs exiftool and the iptc tool through the shell and turns their output into strings the IPTC
 * tests compare, and lists temporaries a writer left in a folder. Both readers go through
 * CommandOutput, which collects a command's standard output.
 */
#include "support/IptcFixtures.h"

#include <dirent.h>

#include <cstdio>
#include <sstream>

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // A command that cannot be started yields an empty string; the exit status is never checked.
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string ExifToolValue(const std::string& path, const std::string& tag, const std::string& group) {
  // -s3 prints bare values and -sep '|' joins a list, so three keywords come back as one line like
  // a|b|c.
  std::string out = CommandOutput("exiftool -s3 -sep '|' -" + group + ":" + tag + " " + Quoted(path));
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::vector<std::string> IptcToolListing(const std::string& path) {
  // Lines look like " 2:025:00 Keywords             String       3  sea".
  std::vector<std::string> rows;
  std::istringstream lines(CommandOutput("iptc " + Quoted(path)));
  std::string line;
  while (std::getline(lines, line)) {
    // Fixed columns: tag from 1, size right-aligned in 41 to 44, value from 47.
    if (line.size() < 45 || line[2] != ':' || line[1] < '0' || line[1] > '9') continue;
    std::string size = line.substr(41, 4);
    size.erase(0, size.find_first_not_of(' '));
    const std::string value = line.size() > 47 ? line.substr(47) : "";
    // The sample line above becomes "2:025 3 sea"; a dataset without a value gives only record:tag
    // and size, with no trailing space.
    rows.push_back(line.substr(1, 5) + " " + size + (value.empty() ? "" : " " + value));
  }
  return rows;
}

std::vector<std::string> LeftoverTemporaries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  const std::string suffix = ".lumistotemp";
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(name);
  }
  closedir(dir);
  return names;
}
