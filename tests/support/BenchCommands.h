// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// What a program says to the stand-in's test bench: two writes of the bench port's data
// register, the lead byte and then the command's byte (a lead the kernel's probing of a
// port never writes, and a command byte that is never the lead, so that no two writes
// in a row are the same, which QEMU would leave out). A mark notes in the log that a
// step ended, with the state of every port; a setup plugs the devices that the
// configuration gives for it.
struct BenchCommand {
    enum class Kind { Mark, Setup };
    Kind kind;
    int number; // the step marked (1 to 127), or the setup (1 to 63)
    friend bool operator==(const BenchCommand&, const BenchCommand&) = default;
};

inline constexpr std::uint8_t BenchLead = 0xC3;
inline constexpr int MaxBenchMark = 0x7F;
inline constexpr int MaxBenchSetup = 0x3F;

// The command's byte; the number must lie in its kind's range.
std::uint8_t BenchCommandByte(const BenchCommand& command);
// The command that the byte after a lead says, or nothing.
std::optional<BenchCommand> ReadBenchCommand(std::uint8_t byte);
