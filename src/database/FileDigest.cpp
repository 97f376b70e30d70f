#include "database/FileDigest.h"

#include <mbedtls/md5.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileSystem.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"

bool ComputeFileMD5(const std::string& path, std::string* hex) {
  // The digest is the same for any block size. 32 KiB blocks stay in the
  // first-level cache between the copy out of the kernel and the digest, which
  // measured faster than larger reads on megabyte pictures. Allocated before
  // the file is opened, so that nothing can throw while it is open.
  std::vector<unsigned char> buffer(32 * 1024);
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  mbedtls_md5_context md5;
  mbedtls_md5_init(&md5);
  mbedtls_md5_starts_ret(&md5);
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    mbedtls_md5_update_ret(&md5, buffer.data(), static_cast<size_t>(n));
  }
  close(fd);
  unsigned char digest[16];
  mbedtls_md5_finish_ret(&md5, digest);
  mbedtls_md5_free(&md5);
  if (!ok) return false;
  static const char kDigits[] = "0123456789abcdef";
  hex->clear();
  for (unsigned char byte : digest) {
    *hex += kDigits[byte >> 4];
    *hex += kDigits[byte & 15];
  }
  return true;
}

std::string FileDigestOf(const std::u16string& path) {
  std::string utf8, hex;
  if (!WidePathToUtf8(path, &utf8) || !ComputeFileMD5(utf8, &hex)) throw CWarningExp("GetMD5() fails");
  return hex;
}
