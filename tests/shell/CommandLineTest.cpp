/*
 * Tests the command-line parsing, writing each case in UTF-8 and converting it to UTF-16 before
 * the call. MaintenanceSteps returns cache clears and association roots in argument order, and it
 * consumes a following root only when it is spelled exactly as HKEY_LOCAL_MACHINE. ChooseFirstView
 * decides from the first argument alone: a search switch with its terms, an empty canvas, or a
 * path resolved against the working directory. ProgramArguments drops the program name and keeps
 * an empty entry, with a message on stderr, for an argument that is not valid UTF-8.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "shell/CommandLine.h"
#include "util/TextConversion.h"

namespace {

// Converts each argument with Utf8ToUtf16 so the case tables can stay plain UTF-8 literals.
std::vector<std::u16string> Wide(const std::vector<std::string>& arguments) {
  std::vector<std::u16string> wide;
  for (const std::string& a : arguments) wide.push_back(Utf8ToUtf16(a));
  return wide;
}

// "clear" or "user"/"machine" for each step.
std::vector<std::string> Describe(const std::vector<MaintenanceStep>& steps) {
  std::vector<std::string> text;
  for (const MaintenanceStep& s : steps)
    text.push_back(s.kind == MaintenanceStep::ClearCache ? "clear"
                   : s.root == HKEY_LOCAL_MACHINE        ? "machine"
                                                         : "user");
  return text;
}

}  // namespace

// Switches match only in exact lower case with a single leading dash, so "-CLEARCACHE",
// "clearcache" and "-assoc2" yield no steps. Any word after -assoc other than the exact root, such
// as a path, leaves the user root in force.
TEST(CommandLine, MaintenanceSwitchesInArgumentOrder) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> steps;
  } cases[] = {
      {{}, {}},
      {{"/pics/a.jpg"}, {}},
      {{"-assoc"}, {"user"}},
      {{"-assoc", "HKEY_LOCAL_MACHINE"}, {"machine"}},
      {{"-assoc", "hkey_local_machine"}, {"user"}},
      {{"-assoc", "/pics"}, {"user"}},
      {{"-clearcache", "-assoc"}, {"clear", "user"}},
      {{"-assoc", "-clearcache"}, {"user", "clear"}},
      // The consumed root is not read again as an argument of its own.
      {{"-assoc", "HKEY_LOCAL_MACHINE", "-assoc"}, {"machine", "user"}},
      // The first pass looks at every argument, not only the first.
      {{"/pics/a.jpg", "-clearcache"}, {"clear"}},
      {{"-find", "-clearcache"}, {"clear"}},
      {{"-CLEARCACHE", "clearcache", "-assoc2"}, {}},
  };
  // Streaming &c - cases names the failing row by its index; for example, the {"-assoc",
  // "HKEY_LOCAL_MACHINE"} row prints 3.
  for (const auto& c : cases)
    EXPECT_EQ(Describe(MaintenanceSteps(Wide(c.arguments))), c.steps) << &c - cases;
}

// A path argument wins over any later switch. A relative one is joined to the working directory
// with its trailing slash kept, and a switch in the wrong case is taken as a relative path.
TEST(CommandLine, FirstViewFromTheFirstArgument) {
  char cwd[4096];
  // If the directory does not fit in 4096 bytes, getcwd returns null and the test stops here.
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  const std::string here = cwd;
  const struct {
    std::vector<std::string> arguments;
    FirstView::Kind kind;
    std::string path;
    std::vector<std::string> terms;
  } cases[] = {
      {{}, FirstView::EmptyCanvas, "", {}},
      {{"-find"}, FirstView::EmptyCanvas, "", {}},
      {{"-deepfind"}, FirstView::EmptyCanvas, "", {}},
      {{"-find", "red car", "2010"}, FirstView::DeepSearch, "", {"red car", "2010"}},
      {{"-deepfind", "cat"}, FirstView::TagsSearch, "", {"cat"}},
      {{"/pics/a.jpg", "-find", "x"}, FirstView::Path, "/pics/a.jpg", {}},
      {{"pics/"}, FirstView::Path, here + "/pics/", {}},
      {{"-Find", "x"}, FirstView::Path, here + "/-Find", {}},
  };
  for (const auto& c : cases) {
    FirstView view = ChooseFirstView(Wide(c.arguments));
    EXPECT_EQ(view.kind, c.kind) << &c - cases;
    EXPECT_EQ(Utf16ToUtf8(view.path), c.path) << &c - cases;
    std::vector<std::string> terms;
    for (const std::u16string& t : view.terms) terms.push_back(Utf16ToUtf8(t));
    EXPECT_EQ(terms, c.terms) << &c - cases;
  }
}

// The four argv entries give three arguments because argv[0] is dropped. The broken entry stays as
// an empty string, so -clearcache keeps its index 2.
TEST(CommandLine, ArgumentsSkipTheProgramAndRefuseBrokenUtf8) {
  const char* argv[] = {"lumisto", "/pics/été", "bad\xff name", "-clearcache"};
  // Stderr is captured around the call only, so the check below sees just the message about the
  // bad argument.
  testing::internal::CaptureStderr();
  std::vector<std::u16string> arguments = ProgramArguments(4, argv);
  std::string errors = testing::internal::GetCapturedStderr();
  ASSERT_EQ(arguments.size(), 3u);
  EXPECT_EQ(arguments[0], u"/pics/été");
  EXPECT_EQ(arguments[1], u"");
  EXPECT_EQ(arguments[2], u"-clearcache");
  EXPECT_NE(errors.find("not valid UTF-8"), std::string::npos);
}
