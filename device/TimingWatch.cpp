// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/TimingWatch.h"

#include "hardware/PortRegisters.h"
#include "hardware/TimerCount.h"

#include <algorithm>
#include <stdexcept>

// Measures the waits between port accesses and gathers them by transfer. A data write is
// classified separately for each chain, and the chain's previous and current edges decide which
// wait, if any, the time between the writes was. Control writes and status reads are timed around
// INIT instead. Each wait found ends in measure, which judges it by its rule and adds it to the
// transfer in last. Calls must come in time order, as lengths are differences between their times.
const WaitRule& RuleFor(WaitKind kind)
{
    const auto found = std::find_if(WaitRules.begin(), WaitRules.end(),
                                    [kind](const WaitRule& rule) { return rule.kind == kind; });
    if (found == WaitRules.end())
        throw std::logic_error("wait without a rule");
    return *found;
}

bool IsShortfall(std::chrono::nanoseconds length, std::uint16_t span)
{
    if (length.count() < 0)
        return true;
    // Fewer than span - 1 whole steps is the same as less than span - 1 steps of time.
    return span > 0 && WholeCountSteps(length) < static_cast<std::uint64_t>(span - 1);
}

int TransferTiming::shortfalls() const
{
    return static_cast<int>(std::count_if(waits.begin(), waits.end(), [](const MeasuredWait& wait) { return wait.shortfall; }));
}

TimingWatch::ChainEdge TimingWatch::EdgeOf(const ChainLines& lines, std::uint8_t before, std::uint8_t after)
{
    // The bit line and the other chain's lines are masked out, so a write that moves only those
    // counts as None.
    const std::uint8_t changed = (before ^ after) & (lines.clock | lines.store | lines.final);
    const bool high = (after & changed) != 0;
    if (changed == 0)
        return ChainEdge::None;
    if (changed == lines.clock)
        return high ? ChainEdge::ClockRise : ChainEdge::ClockFall;
    if (changed == lines.store)
        return high ? ChainEdge::StoreRise : ChainEdge::StoreFall;
    if (changed == lines.final && high)
        return ChainEdge::FinalRise;
    // Reached when several of the chain's lines change at once or the final line falls. No pair
    // below holds Other, so no wait is measured on either side of it.
    return ChainEdge::Other;
}

std::optional<WaitKind> TimingWatch::WaitBetween(ChainEdge previous, ChainEdge current)
{
    struct Pair {
        ChainEdge previous;
        ChainEdge current;
        WaitKind wait;
    };
    // A low clock has three entries because the next write may set a bit, raise the clock again or
    // raise the store line.
    static constexpr Pair Waits[] = {
        {ChainEdge::None, ChainEdge::ClockRise, WaitKind::BitSetup},
        {ChainEdge::ClockRise, ChainEdge::ClockFall, WaitKind::ClockHigh},
        {ChainEdge::ClockFall, ChainEdge::None, WaitKind::ClockLow},
        {ChainEdge::ClockFall, ChainEdge::ClockRise, WaitKind::ClockLow},
        {ChainEdge::ClockFall, ChainEdge::StoreRise, WaitKind::ClockLow},
        {ChainEdge::StoreRise, ChainEdge::StoreFall, WaitKind::StorePulse},
        {ChainEdge::StoreFall, ChainEdge::FinalRise, WaitKind::StoreToFinal},
    };
    for (const Pair& pair : Waits)
        if (pair.previous == previous && pair.current == current)
            return pair.wait;
    return std::nullopt;
}

void TimingWatch::dataWritten(std::chrono::nanoseconds at, std::uint8_t before, std::uint8_t after)
{
    // Taken before lastDataWrite moves on, and shared by the chains, as one write drives them all.
    const auto length = lastDataWrite ? at - *lastDataWrite : std::chrono::nanoseconds::max();
    lastDataWrite = at;
    for (ChainWatch& chain : chains)
        chainWritten(chain, length, before, after);
}

void TimingWatch::chainWritten(ChainWatch& chain, std::chrono::nanoseconds length, std::uint8_t before,
                               std::uint8_t after)
{
    const ChainEdge edge = EdgeOf(chain.lines, before, after);
    if (const auto wait = WaitBetween(chain.lastEdge, edge))
        measure(chain.transfer, *wait, length);
    chain.lastEdge = edge;
    // Done after measuring, so the wait before the final edge still belongs to this transfer and
    // the next wait opens a new one.
    if (edge == ChainEdge::FinalRise && last && last->kind == chain.transfer)
        last->complete = true;
}

void TimingWatch::controlWritten(std::chrono::nanoseconds at, std::uint8_t before, std::uint8_t after)
{
    const bool initFalls = (before & ControlBit::Init) && !(after & ControlBit::Init);
    if (initFalls && readSinceControlWrite)
        measure(TransferKind::StatusRead, WaitKind::ReadToInitLow, at - *readSinceControlWrite);
    lastControlWrite = at;
    // A read is thus measured against the first control write after it and no later one.
    readSinceControlWrite.reset();
}

void TimingWatch::statusRead(std::chrono::nanoseconds at, std::uint8_t control)
{
    readSinceControlWrite = at;
    // Without an earlier control write there is no start to measure from.
    if (!lastControlWrite)
        return;
    const bool initHigh = (control & ControlBit::Init) != 0;
    measure(TransferKind::StatusRead, initHigh ? WaitKind::InitHighBeforeRead : WaitKind::InitLowBeforeRead,
            at - *lastControlWrite);
    // The read with INIT low ends the transfer. last is set here, since measure has just filled
    // it.
    if (!initHigh)
        last->complete = true;
}

void TimingWatch::measure(TransferKind transfer, WaitKind kind, std::chrono::nanoseconds length)
{
    // Only the latest transfer is kept: a wait of another kind replaces it even if it is
    // incomplete, while the two counts below run on.
    if (!last || last->kind != transfer || last->complete)
        last = TransferTiming{transfer, {}, false};
    const bool shortfall = IsShortfall(length, RuleFor(kind).span);
    last->waits.push_back({kind, length, shortfall});
    ++measuredCount;
    shortfallCount += shortfall ? 1 : 0;
}
