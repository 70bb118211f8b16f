// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/BenchCommands.h"
#include "tests/support/StandInConfig.h"
#include "tests/support/StandInLog.h"
#include "tests/support/StandInPort.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The stand-in ppdev of one process: the ports its configuration names, each served
// at its node's path with its device plugged in, the test bench's port, and the open
// files of them, known by the number of the descriptor that stands for each. A file
// is known with an identity of its descriptor (what it refers to), so that a number
// reused for something else after the file went unseen (dup2 over it, close_range)
// is not taken for the file.
class PpdevStandIn {
public:
    struct Identity {
        std::uint64_t device;
        std::uint64_t inode;
        friend bool operator==(const Identity&, const Identity&) = default;
    };

    // Opens the log; throws std::runtime_error where it cannot.
    explicit PpdevStandIn(const StandInConfig& config);
    ~PpdevStandIn();
    PpdevStandIn(const PpdevStandIn&) = delete;
    PpdevStandIn& operator=(const PpdevStandIn&) = delete;

    // The port served at that path (absolute, or relative to the working directory),
    // or nullptr.
    StandInPort* portAt(const std::filesystem::path& path);
    // The port named so, or nullptr.
    StandInPort* portNamed(const std::string& name);

    void opened(int fd, Identity identity, StandInPort& port);
    // Whether fd stands for an open file of a port, as far as the stand-in knows.
    bool knows(int fd) const;
    // Serves one ppdev request on the file that fd stands for, as long as fd still has
    // the identity it was opened with: 0 or minus the error number. Nothing where fd
    // has another identity now; the file is then forgotten, its claim given back.
    std::optional<int> serve(int fd, Identity now, unsigned long request, void* argument);
    // The file that fd stood for is closed; its claim is given back.
    void closed(int fd);

private:
    struct OpenFile;

    void heard(const BenchCommand& command);
    void mark(int step);
    void setup(int number);

    std::map<int, std::vector<StandInConfig::Plugging>> setups;
    StandInLog log;
    std::vector<std::unique_ptr<StandInPort>> ports;
    std::map<std::filesystem::path, StandInPort*> nodes;
    std::map<int, std::unique_ptr<OpenFile>> files;
};
