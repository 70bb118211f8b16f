// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BenchCommands.h"

#include <stdexcept>
#include <string>

namespace {
// Packs a bench command into one byte and unpacks it again. Marks use their number as it is, and
// setups add the top bit, so the two ranges cannot meet.
constexpr std::uint8_t SetupFlag = 0x80;
} // namespace

std::uint8_t BenchCommandByte(const BenchCommand& command)
{
    const bool mark = command.kind == BenchCommand::Kind::Mark;
    if (command.number < 1 || command.number > (mark ? MaxBenchMark : MaxBenchSetup))
        throw std::out_of_range("no bench " + std::string(mark ? "mark " : "setup ") + std::to_string(command.number));
    return static_cast<std::uint8_t>(mark ? command.number : SetupFlag | command.number);
}

std::optional<BenchCommand> ReadBenchCommand(std::uint8_t byte)
{
    if (byte >= 1 && byte <= MaxBenchMark)
        return BenchCommand{BenchCommand::Kind::Mark, byte};
    // Setup 5 travels as 0x85. The setup bytes end at 0xBF, so the lead 0xC3 reads as nothing
    // here.
    if ((byte & SetupFlag) && (byte & ~SetupFlag) >= 1 && (byte & ~SetupFlag) <= MaxBenchSetup)
        return BenchCommand{BenchCommand::Kind::Setup, byte & ~SetupFlag};
    return std::nullopt;
}
