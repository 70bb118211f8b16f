// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/BenchCommands.h"
#include "tests/support/StandInPort.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the stand-in serves, as its configuration file says, a line each (blank lines
// and lines beginning with '#' aside; paths absolute, without blanks, each served by
// one line):
//   log FILE                    the record of what was done (appended to)
//   port NAME NODE DEVICE...    a port served at the path NODE, named NAME in the log,
//                               with the device DEVICE plugged in (StandInDevices.h)
//   bench NODE                  the test bench's port at NODE: its data writes say
//                               where a step ends and which setup to plug (BenchPort.h)
//   setup N NAME DEVICE...      setup N (1 to 63) plugs DEVICE into the port NAME
struct StandInConfig {
    struct Port {
        std::string name;
        std::filesystem::path node;
        StandInPort::DeviceMaker device;
    };
    struct Plugging {
        std::string port;
        StandInPort::DeviceMaker device;
    };

    std::optional<std::filesystem::path> log;
    std::vector<Port> ports;
    std::optional<std::filesystem::path> bench;
    std::map<int, std::vector<Plugging>> setups;
};

// The bench's name in the log, which no port takes.
inline constexpr const char* BenchName = "bench";

// Throws std::runtime_error "line N: what is wrong" for a line it does not take.
StandInConfig ParseStandInConfig(std::istream& text);
// The configuration in that file; throws std::runtime_error naming it where it cannot
// be read or a line is wrong.
StandInConfig ReadStandInConfig(const std::filesystem::path& file);
