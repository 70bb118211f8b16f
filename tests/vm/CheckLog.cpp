// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/CheckLog.h"

#include "hardware/Fault.h"
#include "tests/support/HexByte.h"

#include <cstdio>
#include <exception>

namespace {
// Every check ends in one function that counts failures and prints a flushed line, and the helpers
// differ in how they reach a verdict: from a flag, a byte comparison or the exception an access
// throws. The count belongs to the process, so after a fork the child's failures do not reach the
// parent's counter.
int failed = 0;

void Report(bool passed, const std::string& line)
{
    if (!passed)
        ++failed;
    std::printf("%s %s\n", passed ? "ok" : "FAIL", line.c_str());
    std::fflush(stdout);
}

// A text of several lines on one line of the report, each line break shown as " | ".
std::string OneLine(std::string text)
{
    // The search resumes at the replaced spot, and the replacement holds no line break, so the
    // loop ends: "a\nb" becomes "a | b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " | ");
    return text;
}
} // namespace

void Expect(bool passed, const std::string& what)
{
    Report(passed, what);
}

void ExpectByte(const std::string& what, std::uint8_t shown, std::uint8_t wanted)
{
    Report(shown == wanted, what + ": " + HexByte(shown) + (shown == wanted ? "" : ", expected " + HexByte(wanted)));
}

// Without a reason any port access fault passes; with one, the details must equal it exactly.
// Other exceptions are not caught here and leave the function.
void ExpectPortAccessFault(const std::string& what, const std::function<void()>& access,
                           const std::optional<std::string>& reason)
{
    try {
        access();
        Report(false, what + ": the access went through");
    } catch (const PortAccessFault& fault) {
        const std::string refusal = what + ": \"" + fault.what() + "\"";
        if (!reason) {
            Report(true, refusal);
            return;
        }
        const bool named = fault.details() == *reason;
        Report(named, refusal + ", reason \"" + OneLine(fault.details()) + "\"" +
                          (named ? "" : ", expected \"" + OneLine(*reason) + "\""));
    }
}

// Only a Fault becomes a failed check here; other exceptions travel on to the caller.
void ExpectNoFault(const std::string& what, const std::function<void()>& access)
{
    try {
        access();
        Report(true, what);
    } catch (const Fault& fault) {
        Report(false, what + ": \"" + fault.what() + "\"");
    }
}

// An exception skips the rest of its group and counts as one failure, but the caller can still run
// further groups.
void RunChecks(const std::string& group, const std::function<void()>& checks)
{
    std::printf("-- %s\n", group.c_str());
    std::fflush(stdout);
    try {
        checks();
    } catch (const std::exception& error) {
        Report(false, group + ": stopped by \"" + error.what() + "\"");
    }
}

int FailedChecks()
{
    return failed;
}
