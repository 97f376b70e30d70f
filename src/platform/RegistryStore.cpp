#include "platform/RegistryStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/DescriptorIo.h"
#include "platform/FileRewrite.h"
#include "platform/PathText.h"
#include "platform/XdgFolders.h"

namespace {

// The open batch. Plain data with constant initialisation, so that it is
// usable while the settings table is built and saved, in static
// initialisation and destruction.
struct BatchState {
  int depth = 0;
  RegistryDocument* documents[2] = {nullptr, nullptr};
  bool changed[2] = {false, false};
  bool readable[2] = {false, false};
};
BatchState g_batch;

// A missing file reads as an empty document. A file that exists but cannot be
// read fails, so that a write never replaces values it could not see.
bool ReadDocument(const std::string& path, RegistryDocument* document) {
  if (path.empty()) return false;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) return false;
    *document = RegistryDocument();
    return true;
  }
  std::string content;
  const bool ok = ReadAll(fd, &content);
  close(fd);
  if (ok) *document = RegistryDocument::Parse(content);
  return ok;
}

bool WriteDocument(const std::string& path, const RegistryDocument& document) {
  if (path.empty() || !CreateFolderWithParents(FolderOfPath(path))) return false;
  // A registry file that is a link (kept with the user's other dotfiles, say)
  // stays one: the file it points to is replaced.
  const std::string resolved = ResolveRealPath(path);
  return ReplaceFileAtomically(resolved.empty() ? path : resolved, document.Serialize());
}

// The open batch's document of a root, read at its first use; nullptr when
// the file could not be read.
RegistryDocument* BatchDocument(RegistryRoot root) {
  if (!g_batch.documents[root]) {
    g_batch.documents[root] = new RegistryDocument();
    g_batch.readable[root] = ReadDocument(RegistryFilePath(root), g_batch.documents[root]);
  }
  return g_batch.readable[root] ? g_batch.documents[root] : nullptr;
}

}  // namespace

std::string RegistryFilePath(RegistryRoot root) {
  std::string folder = root == HKEY_LOCAL_MACHINE ? SystemConfigFolder() : UserConfigFolder();
  return folder.empty() ? folder : PathJoin(PathJoin(folder, "Lumisto"), "registry.reg");
}

bool ReplaceFileAtomically(const std::string& path, const std::string& content) {
  // The temporary name is unique to the process; one left by a process that
  // died with the same id is removed first.
  FileRewrite rewrite;
  if (!rewrite.Begin(path, "." + std::to_string(getpid()) + ".tmp")) return false;
  struct stat old;
  const mode_t mode = stat(path.c_str(), &old) == 0 ? old.st_mode & 07777 : OrdinaryFileMode();
  return std::fwrite(content.data(), 1, content.size(), rewrite.Stream()) == content.size() &&
         rewrite.Commit(mode) == FileRewrite::Result::Done;
}

bool RegistryGetValue(RegistryRoot root, const std::string& key, const std::string& name,
                      RegistryValue* value) {
  if (g_batch.depth > 0) {
    const RegistryDocument* document = BatchDocument(root);
    return document && document->Find(key, name, value);
  }
  RegistryDocument document;
  return ReadDocument(RegistryFilePath(root), &document) && document.Find(key, name, value);
}

bool RegistrySetValue(RegistryRoot root, const std::string& key, const std::string& name,
                      const RegistryValue& value) {
  if (g_batch.depth > 0) {
    RegistryDocument* document = BatchDocument(root);
    if (!document || !document->Set(key, name, value)) return false;
    g_batch.changed[root] = true;
    return true;
  }
  RegistryDocument document;
  const std::string path = RegistryFilePath(root);
  return ReadDocument(path, &document) && document.Set(key, name, value) &&
         WriteDocument(path, document);
}

RegistryBatch::RegistryBatch() { ++g_batch.depth; }

RegistryBatch::~RegistryBatch() {
  if (--g_batch.depth > 0) return;
  for (int root = 0; root < 2; ++root) {
    if (g_batch.changed[root])
      WriteDocument(RegistryFilePath(static_cast<RegistryRoot>(root)), *g_batch.documents[root]);
    delete g_batch.documents[root];
    g_batch.documents[root] = nullptr;
    g_batch.changed[root] = false;
    g_batch.readable[root] = false;
  }
}
