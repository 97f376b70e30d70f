// The message box and the Edit IPTC data form driven as a user would, with
// xdotool, in a window of the modal_driver program on an X server of the
// test's own: the pointer and the keyboard focus belong to the display, and
// another test's window would take them. Every case runs in one test, one
// after the other, for the same reason.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/Desktop.h"
#include "support/ScopedEnvironment.h"

extern char** environ;

namespace {

constexpr int LineTimeoutMs = 20000;
constexpr int XdotoolTimeoutMs = 15000;

bool HaveXdotool() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

// Waits for a child, killing it when it takes longer than timeoutMs.
int WaitBounded(pid_t pid, int timeoutMs) {
  int status = 0;
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

int Spawn(const std::vector<std::string>& args, int outFd, pid_t* pid) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  const int result = posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// One run of modal_driver: its window's title, the places it named, what it said.
class Driver {
 public:
  Driver(const std::string& mode) : title_("modal_driver_" + std::to_string(getpid())) {
    int fds[2];
    if (pipe(fds) != 0) return;
    if (Spawn({LUMISTO_MODAL_DRIVER, mode, title_}, fds[1], &pid_) != 0) pid_ = -1;
    close(fds[1]);
    out_ = fds[0];
  }
  ~Driver() {
    if (pid_ > 0) WaitBounded(pid_, 0);
    if (out_ >= 0) close(out_);
  }

  // Reads the places up to "go"; false when the driver did not get there.
  bool Ready() {
    for (std::string line; ReadLine(&line);) {
      if (line == "go") return true;
      std::istringstream words(line);
      std::string at, name;
      int x, y;
      if (words >> at >> name >> x >> y) places_[name] = std::to_string(x) + " " + std::to_string(y);
    }
    return false;
  }

  // Runs xdotool commands (blank-separated words, as on its command line)
  // against the driver's window, focused and raised first.
  bool Act(const std::string& commands) {
    std::vector<std::string> args = {"xdotool", "search", "--sync", "--limit", "1", "--name", "^" + title_ + "$",
                                     "windowraise", "windowfocus", "--sync"};
    std::istringstream words(commands);
    for (std::string word; words >> word;) {
      if (word == "@") {  // "@ name": the pointer to a named place of the form
        std::string name;
        words >> name;
        std::istringstream place(places_[name]);
        args.insert(args.end(), {"mousemove", "--window", "%1"});
        for (std::string coordinate; place >> coordinate;) args.push_back(coordinate);
        continue;
      }
      args.push_back(word);
    }
    pid_t pid;
    return Spawn(args, -1, &pid) == 0 && WaitBounded(pid, XdotoolTimeoutMs) == 0;
  }
  bool Type(const std::string& text) {
    std::vector<std::string> args = {"xdotool", "search", "--sync", "--limit", "1", "--name", "^" + title_ + "$",
                                     "windowfocus", "--sync", "type", "--delay", "60", text};
    pid_t pid;
    return Spawn(args, -1, &pid) == 0 && WaitBounded(pid, XdotoolTimeoutMs) == 0;
  }

  // Everything said after "go", until the driver ends; false when it did not
  // end by itself.
  bool Said(std::vector<std::string>* lines) {
    lines->clear();
    for (std::string line; ReadLine(&line);) lines->push_back(line);
    const bool ended = WaitBounded(pid_, LineTimeoutMs) == 0;
    pid_ = -1;
    return ended;
  }

 private:
  bool ReadLine(std::string* line) {
    line->clear();
    for (;;) {
      pollfd ready = {out_, POLLIN, 0};
      if (out_ < 0 || poll(&ready, 1, LineTimeoutMs) != 1) return false;
      char c;
      if (read(out_, &c, 1) != 1) return false;
      if (c == '\n') return true;
      *line += c;
    }
  }

  std::string title_;
  pid_t pid_ = -1;
  int out_ = -1;
  std::map<std::string, std::string> places_;
};

using Lines = std::vector<std::string>;

Lines DialogResult(const char* saved, const char* keepTime, const char* headline, const char* caption) {
  return {std::string("saved ") + saved, std::string("keepTime ") + keepTime, std::string("headline ") + headline,
          std::string("caption ") + caption, "copyright Old \u00a9", "keywords sea;sand;"};
}

}  // namespace

TEST(ModalFormsDriveTest, AUserAnswersBoxesAndEditsTheRecordWithKeysAndClicks) {
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Desktop desktop(1024, 768);
  ASSERT_TRUE(desktop.Ready());
  ASSERT_TRUE(desktop.MapKeys(U"\u00e4\u00f6\u00fc\u00a9"));
  ScopedEnvironmentVariable display("DISPLAY", desktop.Display().c_str());
  const Lines unchanged = DialogResult("0", "0", "Old headline", "Old caption");
  const struct {
    const char* mode;
    // xdotool commands; "@ name" points at a control, "type:" types the rest.
    // Letters beyond ASCII go as keys: xdotool types them only through a key
    // it lends for a moment, which a busy form may look up too late.
    const char* actions;
    Lines said;
  } cases[] = {
      {"box", "key y", {"answer Yes"}},
      {"box", "key Return", {"answer Yes"}},
      {"box", "key n", {"answer No"}},
      {"box", "key Escape", {"answer No"}},
      {"box", "@ no click 1", {"answer No"}},
      {"box", "@ yes click 1", {"answer Yes"}},
      {"quit", "", {"answer No", "quit queued again 1"}},
      // Typed texts, non-ASCII included, a line break by Enter, and Save.
      {"dialog",
       "@ headline click 1 key End space adiaeresis odiaeresis udiaeresis space copyright Tab End Return"
       "|type:line two|@ save click 1",
       DialogResult("1", "1", "Old headline \u00e4\u00f6\u00fc \u00a9", "Old caption\\r\\nline two")},
      // The box checked: the file's time may change.
      {"dialog", "key End x|@ modifytime click 1|@ save click 1", DialogResult("1", "0", "Old headlinex", "Old caption")},
      // Escape, Cancel and a quit request leave the record as it was; Save is
      // dead before the first edit.
      {"dialog", "key End x BackSpace Escape", unchanged},
      {"dialog", "key x|@ cancel click 1", unchanged},
      {"dialog", "@ save click 1 key Escape", unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ": " + c.actions);
    // On a busy machine a case gets three tries before it counts as failed.
    bool acted = false, ended = false;
    std::vector<std::string> said;
    for (int attempt = 0; attempt < 3 && !(acted && ended && said == c.said); ++attempt) {
      Driver driver(c.mode);
      ASSERT_TRUE(driver.Ready());
      acted = true;
      std::istringstream steps(c.actions);
      for (std::string step; std::getline(steps, step, '|');)
        acted &= step.rfind("type:", 0) == 0 ? driver.Type(step.substr(5)) : driver.Act(step);
      ended = driver.Said(&said);
    }
    EXPECT_TRUE(acted);
    EXPECT_TRUE(ended);
    EXPECT_EQ(said, c.said);
  }
}
