// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in ppdev without a program around it: its answers to the ppdev requests
// (their codes are what it is tested on), the data lines turned round, the claims, the
// test bench, the record it keeps and its configuration's errors.
#include "tests/support/PpdevStandIn.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sstream>
#include <sys/ioctl.h>

namespace {
constexpr unsigned long NotPpdev = 0x5401; // a terminal's request (TCGETS)

class PpdevStandInTest : public ::testing::Test {
protected:
    // The stand-in of the configuration, with its log in the folder; "@" in the text
    // stands for the folder.
    void start(const std::string& configuration)
    {
        std::string text = "log " + (folder / "log").string() + "\n" + configuration;
        for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, folder.path().string());
        std::istringstream in(text);
        standIn = std::make_unique<PpdevStandIn>(ParseStandInConfig(in));
    }

    // Opens the node (relative to the folder) as descriptor fd.
    void open(int fd, const std::string& node)
    {
        StandInPort* port = standIn->portAt(folder / node);
        ASSERT_NE(port, nullptr) << node;
        standIn->opened(fd, {1, static_cast<std::uint64_t>(fd)}, *port);
    }

    int request(int fd, unsigned long code, void* argument = nullptr)
    {
        return standIn->serve(fd, {1, static_cast<std::uint64_t>(fd)}, code, argument).value();
    }

    int write(int fd, unsigned long code, unsigned char value) { return request(fd, code, &value); }

    unsigned char read(int fd, unsigned long code)
    {
        unsigned char value = 0;
        EXPECT_EQ(request(fd, code, &value), 0);
        return value;
    }

