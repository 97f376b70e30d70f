#include "database/FileDigest.h"

#include <mbedtls/md5.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileSystem.h"

bool ComputeFileMD5(const std::string& path, std::string* hex) {
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  mbedtls_md5_context md5;
  mbedtls_md5_init(&md5);
  mbedtls_md5_starts_ret(&md5);
  // Large reads: the digest is the same for any block size, and pictures are
  // megabytes, so fewer system calls matter when a folder is met the first time.
  std::vector<unsigned char> buffer(256 * 1024);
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
