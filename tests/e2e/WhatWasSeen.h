#pragma once
// What an end-to-end test saw when a wait on the program failed, for its
// failure message: the window that had the keyboard, a screenshot of that
// moment kept where the run leaves it (beside the test program, in
// e2e-failures/), and what the program wrote to its standard error. A failure
// in CI, where nobody watches the screen, then explains itself.

#include <gtest/gtest.h>

#include <string>

#include "Eventually.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"

std::string WhatWasSeen(const Desktop& desktop, const ChildProcess* program = nullptr);

// Success when the program ends by itself with exit code 0 within `seconds`.
// One still running then is seen before it is killed.
::testing::AssertionResult EndsWithCodeZero(const Desktop& desktop, ChildProcess& program,
                                            double seconds = kHangLimitSeconds);
