// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// velmora-pins' command line:
//   velmora-pins [--simulated PLUG] [--loopback [ROW]]
//   velmora-pins --help | --version
struct PinsCommand {
    enum class Action {
        Window,   // the window, on the machine's ports or on the simulated device
        Loopback, // the check with a loopback plug, printed without a window
        Help,
        Version,
    };
    Action action = Action::Window;
    std::optional<std::string> row;       // the ROW of --loopback: a menu caption or /dev/parportN
    std::optional<std::string> simulated; // the PLUG of --simulated, a name of the device catalog
    friend bool operator==(const PinsCommand&, const PinsCommand&) = default;
};

// A command line that velmora-pins does not take; what() says why.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command that the arguments (without the program's name) ask for; throws
// CommandLineError for anything else, a PLUG that the device catalog does not hold
// among it.
PinsCommand ParsePinsCommandLine(const std::vector<std::string>& arguments);

// "Usage: velmora-pins ...", a line each form, ended by a line feed.
std::string_view PinsUsage();
// The usage and what the program and each option do.
std::string PinsHelp();
