/*
 * Turns a font's file name into a path by trying three things in order: a walk of four font
 * folders that ignores letter case, then a fontconfig match of the family the name stands for,
 * then the name under the system folder. The walk lists each folder, sorts the names and enters
 * subfolders depth first, so a tie resolves the same way on every run. fontconfig is started once,
 * on the first family match, and shut down at exit.
 */
#include "platform/FontLookup.h"

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/PathText.h"
#include "platform/WideText.h"
#include "platform/XdgFolders.h"

namespace {

const char kSystemFontFolder[] = "/usr/share/fonts";

// Links may loop; real font trees are a few levels deep.
const int kMaxFolderDepth = 12;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Depth first, entries in name order, so the same file wins every time.
// relative is the path of the folder below the searched root, lowered.
std::string SearchFolder(const std::string& folder, const std::string& relative,
                         const std::string& lowerName, int depth) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::string();
  std::vector<std::string> entries;
  while (struct dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") entries.push_back(name);
  }
  closedir(dir);
  // std::sort compares bytes, so "Verdana.ttf" comes before "verdana.ttf" and is the one returned
  // when both exist.
  std::sort(entries.begin(), entries.end());
  for (const std::string& entry : entries) {
    const std::string path = PathJoin(folder, entry);
    // Example: below a root, the entry Verdana.TTF in truetype/ms gives lowered
    // "truetype/ms/verdana.ttf", which ends with "/verdana.ttf" and so matches the name
    // "verdana.ttf" as well as "ms/verdana.ttf".
    const std::string lowered = PathJoin(relative, AsciiLower(entry));
    struct stat st;
    // stat follows links, so a linked file or folder counts as its target; an entry that cannot be
    // read or whose link dangles is skipped.
    if (stat(path.c_str(), &st) != 0) continue;
    if (S_ISREG(st.st_mode) && (lowered == lowerName || EndsWith(lowered, kPathSeparatorChar + lowerName)))
      return path;
    if (S_ISDIR(st.st_mode) && depth < kMaxFolderDepth) {
      std::string found = SearchFolder(path, lowered, lowerName, depth + 1);
      if (!found.empty()) return found;
    }
  }
  return std::string();
}

std::string SearchFontFolders(const std::string& name) {
  std::vector<std::string> folders = {kSystemFontFolder, "/usr/local/share/fonts"};
  const std::string home = HomeFolder();
  if (!home.empty()) {
    folders.push_back(PathJoin(home, ".local/share/fonts"));
    folders.push_back(PathJoin(home, ".fonts"));
  }
  const std::string lowerName = AsciiLower(name);
  for (const std::string& folder : folders) {
    std::string found = SearchFolder(folder, std::string(), lowerName, 0);
    if (!found.empty()) return found;
  }
  return std::string();
}

// fontconfig keeps its configuration until FcFini; it is released at exit so
// that it does not show up as leaked memory.
bool InitFontconfig() {
  static const bool ready = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return ready;
}

std::string MatchFamily(const std::string& name) {
  // For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept.
  std::string family = name.substr(name.rfind('/') + 1);
  const size_t dot = family.rfind('.');
  if (dot != std::string::npos) family.erase(dot);
  const std::string lower = AsciiLower(family);
  bool bold = true;
  // Example: "arialbd.ttf" gives family "arial" in bold, "verdanab.ttf" gives "verdana" in bold,
  // and "verdana.ttf" stays regular.
  if (EndsWith(lower, "bd")) family.erase(family.size() - 2);
  else if (EndsWith(lower, "b")) family.erase(family.size() - 1);
  else bold = false;
  if (family.empty() || !InitFontconfig()) return std::string();

  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::string();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // FcFontSort returns installed faces ordered closest first; the loop takes the first that is
  // face 0 of a regular file on disk, since only a path is handed back.
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::string found;
  for (int i = 0; fonts && i < fonts->nfont && found.empty(); ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    std::string path = reinterpret_cast<const char*>(file);
    if (index == 0 && IsRegularFile(path)) found = path;
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

std::string FindFontFile(const std::string& name) {
  if (!name.empty()) {
    std::string found = SearchFontFolders(name);
    if (found.empty()) found = MatchFamily(name);
    if (!found.empty()) return found;
  }
  // An empty name gives "/usr/share/fonts/".
  return PathJoin(kSystemFontFolder, name);
}
