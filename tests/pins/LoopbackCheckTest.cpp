// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"
#include "device/DeviceCatalog.h"
#include "hardware/Fault.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "hardware/SimulatedBus.h"
#include "pins/LoopbackCheck.h"
#include "pins/LoopbackReport.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/RefusingBus.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {
using Kind = RecordingBus::Access::Kind;

// The two plugs' wirings as their makers give them, and the names of the pins as the
// connector's table has them: the expected lines are made of these alone.
struct Wire {
    // Connector pin numbers, counted from 1, not register bits.
    int output;
    int input;
};

struct Plug {
    // The catalog's name for the good plug; the faulty ones add the fault and the output pin to
    // it, as in norton-open-2.
    const char* device;
    // Stands word for word in the report, both when the plug is recognised and when neither wiring
    // fits.
    const char* caption;
    std::array<Wire, 5> wires;
};

// The order counts: the report lists the wires as they stand here, a crossed fault swaps a wire
// with the one after it, and the line for an unknown plug names Norton first.
const Plug Plugs[] = {
    {"norton", "Norton/PassMark (2-15, 3-13, 4-12, 5-10, 6-11)", {{{2, 15}, {3, 13}, {4, 12}, {5, 10}, {6, 11}}}},
    {"checkit", "CheckIt (1-13, 14-12, 16-10, 17-11, 2-15)", {{{1, 13}, {14, 12}, {16, 10}, {17, 11}, {2, 15}}}},
};

// The table starts at index 0 and the pins at 1, so pin 6 is entry 5 and gives "pin 6 D4".
std::string Pin(int number)
{
    return "pin " + std::to_string(number) + " " + ConnectorPins[static_cast<std::size_t>(number - 1)].name;
}

std::string Line(const Wire& wire, const std::string& verdict)
{
    return Pin(wire.output) + " -> " + Pin(wire.input) + ": " + verdict;
}

// The lines of a report on the plug: the plug, its wires with verdict(wire index), the
// data register, the result.
std::vector<std::string> PlugReport(const Plug& plug, const std::function<std::string(std::size_t)>& verdict,
                                    const std::string& result)
{
    // Eight lines in a fixed order: the caption at 0, the five wires at 1 to 5, the data register
    // at 6 and the result at 7. Tests that pick single lines by index rely on this.
    std::vector<std::string> lines{std::string("Loopback plug: ") + plug.caption};
    for (std::size_t wire = 0; wire < plug.wires.size(); ++wire)
        lines.push_back(Line(plug.wires[wire], verdict(wire)));
    lines.push_back("Data register: all 256 values read back");
    lines.push_back(result);
    return lines;
}

// Runs the whole check on a catalog device and keeps the raw result beside the report lines, so
// that a test can compare the text and then the exit status of the same run.
class LoopbackCheckTest : public SimulatedPortTest {
protected:
    // The report of the check with the catalog's device on the port at base.
    std::vector<std::string> ReportWith(const std::string& device, std::uint16_t base = 0x378)
    {
        // Attached before the check starts and kept in a local until the lines are made.
        const auto attached = AttachCatalogDevice(device, bus, base);
        // RunLoopbackCheck takes no port; it works on the port set chosen here, so this must come
        // first.
        SetPortSet(base);
        result = RunLoopbackCheck();
        return LoopbackReportLines(result);
    }

    // Replaced by each ReportWith, so the exit status has to be asked for before the next device
    // is tried.
    LoopbackResult result;
};

TEST_F(LoopbackCheckTest, AGoodPlugIsRecognisedAndEveryWireIsOk)
{
    for (const Plug& plug : Plugs) {
        SCOPED_TRACE(plug.device);
        // ReportWith also sets result, which the exit status below is taken from.
        EXPECT_EQ(ReportWith(plug.device), PlugReport(plug, [](std::size_t) { return "ok"; }, "Result: every wire ok"));
        EXPECT_EQ(LoopbackExitStatus(result), 0);
    }
}

