#include "tests/vm/CheckLog.h"

#include "hardware/Fault.h"

#include <cstdio>
#include <exception>

namespace {
int failed = 0;

void Report(bool passed, const std::string& line)
{
    if (!passed)
        ++failed;
    std::printf("%s %s\n", passed ? "ok" : "FAIL", line.c_str());
    std::fflush(stdout);
}
} // namespace

std::string Hex(std::uint8_t value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

void Expect(bool passed, const std::string& what)
{
    Report(passed, what);
}

void ExpectByte(const std::string& what, std::uint8_t shown, std::uint8_t wanted)
{
    Report(shown == wanted, what + ": " + Hex(shown) + (shown == wanted ? "" : ", expected " + Hex(wanted)));
}

void ExpectPortAccessFault(const std::string& what, const std::function<void()>& access)
{
    try {
        access();
        Report(false, what + ": the access went through");
    } catch (const PortAccessFault& fault) {
        Report(true, what + ": \"" + fault.what() + "\"");
    }
}

void ExpectNoFault(const std::string& what, const std::function<void()>& access)
{
    try {
        access();
        Report(true, what);
    } catch (const Fault& fault) {
        Report(false, what + ": \"" + fault.what() + "\"");
    }
}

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
