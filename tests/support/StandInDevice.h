// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What is plugged into a port of the stand-in: a device model attached to the port's
// simulated bus (it follows the writes and answers the status reads there), and what
// the stand-in's log says about it.
class StandInDevice {
public:
    virtual ~StandInDevice() = default;

    // What it is, for the log: "programmer presenting A5".
    virtual std::string description() const = 0;
    // Its own state as words "key=value", for the log's snapshots: "upper=55 lower=AA".
    virtual std::string state() const = 0;
    // Told after the data lines changed from before to after; gives what the device did
    // about it that the log notes, a line each ("latch upper 55").
    virtual std::vector<std::string> dataChanged(std::uint8_t before, std::uint8_t after) = 0;
};
