#pragma once
// A fresh folder on another file system than a given path, for moves that
// must copy: under /dev/shm when that is another file system, else on a tmpfs
// mounted for the purpose (which needs root). Removed with everything in it
// (and unmounted) when it goes.

#include <string>

class OtherFileSystemFolder {
 public:
  explicit OtherFileSystemFolder(const std::string& beside);
  ~OtherFileSystemFolder();
  OtherFileSystemFolder(const OtherFileSystemFolder&) = delete;
  OtherFileSystemFolder& operator=(const OtherFileSystemFolder&) = delete;

  // False when neither could be had; WhyNot() then says why.
  bool Ready() const { return !path_.empty(); }
  const std::string& WhyNot() const { return whyNot_; }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const;

 private:
  std::string path_;
  std::string mountPoint_;
  std::string whyNot_;
};

// Whether the two paths lie on different file systems (both must exist).
bool OnOtherFileSystems(const std::string& a, const std::string& b);