TEST_F(LoopbackCheckTest, EachBrokenWireOfEachPlugGetsItsVerdictAndTheOthersOk)
{
    // Each fault gives the expected text for any wire, given which wire is broken, and the number
    // of wires the result line must count: one for open and low, two for crossed, since both
    // inputs then follow the wrong output.
    const struct {
        const char* fault;
        std::function<std::string(const Plug&, std::size_t broken, std::size_t wire)> verdict;
        const char* result;
    } faults[] = {
        {"open",
         [](const Plug&, std::size_t broken, std::size_t wire) {
             return wire == broken ? "always high (open wire, or stuck high)" : "ok";
         },
         "Result: 1 of 5 wires at fault"},
        {"low",
         [](const Plug&, std::size_t broken, std::size_t wire) {
             return wire == broken ? "always low (shorted to ground)" : "ok";
         },
         "Result: 1 of 5 wires at fault"},
        // Crossed with the next wire (the last with the first): each of the two inputs
        // follows the other wire's output.
        {"crossed",
         [](const Plug& plug, std::size_t broken, std::size_t wire) {
             // The modulo joins the last wire to the first. For Norton's 6-11 that is 2-15: pin 11
             // then follows pin 2, and pin 15 follows pin 6.
             const std::size_t next = (broken + 1) % plug.wires.size();
             if (wire == broken)
                 return "follows pin " + std::to_string(plug.wires[next].output) + " instead";
             if (wire == next)
                 return "follows pin " + std::to_string(plug.wires[broken].output) + " instead";
             // Made a std::string because the other returns are strings and a lambda without a
             // stated return type needs the same type from each.
             return std::string("ok");
         },
         "Result: 2 of 5 wires at fault"},
    };
    // Two plugs, three faults and five wires: 30 devices in all.
    for (const Plug& plug : Plugs) {
        for (const auto& fault : faults) {
            for (std::size_t broken = 0; broken < plug.wires.size(); ++broken) {
                // The catalog names a fault by the wire's output pin, as in checkit-crossed-17,
                // not by its index.
                const std::string device =
                    std::string(plug.device) + "-" + fault.fault + "-" + std::to_string(plug.wires[broken].output);
                SCOPED_TRACE(device);
                // Binds the fault and the broken wire, so that PlugReport need only pass the wire
                // it is writing.
                const auto verdict = [&](std::size_t wire) { return fault.verdict(plug, broken, wire); };
                EXPECT_EQ(ReportWith(device), PlugReport(plug, verdict, fault.result));
                EXPECT_EQ(LoopbackExitStatus(result), 1);
            }
        }
    }
}

