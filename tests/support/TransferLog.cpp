// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TransferLog.h"

#include "hardware/Delays.h"

#include <iomanip>

namespace {
// Turns a bus recording and the timer reads made meanwhile into one ordered list of accesses and
// waits, and builds the expected list in the same form, so that the two can be compared. Each
// timer read is counted under the number of accesses recorded so far, and entries() later puts
// that count as a Wait before the access of that index. Recording, expectation and printing all
// rest on a delay of span S taking S + 1 reads.
constexpr unsigned ReadsPerShort = ShortDelaySpan + 1u;
constexpr unsigned ReadsPerLong = LongDelaySpan + 1u;

void PrintDelayCount(unsigned count, const char* kind, std::ostream& out)
{
    if (count > 1)
        out << count << ' ';
    if (count > 0)
        out << kind;
}

// Reads of the count as the delays they make up, e.g. "short" or "2 long"; the split is unique
// for fewer than 31 * 191 reads.
void PrintDelays(unsigned reads, std::ostream& out)
{
    // Tries the fewest long delays first. At 31 reads a short delay and 191 a long one, 222 is no
    // multiple of 31, but one long delay leaves 31, which prints "short + long".
    for (unsigned longs = 0; longs * ReadsPerLong <= reads; ++longs) {
        const unsigned rest = reads - longs * ReadsPerLong;
        if (rest % ReadsPerShort == 0) {
            PrintDelayCount(rest / ReadsPerShort, "short", out);
            if (rest > 0 && longs > 0)
                out << " + ";
            PrintDelayCount(longs, "long", out);
            return;
        }
    }
    out << reads << " count reads, which are no whole delays";
}
} // namespace

void PrintTo(const LogEntry& entry, std::ostream* out)
{
    switch (entry.kind) {
    case LogEntry::Kind::Wait:
        *out << "wait: ";
        PrintDelays(entry.countReads, *out);
        return;
    case LogEntry::Kind::Out:
    case LogEntry::Kind::In:
        *out << (entry.kind == LogEntry::Kind::Out ? "out " : "in ") << std::hex << std::uppercase << entry.address
             << " = " << std::setw(2) << std::setfill('0') << unsigned{entry.value} << std::dec;
        return;
    }
}

TransferLog::TransferLog(const RecordingBus& recording) : recording(recording) {}

std::uint16_t TransferLog::readCount()
{
    const std::size_t position = recording.accesses().size();
    // Grows only when a read happens; the indexes skipped were accesses with no read before them
    // and get 0.
    if (readsBefore.size() <= position)
        readsBefore.resize(position + 1, 0);
    ++readsBefore[position];
    return count--;
}

std::vector<LogEntry> TransferLog::entries() const
{
    std::vector<LogEntry> log;
    const auto& accesses = recording.accesses();
    // Goes one past the last access, so that a delay after it gets its Wait too.
    for (std::size_t position = 0; position <= accesses.size(); ++position) {
        // The vector may be shorter than the accesses when none of the later ones had a read
        // before it.
        if (position < readsBefore.size() && readsBefore[position] > 0)
            log.push_back({LogEntry::Kind::Wait, 0, 0, readsBefore[position]});
        if (position == accesses.size())
            break;
        const auto& access = accesses[position];
        const auto kind = access.kind == RecordingBus::Access::Kind::Out ? LogEntry::Kind::Out : LogEntry::Kind::In;
        log.push_back({kind, access.address, access.value, 0});
    }
    return log;
}

ExpectedLog& ExpectedLog::out(std::uint16_t address, std::uint8_t value)
{
    expected.push_back({LogEntry::Kind::Out, address, value, 0});
    return *this;
}

ExpectedLog& ExpectedLog::in(std::uint16_t address, std::uint8_t value)
{
    expected.push_back({LogEntry::Kind::In, address, value, 0});
    return *this;
}

ExpectedLog& ExpectedLog::shortDelay()
{
    return delay(ShortDelaySpan);
}

ExpectedLog& ExpectedLog::longDelay()
{
    return delay(LongDelaySpan);
}

ExpectedLog& ExpectedLog::delay(unsigned span)
{
    // Delays in a row add up in one Wait, because the recording sees only the sum of their reads:
    // spans of 30 and 190 become 31 + 191 = 222.
    if (expected.empty() || expected.back().kind != LogEntry::Kind::Wait)
        expected.push_back({LogEntry::Kind::Wait, 0, 0, 0});
    expected.back().countReads += span + 1;
    return *this;
}
