/*
 * Builds JPEG files with hand-made IPTC blocks and reads them back with outside tools.
 * MakeIptcJpeg has ImageMagick's convert write a plain JPEG. It then wraps IptcDataset strings in
 * a Photoshop block and splices that block in as an APP13 segment with WithApp13. CommandOutput
 * runs shell commands through popen, and ExifToolValue and IptcToolListing turn what the tools
 * print into comparable strings.
 */
#include "IptcFixtures.h"

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/TestFolder.h"

namespace {

// Emits the low `bytes` bytes of value, most significant first, and drops higher bits:
// BigEndian(0x03ED, 2) gives 03 ED.
std::string BigEndian(unsigned value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// The length field holds the unpadded size, and an odd payload gets one zero byte after it: 5 data
// bytes take 4+2+2+4+5+1 = 18 bytes.
std::string Resource(unsigned id, const std::string& data) {
  std::string out = "8BIM" + BigEndian(id, 2) + std::string(2, '\0');  // empty name, padded to even
  out += BigEndian(static_cast<unsigned>(data.size()), 4) + data;
  if (data.size() % 2) out += '\0';
  return out;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::string MakePlainJpeg(const TestFolder& folder, const std::string& name) {
  const std::string path = folder.File(name);
  // A nonzero exit status from the shell throws, so a missing convert fails the test at once.
  if (std::system(("convert -size 24x16 xc:'#336699' -strip " + Quoted(path)).c_str()) != 0)
    throw std::runtime_error("convert failed");
  return path;
}

// Record and tag take one byte each, so record 2, tag 25, "sea" gives 1C 02 19 00 03 followed by
// the three letters.
std::string IptcDataset(int record, int tag, const std::string& value) {
  return std::string{'\x1C', static_cast<char>(record), static_cast<char>(tag)} +
         BigEndian(static_cast<unsigned>(value.size()), 2) + value;
}

std::string PhotoshopBlock(const std::string* iptc) {
  // The length 14 keeps the string's terminating zero byte after the signature.
  std::string block("Photoshop 3.0", 14);
  block += Resource(0x03ED, BigEndian(0x00480000, 4) + BigEndian(1, 2) + BigEndian(1, 2) +
                                BigEndian(0x00480000, 4) + BigEndian(1, 2) + BigEndian(1, 2));
  // A null pointer yields a block holding only the resolution resource.
  if (iptc) block += Resource(0x0404, *iptc);
  return block;
}

std::string WithApp13(const std::string& jpeg, const std::string& payload) {
  // After SOI and the JFIF segment, where writers put it.
  size_t at = 2;
  // jpeg[3] is the marker after SOI. Its length counts its own two bytes, so a JFIF length of 16
  // puts the insertion at 2+2+16 = 20. Otherwise the segment follows SOI directly.
  if (static_cast<unsigned char>(jpeg[3]) == 0xE0)
    at = 4 + (static_cast<unsigned char>(jpeg[4]) << 8 | static_cast<unsigned char>(jpeg[5]));
  // The segment length counts the payload plus its own two bytes.
  return jpeg.substr(0, at) + "\xFF\xED" + BigEndian(static_cast<unsigned>(payload.size() + 2), 2) + payload +
         jpeg.substr(at);
}

std::string MakeIptcJpeg(const TestFolder& folder, const std::string& name, const std::string& datasets) {
  const std::string plain = ReadFileBytes(MakePlainJpeg(folder, name));
  return folder.Write(name, WithApp13(plain, PhotoshopBlock(&datasets)));
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // A process that cannot start gives an empty string, like a command that prints nothing, and the
  // exit status is never checked.
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string ExifToolValue(const std::string& path, const std::string& tag, const std::string& group) {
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
    // The sample line yields "2:025 3 sea", and an empty value leaves just "2:025 0".
    rows.push_back(line.substr(1, 5) + " " + size + (value.empty() ? "" : " " + value));
  }
  return rows;
}

std::vector<std::string> LeftoverTemporaries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  const std::string suffix = ".lumistotemp";
  // Names come unsorted in readdir order, and a folder that cannot be opened gives an empty list.
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(name);
  }
  closedir(dir);
  return names;
}
