// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInConfig.h"

#include "tests/support/StandInDevices.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
using Words = std::vector<std::string>;

// A run of blanks counts as one separator, so a blank line gives no words, and a path with a blank
// in it would come apart.
Words Split(const std::string& line)
{
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The path is tidied as text, without a look at the file system: "/dev/x/../y" becomes "/dev/y".
// NewNode can so compare two spellings of a node, though not a symbolic link with its target.
std::filesystem::path AbsolutePath(const std::string& word)
{
    const std::filesystem::path path(word);
    if (!path.is_absolute())
        throw std::invalid_argument("the path \"" + word + "\" is not absolute");
    return path.lexically_normal();
}

void ExpectWords(const Words& words, std::size_t count, const char* form)
{
    if (words.size() != count)
        throw std::invalid_argument(std::string("expected \"") + form + "\"");
}

int SetupNumber(const std::string& word)
{
    // '0' to '9' alone, compared as characters, whatever bytes the file holds.
    const bool digits = !word.empty() && word.size() <= 2 &&
                        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Two digits at most, so stoi cannot overflow. Anything else becomes 0, which the range check
    // refuses: "07" gives 7, while "0", "100" and "x1" throw.
    const int number = digits ? std::stoi(word) : 0;
    if (number < 1 || number > MaxBenchSetup)
        throw std::invalid_argument("a setup is numbered 1 to " + std::to_string(MaxBenchSetup) + ", not \"" + word + "\"");
    return number;
}

bool Named(const StandInConfig& config, const std::string& name)
{
    return std::any_of(config.ports.begin(), config.ports.end(),
                       [&name](const StandInConfig::Port& port) { return port.name == name; });
}

// The node's path, once it is known to be served by no other line.
std::filesystem::path NewNode(const StandInConfig& config, const std::string& word)
{
    const std::filesystem::path node = AbsolutePath(word);
    // While no bench is set, the empty optional equals no path, so only the ports count.
    const bool served = config.bench == node || std::any_of(config.ports.begin(), config.ports.end(),
                                                            [&node](const auto& port) { return port.node == node; });
    if (served)
        throw std::invalid_argument("the node " + node.string() + " is served by a line above");
    return node;
}

void AddPort(StandInConfig& config, const Words& words)
{
    if (words.size() < 4)
        throw std::invalid_argument("expected \"port NAME NODE DEVICE...\"");
    // The bench's name is refused even before a bench line, as the two could not be told apart in
    // the log.
    if (Named(config, words[1]) || words[1] == BenchName)
        throw std::invalid_argument("a second port named " + words[1]);
    // The device's words start at the fourth: "port LPT1 /dev/parport0 programmer 5A" hands
    // "programmer" and "5A" to DeviceNamed. A wrong node or device throws before the port is
    // added.
    config.ports.push_back({words[1], NewNode(config, words[2]), DeviceNamed({words.begin() + 3, words.end()})});
}

void AddSetup(StandInConfig& config, const Words& words)
{
    if (words.size() < 4)
        throw std::invalid_argument("expected \"setup N NAME DEVICE...\"");
    // Only ports read so far are known, so a port's line must come before the setups that use it.
    if (!Named(config, words[2]))
        throw std::invalid_argument("no port named " + words[2] + " above");
    // Lines with the same number add up, in file order, so one setup can plug devices into several
    // ports.
    config.setups[SetupNumber(words[1])].push_back({words[2], DeviceNamed({words.begin() + 3, words.end()})});
}

void TakeLine(StandInConfig& config, const Words& words)
{
    const std::string& keyword = words[0];
    if (keyword == "log") {
        ExpectWords(words, 2, "log FILE");
        // A later log line replaces an earlier one, unlike a second bench, which is refused.
        config.log = AbsolutePath(words[1]);
    } else if (keyword == "port") {
        AddPort(config, words);
    } else if (keyword == "bench") {
        ExpectWords(words, 2, "bench NODE");
        if (config.bench)
            throw std::invalid_argument("a second bench");
        config.bench = NewNode(config, words[1]);
    } else if (keyword == "setup") {
        AddSetup(config, words);
    } else {
        throw std::invalid_argument("no line \"" + keyword + "\" (log, port, bench, setup)");
    }
}
} // namespace

StandInConfig ParseStandInConfig(std::istream& text)
{
    StandInConfig config;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        const Words words = Split(line);
        // Skipped lines have been counted already, so the number in a message is the line's place
        // in the file. A word from Split has at least one character, so its first can be read.
        if (words.empty() || words[0][0] == '#')
            continue;
        try {
            TakeLine(config, words);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return config;
}

StandInConfig ReadStandInConfig(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return ParseStandInConfig(in);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}
