// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PpdevStandIn.h"

#include "tests/support/BenchDevice.h"
#include "tests/support/PpdevRequests.h"

#include <string>

struct PpdevStandIn::OpenFile {
    Identity identity;
    PpdevFile file;
};

namespace {
StandInLog OpenLog(const std::optional<std::filesystem::path>& file)
{
    return file ? StandInLog(*file) : StandInLog();
}
} // namespace

PpdevStandIn::PpdevStandIn(const StandInConfig& config) : setups(config.setups), log(OpenLog(config.log))
{
    for (const StandInConfig::Port& wanted : config.ports) {
        auto& port = ports.emplace_back(std::make_unique<StandInPort>(wanted.name, log));
        port->plug(wanted.device);
        nodes[wanted.node] = port.get();
    }
    if (config.bench) {
        auto& bench = ports.emplace_back(std::make_unique<StandInPort>(BenchName, log));
        bench->plug([this](SimulatedBus& bus, std::uint16_t base) {
            return std::make_unique<BenchDevice>(bus, base, [this](const BenchCommand& command) { heard(command); });
        });
        nodes[*config.bench] = bench.get();
    }
}

PpdevStandIn::~PpdevStandIn() = default;

StandInPort* PpdevStandIn::portAt(const std::filesystem::path& path)
{
    // A relative path without a working directory to start from is none of the nodes.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return nullptr;
    const auto found = nodes.find(absolute.lexically_normal());
    return found == nodes.end() ? nullptr : found->second;
}

StandInPort* PpdevStandIn::portNamed(const std::string& name)
{
    for (const auto& port : ports)
        if (port->name() == name)
            return port.get();
    return nullptr;
}

void PpdevStandIn::opened(int fd, Identity identity, StandInPort& port)
{
    files[fd] = std::make_unique<OpenFile>(OpenFile{identity, PpdevFile{port}});
    port.note("open, " + port.device().description() + " plugged in");
}

bool PpdevStandIn::knows(int fd) const
{
    return files.count(fd) != 0;
}

std::optional<int> PpdevStandIn::serve(int fd, Identity now, unsigned long request, void* argument)
{
    const auto found = files.find(fd);
    if (found == files.end())
        return std::nullopt;
    if (found->second->identity != now) {
        found->second->file.port.note("file gone unseen: its descriptor stands for something else now");
        closed(fd);
        return std::nullopt;
    }
    return ServePpdevRequest(found->second->file, request, argument);
}

void PpdevStandIn::closed(int fd)
{
    const auto found = files.find(fd);
    if (found == files.end())
        return;
    ClosePpdevFile(found->second->file);
    found->second->file.port.note("close");
    files.erase(found);
}

void PpdevStandIn::heard(const BenchCommand& command)
{
    if (command.kind == BenchCommand::Kind::Mark)
        mark(command.number);
    else
        setup(command.number);
}

void PpdevStandIn::mark(int step)
{
    log.line(std::string(BenchName) + " mark " + std::to_string(step));
    for (const auto& port : ports)
        if (port->name() != BenchName)
            port->note("state " + port->state());
}

void PpdevStandIn::setup(int number)
{
    log.line(std::string(BenchName) + " setup " + std::to_string(number));
    const auto found = setups.find(number);
    if (found == setups.end()) {
        log.line(std::string(BenchName) + " no setup " + std::to_string(number) + " in the configuration");
        return;
    }
    for (const StandInConfig::Plugging& plugging : found->second) {
        StandInPort* port = portNamed(plugging.port);
        port->plug(plugging.device);
        port->note("plug " + port->device().description());
    }
}