    std::vector<std::string> logLines() const
    {
        std::ifstream in(folder / "log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    ScratchFolder folder{"standin"};
    std::unique_ptr<PpdevStandIn> standIn;
};

// One request of a script: on which open file, which request with which int argument,
// and the result wanted.
struct Request {
    int fd;
    unsigned long code;
    int argument;
    int result;
};

struct RequestScript {
    const char* id;
    const char* behaviour;
    std::vector<Request> requests;
};

class PpdevRequestsTest : public PpdevStandInTest, public ::testing::WithParamInterface<RequestScript> {};

TEST_P(PpdevRequestsTest, EachRequestGetsTheAnswerOfPpdev)
{
    start("port a @/a norton\n");
    open(10, "a");
    open(11, "a");
    for (const Request& step : GetParam().requests) {
        int argument = step.argument;
        const bool none = step.code == PPCLAIM || step.code == PPRELEASE || step.code == PPEXCL;
        EXPECT_EQ(request(step.fd, step.code, none ? nullptr : &argument), step.result)
            << GetParam().behaviour << ": request 0x" << std::hex << step.code << " on " << std::dec << step.fd;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PpdevRequestsTest,
    ::testing::Values(
        RequestScript{"RegistersNeedTheClaim", "the registers need the claim",
                      {{10, PPRSTATUS, 0, -EINVAL}, {10, PPWDATA, 0, -EINVAL}, {10, PPRELEASE, 0, -EINVAL},
                       {10, PPCLAIM, 0, 0}, {10, PPRSTATUS, 0, 0}, {10, PPRELEASE, 0, 0},
                       {10, PPRCONTROL, 0, -EINVAL}}},
        RequestScript{"OneClaimAtATime", "one claim at a time, refused where ppdev would wait",
                      {{10, PPCLAIM, 0, 0}, {10, PPCLAIM, 0, -EINVAL}, {11, PPCLAIM, 0, -EBUSY},
                       {10, PPRELEASE, 0, 0}, {11, PPCLAIM, 0, 0}}},
        RequestScript{"CompatibilityModeAlone", "compatibility mode alone",
                      {{10, PPSETMODE, IEEE1284_MODE_EPP, -EINVAL}, {10, PPSETMODE, IEEE1284_MODE_COMPAT, 0},
                       {10, PPGETMODE, 0, 0}}},
        RequestScript{"OtherRequests", "a request that is not ppdev's, claimed or not",
                      {{10, NotPpdev, 0, -ENOTTY}, {10, PPCLAIM, 0, 0}, {10, NotPpdev, 0, -ENOTTY},
                       {10, PPNEGOT, 0, -ENOTTY}}},
        RequestScript{"ExclusiveBeforeTheFirstClaim", "PPEXCL only before the first claim",
                      {{10, PPEXCL, 0, 0}, {11, PPCLAIM, 0, 0}, {11, PPRELEASE, 0, 0}, {11, PPEXCL, 0, -EINVAL}}}),
    [](const ::testing::TestParamInfo<RequestScript>& info) { return std::string(info.param.id); });

TEST_F(PpdevStandInTest, ARequestWithoutItsArgumentIsRefused)
{
    start("port a @/a none\n");
    open(10, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    EXPECT_EQ(request(10, PPWDATA), -EFAULT);
    EXPECT_EQ(request(10, PPRSTATUS), -EFAULT);
}

// Pin 2 (D0) is wired to pin 15 (ERROR, status bit 3) on a Norton plug.
TEST_F(PpdevStandInTest, ControlBitFiveTurnsTheDataLinesRoundAndOnlyPpdatadirTurnsThemBack)
{
    start("port a @/a norton\n");
    open(10, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    ASSERT_EQ(write(10, PPWDATA, 0x00), 0);
    EXPECT_EQ(read(10, PPRSTATUS) & 0x08, 0x00);

    ASSERT_EQ(write(10, PPWCONTROL, 0x20 | 0x0C), 0);
    EXPECT_EQ(read(10, PPRDATA), 0xFF) << "the data lines float high";
    EXPECT_EQ(read(10, PPRSTATUS) & 0x08, 0x08) << "the plug sees D0 high";
    EXPECT_EQ(read(10, PPRCONTROL), 0x0C) << "the driver shows the four lines alone";

    ASSERT_EQ(write(10, PPWCONTROL, 0x0C), 0);
    EXPECT_EQ(read(10, PPRDATA), 0xFF) << "a control write without bit 5 leaves them round";

    int forward = 0;
    ASSERT_EQ(request(10, PPDATADIR, &forward), 0);
    EXPECT_EQ(read(10, PPRDATA), 0x00);
    EXPECT_EQ(read(10, PPRSTATUS) & 0x08, 0x00);
}

TEST_F(PpdevStandInTest, AClaimPutsBackTheControlLinesOfTheFilesLastRelease)
{
    start("port a @/a none\n");
    open(10, "a");
    open(11, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    EXPECT_EQ(read(10, PPRCONTROL), 0x0C);
    ASSERT_EQ(write(10, PPWCONTROL, 0x05), 0);
    ASSERT_EQ(request(10, PPRELEASE), 0);

    ASSERT_EQ(request(11, PPCLAIM), 0);
    EXPECT_EQ(read(11, PPRCONTROL), 0x0C) << "the first claim of another file";
    ASSERT_EQ(request(11, PPRELEASE), 0);

    ASSERT_EQ(request(10, PPCLAIM), 0);
    EXPECT_EQ(read(10, PPRCONTROL), 0x05);
}

TEST_F(PpdevStandInTest, ADescriptorThatStandsForSomethingElseNowIsForgottenAndItsClaimGivenBack)
{
    start("port a @/a none\n");
    open(10, "a");
    open(11, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    unsigned char status = 0;
    EXPECT_FALSE(standIn->serve(10, {2, 99}, PPRSTATUS, &status).has_value());
    EXPECT_FALSE(standIn->knows(10));
    EXPECT_EQ(request(11, PPCLAIM), 0);
}

TEST_F(PpdevStandInTest, TheLogNotesEachAccessTheOutputsItChangedAndTheLatchesOfTheProgrammersChains)
{
    start("port a @/a programmer 5A\n");
    open(10, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    ASSERT_EQ(write(10, PPWDATA, 0x00), 0);
    ASSERT_EQ(write(10, PPWDATA, 0x10), 0); // the upper chain's store line rises
    ASSERT_EQ(write(10, PPWCONTROL, 0x08), 0);
    const unsigned char status = read(10, PPRSTATUS);
    standIn->closed(10);

    // INIT low: the lower half 0xA on SELECT, PAPER END, BUSY, ACK (pins 13 to 10):
    // SELECT high, PAPER END low, the BUSY pin high (its bit 0), ACK low; ERROR high.
    EXPECT_EQ(status, 0x1F);
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "a open, programmer presenting 5A plugged in",
                              "a claim",
                              "a write control 0C",
                              "a write data 00 pin02_D0=0 pin03_D1=0 pin04_D2=0 pin05_D3=0 pin06_D4=0 pin07_D5=0 "
                              "pin08_D6=0 pin09_D7=0",
                              "a write data 10 pin06_D4=1",
                              "a latch upper 00",
                              "a write control 08 pin16_INIT=0",
                              "a read status 1F",
                              "a release",
                              "a close",
                          }));
}
// The bench's commands (BenchCommands.h): the lead 0xC3, then the command's byte.
TEST_F(PpdevStandInTest, TheBenchMarksAStepWithEveryPortsStateAndPlugsTheDevicesOfASetup)
{
    start("port a @/a programmer 5A\nbench @/bench\nsetup 2 a norton\n");
    open(10, "bench");
    open(11, "a");
    ASSERT_EQ(request(10, PPCLAIM), 0);
    ASSERT_EQ(request(11, PPCLAIM), 0);
    for (const unsigned char byte : {0x05, 0xC3, 0x05, 0xC3, 0x82})
        ASSERT_EQ(write(10, PPWDATA, byte), 0);
    // Norton: D3 (pin 5) to ACK (pin 10, status bit 6).
    ASSERT_EQ(write(11, PPWDATA, 0x08), 0);
    EXPECT_EQ(read(11, PPRSTATUS) & 0x40, 0x40);
    ASSERT_EQ(write(11, PPWDATA, 0x00), 0);
    EXPECT_EQ(read(11, PPRSTATUS) & 0x40, 0x00);

    std::vector<std::string> bench;
    for (const std::string& line : logLines())
        if (line.find(" write ") == std::string::npos && line.find(" read ") == std::string::npos &&
            line.find(" claim") == std::string::npos && line.find(" open") == std::string::npos)
            bench.push_back(line);
    EXPECT_EQ(bench, (std::vector<std::string>{
                         "bench mark 5",
                         "a state data=FF control=0C presents=5A upper=00 lower=00",
                         "bench setup 2",
                         "a plug norton: a Norton/PassMark loopback plug",
                     }));
}

struct ConfigError {
    const char* id;
    const char* text;
    const char* message;
};

class StandInConfigTest : public ::testing::TestWithParam<ConfigError> {};

TEST_P(StandInConfigTest, NameTheLineAndWhatIsWrong)
{
    std::istringstream in(GetParam().text);
    try {
        ParseStandInConfig(in);
        ADD_FAILURE() << "taken: " << GetParam().text;
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StandInConfigTest,
    ::testing::Values(
        ConfigError{"RelativePath", "port a relative none", "line 1: the path \"relative\" is not absolute"},
        ConfigError{"ByteOfOneDigit", "# a comment\n\nport a /x programmer 5",
                    "line 3: the programmer presents a byte of two hex digits, not \"5\""},
        ConfigError{"TwoBytes", "port a /x programmer A5 00", "line 1: the programmer takes one byte, not \"programmer A5 00\""},
        ConfigError{"UnknownDevice", "port a /x toaster",
                    "line 1: no device \"toaster\" (programmer [XX], or a name of the device catalog)"},
        ConfigError{"PortWithoutDevice", "port a /x", "line 1: expected \"port NAME NODE DEVICE...\""},
        ConfigError{"SecondPortOfAName", "port a /x none\nport a /y none", "line 2: a second port named a"},
        ConfigError{"PortNamedBench", "port bench /x none", "line 1: a second port named bench"},
        ConfigError{"NodeServedTwice", "port a /x none\nbench /x/../x", "line 2: the node /x is served by a line above"},
        ConfigError{"SecondBench", "bench /b\nbench /c", "line 2: a second bench"},
        ConfigError{"SetupOutOfRange", "port a /x none\nsetup 64 a none", "line 2: a setup is numbered 1 to 63, not \"64\""},
        ConfigError{"SetupOfAnUnknownPort", "port a /x none\nsetup 1 b none", "line 2: no port named b above"},
        ConfigError{"LogWithoutFile", "log", "line 1: expected \"log FILE\""},
        ConfigError{"UnknownLine", "frobnicate /x", "line 1: no line \"frobnicate\" (log, port, bench, setup)"}),
    [](const ::testing::TestParamInfo<ConfigError>& info) { return std::string(info.param.id); });
} // namespace
