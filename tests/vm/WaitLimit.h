// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// How long an access may wait for a port before the check program gives up on it.
inline constexpr unsigned WaitLimitSeconds = 10;

// Runs an access that claims a port. Should the claim sleep after all (another holder,
// a wrong route to the port), the check program ends after WaitLimitSeconds with the
// line "FAIL <what>: still waiting for the port after ..." and exit status 1, killing
// the holder process first where one is given: a claim that waits fails fast instead
// of keeping the machine until its time runs out.
void WithWaitLimit(const std::string& what, const std::function<void()>& access, pid_t holder = -1);
