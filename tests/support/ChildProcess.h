#pragma once
// Runs another program (the real lumisto binary, Xvfb, xdotool) from a test:
// started with the test's environment plus a few changes, waited for with a
// time limit, and killed when it outlives it.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Changes to the child's environment: a value sets the variable, nullptr
// removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, const char*>>;

class ChildProcess {
 public:
  // Starts argv[0] (looked up in PATH when it has no '/'). Its stdout and
  // stderr go to files of a fresh folder, read back by Output() and Errors().
  ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes = {});
  // Ends the child when it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit code once it ended by itself within the limit; -1 when it had to
  // be killed (or died of a signal).
  int Wait(double seconds);
  bool Running();
  pid_t Pid() const { return pid_; }
  std::string Output() const;
  std::string Errors() const;

 private:
  void Reap(int status);

  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string outputPath_, errorsPath_;
  std::string folder_;
};

// Runs a command to its end (at most `seconds`) and returns its exit code
// (-1 when killed), its stdout in *output when given.
int RunToEnd(const std::vector<std::string>& argv, double seconds, std::string* output = nullptr,
               const EnvironmentChanges& changes = {});
