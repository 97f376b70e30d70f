#include "database/FileDigest.h"

#include <mbedtls/md5.h>

#include <vector>

#include "platform/DescriptorIo.h"
#include "util/Exceptions.h"
#include "util/PathConversion.h"

bool ComputeFileMD5(const std::string& path, std::string* hex) {
  // The digest is the same for any block size. 32 KiB blocks stay in the
  // first-level cache between the copy out of the kernel and the digest, which
  // measured faster than larger reads on megabyte pictures.
  std::vector<char> buffer(32 * 1024);
  mbedtls_md5_context md5;
  mbedtls_md5_init(&md5);
  mbedtls_md5_starts_ret(&md5);
  const bool ok = ReadFileBlocks(path, buffer.data(), buffer.size(), [&md5](const char* data, size_t size) {
    mbedtls_md5_update_ret(&md5, reinterpret_cast<const unsigned char*>(data), size);
  });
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
