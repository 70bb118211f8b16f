#pragma once

#include "hardware/DirectIoPort.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

// Where the report looks. The program uses the system's own; tests a tree of their own
// and a scripted answer of ioperm.
struct PortReportSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path devRoot = "/dev";
    std::filesystem::path sysRoot = "/sys";
    std::function<int(std::uint16_t base)> probeDirectIo = ProbeDirectIo;
};

// Writes, for each row of the port table, the way the program would reach it and
// whether this user can use it (and why not); then whether direct I/O is possible and
// every other parallel port of the system. Only reads: no port is claimed, no register
// written. Returns the exit status: 0 when LPT1 is usable, else 1.
int ReportPorts(const PortReportSources& sources, std::ostream& out);
