// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PinsCommandLine.h"

#include "device/DeviceCatalog.h"

namespace {
// Turns the arguments into a PinsCommand and holds the usage and help texts.
// ParsePinsCommandLine() walks the arguments once; the helpers that take a value from the next
// argument move the shared index on, so the loop does not meet the value again. The first argument
// that does not fit throws CommandLineError, and no command is returned. A PLUG is looked up here,
// while a ROW is passed on as written.
constexpr std::string_view Usage = "Usage: velmora-pins [--simulated PLUG] [--loopback [ROW]]\n"
                                   "       velmora-pins --help | --version\n";

// Starts with a line feed to leave an empty line after Usage. Plugs are checked against the device
// catalog, not this text, so the names here must be kept in step with it by hand.
constexpr std::string_view Help =
    "\n"
    "Sets each line of a parallel port by hand and shows its inputs live, in a window of its own;\n"
    "or checks the port with a loopback plug on it.\n"
    "\n"
    "  --loopback [ROW]  check the port with the loopback plug on it and print the report,\n"
    "                    without a window. ROW: a row of the port menu as the menu writes it\n"
    "                    (\"LPT1 @378\", \"parport2 @D010\"), or the kernel's device of the port\n"
    "                    (/dev/parport2); without ROW the first row that can be used.\n"
    "  --simulated PLUG  a simulated device on the port instead of the machine's ports (on\n"
    "                    LPT1 @378, or on the row of the port table that ROW names):\n"
    "                    programmer, none (nothing on the connector), norton or checkit (a\n"
    "                    Norton/PassMark or CheckIt loopback plug), or a plug with a broken\n"
    "                    wire, named by the wire's output pin P: norton-open-P (the wire cut),\n"
    "                    norton-low-P (its input stuck low), norton-crossed-P (crossed with\n"
    "                    the plug's next wire); P is 2 to 6 for norton, 1, 14, 16, 17 or 2 for\n"
    "                    checkit (checkit-open-14, ...).\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Exit status of --loopback: 0 when every wire of the plug is ok and the data register reads\n"
    "back, 1 on a fault or when the port cannot be used, 3 when no loopback plug is recognised;\n"
    "2 on a wrong command line.\n";

bool IsOption(const std::string& argument, std::string_view option)
{
    // The "=" keeps longer words out: "--loopback=X" matches, "--loopbacks" does not and ends as
    // an unknown argument.
    return argument == option || argument.starts_with(std::string(option) + "=");
}

// The value given as "--option=value"; empty for "--option" alone.
std::optional<std::string> InlineValue(const std::string& argument, std::string_view option)
{
    // IsOption() has matched before, so an equal length means the bare option, and otherwise "="
    // follows it. "--loopback=" therefore gives an empty value, not a missing one.
    if (argument.size() == option.size())
        return std::nullopt;
    return argument.substr(option.size() + 1);
}

// The value after "--option" or in "--option=value", whichever the argument at index
// is; the index moves past the value taken from the next argument.
std::string RequiredValue(const std::vector<std::string>& arguments, std::size_t& index, std::string_view option)
{
    if (auto value = InlineValue(arguments[index], option))
        return *value;
    if (index + 1 == arguments.size())
        throw CommandLineError(std::string(option) + " needs a value");
    // The index stays on the value, and the loop's own increment then passes it. A value that
    // starts with "-" is taken as well.
    return arguments[++index];
}

// ROW after --loopback, where the next argument is no option.
std::optional<std::string> OptionalRow(const std::vector<std::string>& arguments, std::size_t& index)
{
    if (auto value = InlineValue(arguments[index], "--loopback"))
        return value;
    // "--loopback --simulated norton" leaves the row empty, while "--loopback /dev/parport2" takes
    // the row and moves the index on by one.
    if (index + 1 < arguments.size() && !arguments[index + 1].starts_with("-"))
        return arguments[++index];
    return std::nullopt;
}

std::string CheckedPlug(std::string plug)
{
    if (!CatalogEntryNamed(plug))
        throw CommandLineError("no simulated device is called " + plug + " (velmora-pins --help names them)");
    return plug;
}
} // namespace

PinsCommand ParsePinsCommandLine(const std::vector<std::string>& arguments)
{
    PinsCommand command;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "--version") {
            // The count covers the whole line, so another argument is refused whether it stands
            // before or after.
            if (arguments.size() != 1)
                throw CommandLineError(argument + " takes no other argument");
            command.action = argument == "--help" ? PinsCommand::Action::Help : PinsCommand::Action::Version;
        } else if (IsOption(argument, "--loopback")) {
            // Window is the default action and help stands alone, so Loopback here can only come
            // from an earlier --loopback.
            if (command.action == PinsCommand::Action::Loopback)
                throw CommandLineError("--loopback is given twice");
            command.action = PinsCommand::Action::Loopback;
            // ROW must follow directly: in "--loopback --simulated norton /dev/parport2" the last
            // word is an unknown argument.
            command.row = OptionalRow(arguments, index);
        } else if (IsOption(argument, "--simulated")) {
            if (command.simulated)
                throw CommandLineError("--simulated is given twice");
            command.simulated = CheckedPlug(RequiredValue(arguments, index, "--simulated"));
        } else {
            throw CommandLineError("unknown argument " + argument);
        }
    }
    return command;
}

std::string_view PinsUsage()
{
    return Usage;
}

std::string PinsHelp()
{
    return std::string(Usage) + std::string(Help);
}
