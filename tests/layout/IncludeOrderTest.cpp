// Folders point one way: a source file includes its own folder and the folders
// below it, never one above. The rule is checked on the whole of src/, so a
// new include that turns the order round fails here rather than in review.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lowest first. A folder missing here fails every include from or into it,
// so a new folder has to be given its place.
const char* const kFolderOrder[] = {"platform", "util",    "settings", "metadata",
                                    "database", "runtime", "search",   "images",
                                    "widgets",  "canvas",  "views",    "shell"};

int FolderRank(const std::string& folder) {
  const auto* end = std::end(kFolderOrder);
  const auto* found = std::find(std::begin(kFolderOrder), end, folder);
  return found == end ? -1 : static_cast<int>(found - std::begin(kFolderOrder));
}

// The Browser is declared above every folder; the files that define its
// members (at file scope, "Type Browser::Name(") are the one kind allowed to
// include it.
bool DefinesBrowserMembers(const std::string& text) {
  static const std::regex definition(R"((^|\n)[A-Za-z][^\n;]*\bBrowser::~?[A-Za-z_]\w*\()");
  return std::regex_search(text, definition);
}

// Why `file` (a path below src/, as "folder/Name.cpp") may not include
// `included` (as written between the quotes); "" when it may.
std::string IncludeFault(const std::string& file, const std::string& text, const std::string& included) {
  const size_t fileSlash = file.find('/');
  const size_t includedSlash = included.find('/');
  if (fileSlash == std::string::npos) return "";  // the program's entry sees everything
  if (includedSlash == std::string::npos) return "";  // a file of its own folder
  const std::string from = file.substr(0, fileSlash);
  const std::string to = included.substr(0, includedSlash);
  if (FolderRank(from) < 0) return "folder " + from + " has no place in the order";
  if (FolderRank(to) < 0) return "folder " + to + " has no place in the order";
  if (FolderRank(to) <= FolderRank(from)) return "";
  const bool isSource = file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0;
  if (included == "shell/Browser.h" && isSource && DefinesBrowserMembers(text)) return "";
  return to + " is above " + from;
}

std::vector<std::string> QuotedIncludes(const std::string& text) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line))
    if (std::regex_search(line, match, include)) found.push_back(match[1]);
  return found;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(IncludeOrder, RuleCases) {
  const std::string browserMembers = "#include \"shell/Browser.h\"\n\nvoid Browser::Draw() {\n}\n";
  const std::string browserUse = "#include \"shell/Browser.h\"\n\nvoid Draw(Browser& b) { b.Draw(); }\n";
  struct Case {
    const char* file;
    const std::string& text;
    const char* included;
    bool allowed;
  };
  const std::string none;
  const Case cases[] = {
      {"database/DBWords.cpp", none, "metadata/IPTCFile.h", true},
      {"database/DBInterface.h", none, "images/ColorStats.h", false},
      {"metadata/ColorStats.cpp", none, "metadata/ColorStats.h", true},
      {"platform/PathText.cpp", none, "util/Split.h", false},
      {"images/Image.h", none, "LocalHeader.h", true},
      {"main.cpp", none, "shell/Browser.h", true},
      {"views/ViewDraw.cpp", browserMembers, "shell/Browser.h", true},
      {"views/ViewDraw.h", browserMembers, "shell/Browser.h", false},
      {"views/ViewDraw.cpp", browserUse, "shell/Browser.h", false},
      {"views/ViewDraw.cpp", browserMembers, "shell/Menu.h", false},
      {"gadgets/Knob.cpp", none, "util/Split.h", false},
      {"util/Split.cpp", none, "gadgets/Knob.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IncludeFault(c.file, c.text, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
}

TEST(IncludeOrder, NoSourceFileIncludesAFolderAboveItsOwn) {
  // The tests know their own data folder, tests/data; src/ stands beside tests/.
  const std::filesystem::path source = std::filesystem::path(LUMISTO_TEST_DATA_DIR) / ".." / ".." / "src";
  ASSERT_TRUE(std::filesystem::is_directory(source)) << source;
  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const std::string file = entry.path().lexically_relative(source).generic_string();
    const std::string text = FileText(entry.path());
    for (const std::string& included : QuotedIncludes(text)) {
      ++checked;
      const std::string fault = IncludeFault(file, text, included);
      if (!fault.empty()) faults.push_back(file + " includes " + included + ": " + fault);
    }
  }
  // An empty scan would pass whatever the tree holds.
  EXPECT_GT(checked, 0);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}
