// The real program under a file-size limit (`ulimit -f`) smaller than its
// library will grow to: the write past the limit fails like any failed write,
// with the library's box, and the program goes on; what the library held
// before is whole.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramOnPictures.h"
#include "WhatWasSeen.h"
#include "database/DBInterface.h"
#include "util/TextConversion.h"

TEST(FileSizeLimitTest, ALibraryWritePastTheLimitFailsWithABoxAndTheProgramGoesOn) {
  if (ToolsMissing()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  FreshStart start;
  // Filing these pictures grows the library by many pages.
  for (int i = 0; i < 200; ++i)
    WriteJpeg(start.File("picture number " + std::to_string(i) + ".jpg"), JpegFixture(40 + i, 30, 3));
  // The library as an earlier run left it; the limit is its size.
  const std::string library = start.folders.LibraryPath();
  std::filesystem::create_directories(std::filesystem::path(library).parent_path());
  {
    DBInterface db;
    db.OpenFile(Utf8ToUtf16(library));
    db.AddTags(1, {u"kept"});
  }
  struct stat before;
  ASSERT_EQ(stat(library.c_str(), &before), 0);

  Desktop desktop(640, 480);
  ASSERT_TRUE(desktop.Ready());
  const std::string script = start.root.Write("answers", "OK\nOK\nOK\nOK\n");
  const std::string log = start.root.File("boxes.log");
  const std::string limit = "--fsize=" + std::to_string(before.st_size);
  ChildProcess program({"prlimit", limit, "--", LUMISTO_PROGRAM, start.pictures},
                       {{"DISPLAY", desktop.Display().c_str()},
                        {"LUMISTO_MESSAGE_BOX_SCRIPT", script.c_str()},
                        {"LUMISTO_MESSAGE_BOX_LOG", log.c_str()}});
  const bool shown = !desktop.FocusWindow("Lumisto", kHangLimitSeconds).empty();
  ASSERT_TRUE(shown) << WhatWasSeen(desktop, &program) << "\nexit code " << program.Wait(1) << " (-1: a signal)";
  // The folder's pictures are filed in one transaction, whose commit fails.
  const std::string failed = "Caught teh exception\tdisk I/O error\\nQuery: commit";
  EXPECT_TRUE(Eventually([&] { return ReadFileBytes(log).find(failed) != std::string::npos; }))
      << ReadFileBytes(log) << WhatWasSeen(desktop, &program);
  EXPECT_TRUE(program.Running());
  desktop.Xdotool({"key", "Escape"});
  EXPECT_TRUE(EndsWithCodeZero(desktop, program));

  DBInterface db;
  db.OpenFile(Utf8ToUtf16(library));
  EXPECT_EQ(Utf16ToUtf8(db.QueryTable("pragma integrity_check").Text(0, 0)), "ok");
  EXPECT_EQ(db.GetFileTags(1), std::vector<std::u16string>{u"kept"});
}
