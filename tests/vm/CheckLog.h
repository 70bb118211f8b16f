// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The check program's report on the console: one line per check, "ok ..." or
// "FAIL ...", written at once so that nothing is lost when the machine powers off
// or a child process ends.

// Reports one check.
void Expect(bool passed, const std::string& what);
// Reports whether a register showed the value wanted; names both in hex.
void ExpectByte(const std::string& what, std::uint8_t shown, std::uint8_t wanted);
// Runs the access and reports whether the system refused it with the port access
// fault and, where a reason is given, whether the fault's reason (its details) is that
// one.
void ExpectPortAccessFault(const std::string& what, const std::function<void()>& access,
                           const std::optional<std::string>& reason = std::nullopt);
// Runs the access and reports whether it went through without a fault.
void ExpectNoFault(const std::string& what, const std::function<void()>& access);
// Runs a group of checks; an exception that leaves it is reported as a failure.
void RunChecks(const std::string& group, const std::function<void()>& checks);

// How many checks of this process have failed so far.
int FailedChecks();
