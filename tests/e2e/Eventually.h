#pragma once
// Waiting on the real program. Its start, a folder load and its exit take
// several times as long on a machine busy with other work (CI beside other
// jobs) as on a quiet one, so a wait on them only guards against a hang: it
// ends as soon as the program is there, and gives up after kHangLimitSeconds.

#include <unistd.h>

#include <chrono>
#include <functional>

constexpr double kHangLimitSeconds = 30;

// Polls the condition every intervalMs until it holds or the limit has
// passed; its last answer.
inline bool Eventually(const std::function<bool()>& condition, int intervalMs = 100) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangLimitSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    usleep(static_cast<useconds_t>(intervalMs) * 1000);
  }
  return condition();
}
