// Temporaries that a killed picture rewrite left behind.

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "support/TestFolder.h"
#include "views/StaleTemporaries.h"

namespace {

// A fixed clock passed to both removers, so every age the tests set is exact in seconds rather
// than measured against real time.
constexpr int64_t kNow = 2000000000;

// Sets both access and modification time to kNow minus seconds. For example, 3600 dates a file
// exactly one hour back, which the first case expects removed, while 3599 is expected to stay.
void Age(const std::string& path, int64_t seconds) {
  const struct utimbuf times = {static_cast<time_t>(kNow - seconds), static_cast<time_t>(kNow - seconds)};
  ASSERT_EQ(utime(path.c_str(), &times), 0) << path;
}

}  // namespace

TEST(StaleTemporaries, OnlyOldRegularTemporariesOfPicturesGo) {
  TestFolder folder;
  TestFolder elsewhere;
  // Each picture gives its temporary a picture of the same name to belong to; orphan.jpg is left
  // without one.
  for (const char* picture : {"old.jpg", "fresh.jpg", "dir.jpg", "link.jpg"}) folder.Write(picture, "p");
  const struct {
    const char* name;
    int64_t age;
    bool removed;
  } cases[] = {
      {"old.jpg.lumistotemp", 3600, true},
      {"fresh.jpg.lumistotemp", 3599, false},
      {"orphan.jpg.lumistotemp", 7200, false},  // no picture of that name
      {".lumistotemp", 7200, false},
  };
  for (const auto& c : cases) {
    folder.Write(c.name, "t");
    Age(folder.File(c.name), c.age);
  }
  // A folder and a link named like a temporary are never removed.
  std::filesystem::create_directory(folder.File("dir.jpg.lumistotemp"));
  Age(folder.File("dir.jpg.lumistotemp"), 7200);
  const std::string outside = elsewhere.Write("keep", "k");
  // Aged past the hour, so only the link's kind can spare it and its target.
  Age(outside, 7200);
  ASSERT_EQ(symlink(outside.c_str(), folder.File("link.jpg.lumistotemp").c_str()), 0);

  // A picture that is a link: its temporary lies beside the target.
  const std::string target = elsewhere.Write("real.jpg", "r");
  ASSERT_EQ(symlink(target.c_str(), folder.File("shortcut.jpg").c_str()), 0);
  const std::string beside = elsewhere.Write("real.jpg.lumistotemp", "t");
  Age(beside, 4000);

  // The two removals are old.jpg.lumistotemp and real.jpg.lumistotemp beside the link's target.
  EXPECT_EQ(RemoveStaleRewriteTemporaries(folder.Path(), kNow), 2);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(folder.File(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("dir.jpg.lumistotemp")));
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.jpg.lumistotemp")));
  EXPECT_FALSE(std::filesystem::exists(beside));
  EXPECT_TRUE(std::filesystem::exists(target));
}

TEST(StaleTemporaries, OnlyOldRegularMoveTemporariesGo) {
  TestFolder folder;
  const std::string prefix = kMoveTemporaryPrefix;
  const struct {
    std::string name;
    int64_t age;
    bool removed;
  } cases[] = {
      {prefix + "Ab3xYz", 3600, true},
      {prefix + "Ab3xY0", 3599, false},  // a move may still be writing it
      {prefix + "Ab3xY", 7200, false},   // not a name a move makes
      {"a.jpg", 7200, false},
  };
  for (const auto& c : cases) {
    folder.Write(c.name, "t");
    Age(folder.File(c.name), c.age);
  }
  // Aged like the stale file, so it stays because it is a folder, not because of its age.
  std::filesystem::create_directory(folder.File(prefix + "folder"));
  Age(folder.File(prefix + "folder"), 7200);

  // Only the first case, aged 3600 with the full name, is expected to go.
  EXPECT_EQ(RemoveStaleMoveTemporaries(folder.Path(), kNow), 1);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(folder.File(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File(prefix + "folder")));
}
