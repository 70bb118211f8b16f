// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingPorts.h"

#include "hardware/Fault.h"
#include "hardware/PortTable.h"
#include "system/PortFailure.h"

#include <cerrno>

#include <memory>
#include <utility>

namespace {
// Makes ports that keep written values in a simulated bus of their own and report to the log of
// the RecordingPorts that opened them. The openers give each port a reference to that log, and
// opened() later picks the openings out of it. Openers and ports refer back to the RecordingPorts
// object, even on release, so it must outlive them.
class RecordingPort final : public PortBus {
public:
    using Entry = RecordingPorts::Entry;

    RecordingPort(std::string port, std::vector<Entry>& log, int failAt)
        : port(std::move(port)), log(log), failAt(failAt)
    {
        log.push_back({this->port, Entry::Kind::Opened});
    }
    ~RecordingPort() override { log.push_back({port, Entry::Kind::Released}); }

    void out(std::uint16_t address, std::uint8_t value) override
    {
        // Counted before the memory and the log are touched, so a refused access changes no
        // register and leaves no entry.
        countAccess();
        memory.out(address, value);
        log.push_back({port, Entry::Kind::Out, address, value});
    }
    std::uint8_t in(std::uint16_t address) override
    {
        countAccess();
        const std::uint8_t value = memory.in(address);
        log.push_back({port, Entry::Kind::In, address, value});
        return value;
    }

private:
    void countAccess()
    {
        // With failAt 3, accesses 1 and 2 pass and the third and later ones throw; with 0 nothing
        // is counted.
        if (failAt > 0 && ++accesses >= failAt)
            throw PortFailure(ENODEV, "the kernel's ppdev driver refuses the port (No such device)");
    }

    std::string port;
    std::vector<Entry>& log;
    int failAt;
    int accesses = 0;
    SimulatedBus memory;
};
} // namespace

void PrintTo(const RecordingPorts::Entry& entry, std::ostream* out)
{
    using Kind = RecordingPorts::Entry::Kind;
    // Indexed by the enumerator's value, so the words must keep the order of Kind.
    const char* kinds[] = {"opened", "out", "in", "released"};
    *out << entry.port << ' ' << kinds[static_cast<int>(entry.kind)];
    if (entry.kind == Kind::Out || entry.kind == Kind::In)
        *out << ' ' << HexAddress(entry.address) << " = " << HexAddress(entry.value);
}

PortOpeners RecordingPorts::openers()
{
    return {[this](const std::filesystem::path& node, std::uint16_t) -> std::unique_ptr<PortBus> {
                // The exchange gives the limit to this port and leaves 0 for the one opened next.
                return std::make_unique<RecordingPort>("ppdev " + node.string(), entries, std::exchange(failAt, 0));
            },
            [this](std::uint16_t base) -> std::unique_ptr<PortBus> {
                // Refused before failAt is taken, so the limit stays for the next port that does
                // open.
                if (!directIoGranted)
                    throw PortAccessFault("direct port I/O is refused (ioperm: Operation not permitted)");
                return std::make_unique<RecordingPort>("direct " + HexAddress(base), entries, std::exchange(failAt, 0));
            }};
}

std::vector<std::string> RecordingPorts::opened() const
{
    std::vector<std::string> ways;
    for (const Entry& entry : entries) {
        if (entry.kind == Entry::Kind::Opened)
            ways.push_back(entry.port);
    }
    return ways;
}
