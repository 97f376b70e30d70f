/*
 * Starts a program through posix_spawnp with stdin from /dev/null, and stdout and stderr sent to
 * files in a fresh folder under /tmp. Its environment is this process's, changed as the caller
 * asks. Running polls waitpid without blocking and records the exit through Reap. Wait polls every
 * 20 ms until a deadline, then kills the child and blocks until it is reaped. The destructor sends
 * SIGTERM, waits up to five seconds, and deletes the folder, so output must be read before the
 * object goes.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/TestFolder.h"

extern char** environ;

namespace {

// Copies every entry of environ whose name no change mentions, then adds name=value for each
// change with a value. With DISPLAY=:0 in environ and {"DISPLAY", ":5"} asked, the old entry is
// dropped and DISPLAY=:5 is added; a nullptr value only drops it. An entry without '=' is compared
// by its whole text.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    for (const auto& change : changes) changed |= change.first == name;
    if (!changed) variables.push_back(entry);
  }
  for (const auto& [name, value] : changes)
    if (value) variables.push_back(name + "=" + value);
  return variables;
}

// The pointers point into the strings' own buffers, ending with the null that exec-style calls
// need, so `texts` must outlive them and not be resized.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes) {
  // mkdtemp fills in the XXXXXX in place; when it fails, pid_ stays -1, so Started is false and
  // the destructor has no folder to remove.
  char folder[] = "/tmp/lumisto-child.XXXXXX";
  if (!mkdtemp(folder)) return;
  folder_ = folder;
  outputPath_ = folder_ + "/stdout";
  errorsPath_ = folder_ + "/stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These opens run in the child before the program starts, so only the child's descriptors 0, 1
  // and 2 are replaced.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errorsPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> arguments = argv, environment = ChangedEnvironment(changes);
  std::vector<char*> argPointers = Pointers(arguments), envPointers = Pointers(environment);
  pid_t pid;
  // When the spawn fails, pid_ stays -1 and Running, Wait and the destructor treat the child as
  // never started.
  if (posix_spawnp(&pid, argPointers[0], &actions, nullptr, argPointers.data(), envPointers.data()) == 0)
    pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

// Asked to end first, so that a server removes its lock and socket; killed
// when it does not within five seconds.
ChildProcess::~ChildProcess() {
  // Running reaps the child when it has already ended, so SIGTERM is sent only to a live, unreaped
  // child.
  if (Running()) {
    kill(pid_, SIGTERM);
    Wait(5);
  }
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

// A child that died of a signal has no exit status, so its code is recorded as -1.
void ChildProcess::Reap(int status) {
  ended_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::Running() {
  // Once ended_ is set, waitpid is not called again for a pid that has already been reaped.
  if (pid_ <= 0 || ended_) return false;
  int status;
  if (waitpid(pid_, &status, WNOHANG) == pid_) Reap(status);
  return !ended_;
}

// With no started child, Running is false at once and the initial exitCode_ of -1 is returned.
int ChildProcess::Wait(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The blocking waitpid after SIGKILL reaps the child, so it is not left as a zombie, and the
  // code is -1 as for a signal death.
  if (Running()) {
    kill(pid_, SIGKILL);
    int status;
    waitpid(pid_, &status, 0);
    ended_ = true;
    exitCode_ = -1;
  }
  return exitCode_;
}

std::string ChildProcess::Output() const { return ReadFileBytes(outputPath_); }
std::string ChildProcess::Errors() const { return ReadFileBytes(errorsPath_); }

// After Wait the child has ended, so the destructor only removes the folder; that is why Output is
// read here, before the child goes out of scope.
int RunToEnd(const std::vector<std::string>& argv, double seconds, std::string* output,
               const EnvironmentChanges& changes) {
  ChildProcess child(argv, changes);
  int code = child.Wait(seconds);
  if (output) *output = child.Output();
  return code;
}
