// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "system/DirectIoAccess.h"
#include "system/ParportDirectory.h"
#include "system/PortRoute.h"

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

// Decides the row as the bus does (the same route, the same holder check) and adds what
// the bus would meet on opening the port: the node's permission, or direct I/O.
PortVerdict JudgePort(const ParportDirectory& directory, const PortRow& row, const DirectIoAccess& directIo);

// The reason that the error report shows below "Privilegierte Anweisung" for a refused
// row: the row and what stands in its way, what to do, and where to learn more, one
// to three lines.
std::string RefusalReason(const PortRow& row, const Problem& problem);
