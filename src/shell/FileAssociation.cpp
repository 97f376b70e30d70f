/*
 * Writes registry entries naming this program's path as the open command and linking three
 * extensions to it.
 */
#include "shell/FileAssociation.h"

#include <unistd.h>

#include "util/Registry.h"
#include "util/TextConversion.h"

static std::u16string ProgramPath() {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // A failed read, or one that fills the whole buffer and may be cut short, gives an empty path.
  if (length <= 0 || length == static_cast<ssize_t>(sizeof buffer)) return u"";
  return Utf8ToUtf16(std::string(buffer, length));
}

std::u16string OpenCommand(const std::u16string& programPath) {
  return u"\"" + programPath + u"\" \"%1\"";
}

void RegisterFileAssociations(RegistryRoot root) {
  RegWriteStringW("SOFTWARE\\Classes\\Applications\\Lumisto.exe\\shell\\open\\command", "",
                  OpenCommand(ProgramPath()), root);
  // jpg, jpeg and png each get their own key.
  for (const char* extension : {"jpg", "jpeg", "png"})
    RegWriteString(
        std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.") + extension,
        "Application", "Lumisto.exe", root);
}
