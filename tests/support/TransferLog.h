// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/TimerCount.h"
#include "tests/support/RecordingBus.h"

#include <cstdint>
#include <ostream>
#include <vector>

// One entry of a transfer's record: a port access, or the waiting between two
// accesses measured in reads of the timer count.
struct LogEntry {
    enum class Kind { Out, In, Wait };
    Kind kind;
    std::uint16_t address = 0;
    std::uint8_t value = 0;
    unsigned countReads = 0;
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};
void PrintTo(const LogEntry& entry, std::ostream* out);

// The accesses that a recording bus records and the delays between them, in one
// order. While it lives the timer count falls by one step at every read from far above
// both thresholds, so a delay of span S takes exactly S + 1 reads: the reads between
// two accesses tell which delays ran there, and a missing, extra or wrong delay
// changes their number. The count stays above both thresholds for some 59,000 reads:
// one log per transfer.
class TransferLog {
public:
    explicit TransferLog(const RecordingBus& recording);
    TransferLog(const TransferLog&) = delete;
    TransferLog& operator=(const TransferLog&) = delete;

    // Everything since the record was last cleared (it must not be cleared while the
    // log lives).
    std::vector<LogEntry> entries() const;

private:
    std::uint16_t readCount();

    const RecordingBus& recording;
    std::uint16_t count = 60000;
    // Count reads made before access i, at index i; the last index is after the last access.
    std::vector<unsigned> readsBefore;
    ScopedTimerCount source{[this] { return readCount(); }};
};

// The record a transfer should leave, written the way the transfer is described.
class ExpectedLog {
public:
    ExpectedLog& out(std::uint16_t address, std::uint8_t value);
    ExpectedLog& in(std::uint16_t address, std::uint8_t value);
    ExpectedLog& shortDelay();
    ExpectedLog& longDelay();
    const std::vector<LogEntry>& entries() const { return expected; }

private:
    ExpectedLog& delay(unsigned span);
    std::vector<LogEntry> expected;
};
