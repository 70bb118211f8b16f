// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "system/DirectIoAccess.h"
#include "system/ParportDirectory.h"
#include "system/PortRoute.h"

#include <functional>
#include <string>
#include <vector>

// Why a port cannot be used, and what the user can do about it. The same words serve
// the error report's reason and velmora-ports' verdict, so the two never disagree.
struct Problem {
    std::string what;   // the cause, in a few words ("lp holds the port")
    std::string detail; // what velmora-ports adds to it; may be empty
    std::string fix;    // what to do, as a sentence without its full stop; may be empty
    std::string lasting{}; // how the fix survives a reboot, where it would not; may be empty
};

// What the program would meet on the port of a menu row, and whether it would work.
// The port bus explains its refusals with it and velmora-ports prints it, so the two
// always say the same.
struct PortVerdict {
    PortRoute route;               // the way the bus takes to the port
    std::vector<Problem> problems; // why it would not work, the deciding one first; none: usable
    std::string note;              // what the user should know where it works

    bool usable() const { return problems.empty(); }
};

// How direct I/O stands, asked only for a row whose route is direct I/O (asking
// probes ioperm, which would drop a grant that the process holds).
using DirectIoCheck = std::function<DirectIoAccess()>;

// Decides the row from one reading of the kernel's ports: the route (the same node and
// holder checks), then what opening the port would meet: the node's permission and
// whether a driver answers it (opened and closed again, which claims nothing), or
// direct I/O. The bus opens a port only where this finds it usable.
PortVerdict JudgePort(const ParportDirectory& directory, const KernelPorts& ports, const PortRow& row,
                      const DirectIoCheck& directIo);

// The reason that the error report shows below "Privilegierte Anweisung" for a refused
// row: the row and what stands in its way, what to do, and where to learn more, one
// to three lines.
std::string RefusalReason(const PortRow& row, const Problem& problem);
