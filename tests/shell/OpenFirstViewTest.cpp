// A path on the command line that cannot be opened says why in the status
// line; the view is what the path opens all the same.

#include "FrameFixture.h"

#include "shell/CommandLine.h"
#include "shell/Program.h"
#include "util/TextConversion.h"

TEST_F(FrameTest, ACommandLinePathThatCannotBeOpenedSaysWhy) {
  folder_.Write("notes.txt", "x");
  const std::string root = folder_.Path();
  const std::string tooLong = "/" + std::string(600, 'x');
  const struct {
    std::string argument, status, title;
  } cases[] = {
      {root, "", root},
      {root + "/missing.jpg", "Cannot open " + root + "/missing.jpg: No such file or directory", root},
      {root + "/missing/", "Cannot open " + root + "/missing/: No such file or directory", ""},
      {root + "/notes.txt/b.jpg", "Cannot open " + root + "/notes.txt/b.jpg: Not a directory", ""},
      {tooLong, "Cannot open " + tooLong + ": File name too long", ""},
  };
  for (const auto& c : cases) {
    Start();
    ASSERT_FALSE(browser_->Failed());
    OpenFirstView(*browser_, ChooseFirstView({Utf8ToUtf16(c.argument)}));
    EXPECT_EQ(Utf16ToUtf8(browser_->statusText.GetText()), c.status);
    EXPECT_EQ(Utf16ToUtf8(browser_->titleText.GetText()), c.title) << c.argument;
  }
}
