// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ShiftChainModel.h"
#include "hardware/Delays.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// The waits the device needs between the line changes of a transfer. Each wait is
// what the sender's delay of that span should give.
enum class WaitKind {
    BitSetup,           // bit line written .. clock rises
    ClockHigh,          // clock rises .. clock falls
    ClockLow,           // clock falls .. next bit, next clock or store
    StorePulse,         // store rises .. store falls
    StoreToFinal,       // store falls .. final rises
    InitHighBeforeRead, // INIT written high .. status read (upper half)
    ReadToInitLow,      // status read .. INIT written low
    InitLowBeforeRead,  // INIT written low .. status read (lower half)
};

struct WaitRule {
    WaitKind kind;
    const char* name;
    std::uint16_t span; // in timer count steps
};

inline constexpr std::array<WaitRule, 8> WaitRules{{
    {WaitKind::BitSetup, "bit line before clock", ShortDelaySpan},
    {WaitKind::ClockHigh, "clock high", ShortDelaySpan},
    {WaitKind::ClockLow, "clock low", ShortDelaySpan},
    {WaitKind::StorePulse, "store pulse", LongDelaySpan},
    {WaitKind::StoreToFinal, "store to final", ShortDelaySpan},
    {WaitKind::InitHighBeforeRead, "INIT high before read", LongDelaySpan},
    {WaitKind::ReadToInitLow, "read before INIT low", LongDelaySpan},
    {WaitKind::InitLowBeforeRead, "INIT low before read", LongDelaySpan},
}};

const WaitRule& RuleFor(WaitKind kind);

// A delay of S count steps that works lasts more than S - 1 steps of time (its
// first count read falls anywhere inside a step); a shorter wait is a shortfall.
bool IsShortfall(std::chrono::nanoseconds length, std::uint16_t span);

enum class TransferKind { UpperShift, LowerShift, StatusRead };

struct MeasuredWait {
    WaitKind kind;
    std::chrono::nanoseconds length;
    bool shortfall;
};

struct TransferTiming {
    TransferKind kind;
    std::vector<MeasuredWait> waits;
    bool complete = false;
    int shortfalls() const;
};

// Watches the timing of every transfer on the device's lines, from the time of each
// register write and status read, and counts every wait that falls short.
class TimingWatch {
public:
    void dataWritten(std::chrono::nanoseconds at, std::uint8_t before, std::uint8_t after);
    void controlWritten(std::chrono::nanoseconds at, std::uint8_t before, std::uint8_t after);
    void statusRead(std::chrono::nanoseconds at, std::uint8_t control);

    // The transfer in progress or last finished; none before the first.
    const std::optional<TransferTiming>& lastTransfer() const { return last; }
    int shortfalls() const { return shortfallCount; }
    int measuredWaits() const { return measuredCount; }

private:
    // What one data write did to a chain's clock, store and final lines.
    enum class ChainEdge { None, ClockRise, ClockFall, StoreRise, StoreFall, FinalRise, Other };
    struct ChainWatch {
        ChainLines lines;
        TransferKind transfer;
        ChainEdge lastEdge = ChainEdge::Other;
    };

    static ChainEdge EdgeOf(const ChainLines& lines, std::uint8_t before, std::uint8_t after);
    static std::optional<WaitKind> WaitBetween(ChainEdge previous, ChainEdge current);
    void chainWritten(ChainWatch& chain, std::chrono::nanoseconds length, std::uint8_t before, std::uint8_t after);
    void measure(TransferKind transfer, WaitKind kind, std::chrono::nanoseconds length);

    std::array<ChainWatch, 2> chains{{{HighChainLines, TransferKind::UpperShift},
                                      {LowChainLines, TransferKind::LowerShift}}};
    std::optional<std::chrono::nanoseconds> lastDataWrite;
    std::optional<std::chrono::nanoseconds> lastControlWrite;
    std::optional<std::chrono::nanoseconds> readSinceControlWrite;
    std::optional<TransferTiming> last;
    int shortfallCount = 0;
    int measuredCount = 0;
};