TEST_F(LoopbackCheckTest, WithoutAPlugTheInputsFollowNeitherWiring)
{
    const std::string neither = std::string("The inputs follow neither ") + Plugs[0].caption + " nor " +
                                Plugs[1].caption + ":";
    const std::string high = "always high (open wire, or stuck high)";
    // The programmer shows the upper half of A5 while INIT is high, the lower half
    // while it is low: SELECT and BUSY follow INIT, ACK and PAPER END go against it.
    const struct {
        const char* device;
        // One line for each input, in the order 10, 11, 12, 13, 15. For the programmer, A is 1010
        // and 5 is 0101 over SELECT, PAPER END, BUSY and ACK, so all four change with INIT but
        // only SELECT and BUSY in the same sense. Pin 15 stays high.
        std::vector<std::string> inputs;
    } cases[] = {
        {"none", {Pin(10) + ": " + high, Pin(11) + ": " + high, Pin(12) + ": " + high, Pin(13) + ": " + high,
                  Pin(15) + ": " + high}},
        {"programmer",
         {Pin(10) + ": changes, but follows no single output pin", Pin(11) + ": follows pin 16",
          Pin(12) + ": changes, but follows no single output pin", Pin(13) + ": follows pin 16",
          Pin(15) + ": " + high}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        std::vector<std::string> expected{"no loopback plug recognised", neither};
        // The inputs take the place of the five wire lines, between the line naming both wirings
        // and the data register, which is tested without a plug too.
        expected.insert(expected.end(), c.inputs.begin(), c.inputs.end());
        expected.push_back("Data register: all 256 values read back");
        expected.push_back("Result: no loopback plug recognised");
        EXPECT_EQ(ReportWith(c.device), expected);
        // 3 keeps a missing or unknown plug apart from 1, a recognised plug with a fault.
        EXPECT_EQ(LoopbackExitStatus(result), 3);
    }
}

TEST_F(LoopbackCheckTest, APlugOnACardsPortIsCheckedAtItsBase)
{
    const std::vector<std::string> report = ReportWith("checkit-low-17", 0xD010);
    EXPECT_EQ(report[4], Line(Plugs[1].wires[3], "always low (shorted to ground)"));
    EXPECT_EQ(LoopbackExitStatus(result), 1);
    // Data, status and control lie at the base, base + 1 and base + 2. An access at 378 would show
    // an address that does not come from the port set.
    for (const RecordingBus::Access& access : recording.accesses())
        ASSERT_TRUE(access.address >= 0xD010 && access.address <= 0xD012) << access.address;
}

TEST_F(LoopbackCheckTest, DrivesEachOutputBothWaysAgainstTheOthersAndEndsWithTheLinesReset)
{
    ReportWith("norton");
    // 96 accesses for the probes, 512 for the data values and 2 for the reset: 610. The size is
    // asserted before the fixed indexes below are used.
    const auto& accesses = recording.accesses();
    // Each of the 12 outputs twice: data written, control read and written, status
    // read; then 256 data values written and read back; then the reset.
    ASSERT_EQ(accesses.size(), 12u * 2 * 4 + 256 * 2 + 2);
    std::vector<std::uint8_t> dataProbes;
    for (std::size_t probe = 0; probe < 24; ++probe) {
        // The four accesses of one probe: data out, control in, control out, status in.
        const auto* at = &accesses[probe * 4];
        EXPECT_EQ(at[0].address, 0x378);
        // Compared with its own value, so that just the direction and the address are checked.
        EXPECT_EQ(at[1], (RecordingBus::Access{Kind::In, 0x37A, at[1].value}));
        EXPECT_EQ(at[2].address, 0x37A);
        // On a bidirectional port this bit turns the data lines to input, and the probe would no
        // longer drive them.
        EXPECT_EQ(at[2].value & 0x20, 0) << "bit 5 of control set by probe " << probe;
        EXPECT_EQ(at[3].address, 0x379);
        dataProbes.push_back(at[0].value);
    }
    // The data lines, D0 to D7 in turn: alone high, then alone low.
    for (int bit = 0; bit < 8; ++bit) {
        // The first two probes belong to pin 1, a control line, so D0 starts at probe 2. D3 has
        // probes 8 and 9, with 08 and then F7 on the data lines.
        EXPECT_EQ(dataProbes[2 + bit * 2], 1 << bit) << bit;
        EXPECT_EQ(dataProbes[3 + bit * 2], 0xFF ^ (1 << bit)) << bit;
    }
    // The reset is data 00 first, then control FF.
    const std::vector<RecordingBus::Access> reset{{Kind::Out, 0x378, 0x00}, {Kind::Out, 0x37A, 0xFF}};
    EXPECT_EQ(std::vector<RecordingBus::Access>(accesses.end() - 2, accesses.end()), reset);
}

// A port whose data register does not read back as written: reads pass through
// answer instead of the register.
class DataReadBackBus final : public PortBus {
public:
    // The answer maps the byte last written to the byte the check gets to see.
    explicit DataReadBackBus(std::function<std::uint8_t(std::uint8_t written)> answer) : answer(std::move(answer)) {}
    void out(std::uint16_t address, std::uint8_t value) override { memory.out(address, value); }
    std::uint8_t in(std::uint16_t address) override
    {
        const std::uint8_t value = memory.in(address);
        // Just the data register is altered. Status and control read true, so the wires of an
        // attached plug can still test as ok.
        return address == 0x378 ? answer(value) : value;
    }
    // Public so that a device can be attached to the simulated registers behind the altered reads.
    SimulatedBus memory;

private:
    std::function<std::uint8_t(std::uint8_t)> answer;
};

TEST_F(LoopbackCheckTest, SaysPlainlyWhereTheDataRegisterDoesNotReadBack)
{
    // The wrong counts follow from the answers. D3 reading low spoils the 128 values with bit 3
    // set, the first being 08. A swap of D0 and D6 spoils the 128 values in which the two bits
    // differ, the first being 01, read as 40.
    const struct {
        const char* what;
        std::function<std::uint8_t(std::uint8_t)> answer;
        std::string line;
    } cases[] = {
        {"a port that reads FF whatever is written", [](std::uint8_t) { return 0xFF; },
         "Data register: does not read back what is written (every read gives FF): the port is in a mode that does "
         "not read back its data register, and a change of single data lines, which reads the register first, goes "
         "wrong on it"},
        {"D3 reads low", [](std::uint8_t written) { return static_cast<std::uint8_t>(written & ~0x08); },
         "Data register: 128 of 256 values read back wrong (the first: 08 read back as 00); wrong in D3"},
        {"D0 and D6 swapped",
         [](std::uint8_t w) { return static_cast<std::uint8_t>((w & 0xBE) | (w & 1) << 6 | (w & 0x40) >> 6); },
         "Data register: 128 of 256 values read back wrong (the first: 01 read back as 40); wrong in D0, D6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstalledBus<DataReadBackBus> port(c.answer);
        // ReportWith would attach the plug to the fixture's bus, so the steps are done here on the
        // case's own bus.
        const auto plug = AttachCatalogDevice("norton", port.bus.memory, 0x378);
        SetPortSet(0x378);
        result = RunLoopbackCheck();
        const std::vector<std::string> lines = LoopbackReportLines(result);
        EXPECT_EQ(lines[6], c.line);
        EXPECT_EQ(lines[7], "Result: every wire ok; the data register does not read back what is written");
        // A data register that fails to read back is a fault of its own: the status is 1 although
        // each wire is ok.
        EXPECT_EQ(LoopbackExitStatus(result), 1);
    }
}

TEST_F(LoopbackCheckTest, AnAccessRefusedOnTheWayEndsTheCheckWithTheLinesReset)
{
    // By the count of a full run, 1 and 40 fall among the 96 accesses of the probes and 400 among
    // the data values written and read back.
    for (const int refused : {1, 40, 400}) {
        SCOPED_TRACE(refused);
        InstalledBus<RefusingBus> port(refused);
        SetPortSet(0x378);
        try {
            RunLoopbackCheck();
            // Reached only if the check returns without throwing.
            ADD_FAILURE() << "the check went on past a refused access";
        } catch (const PortAccessFault& fault) {
            // The fault must come through to the caller with its text, not be swallowed by the
            // reset.
            EXPECT_EQ(fault.details(), "the port went away");
        }
        const auto& accesses = port.bus.recording.accesses();
        // Stops the test here if there are fewer than two accesses, since end() - 2 would then
        // point before the first.
        ASSERT_GE(accesses.size(), 2u);
        const std::vector<RecordingBus::Access> reset{{Kind::Out, 0x378, 0x00}, {Kind::Out, 0x37A, 0xFF}};
        // The two reset writes are still tried after the refusal, even when the very first access
        // was the refused one.
        EXPECT_EQ(std::vector<RecordingBus::Access>(accesses.end() - 2, accesses.end()), reset);
    }
}
} // namespace
