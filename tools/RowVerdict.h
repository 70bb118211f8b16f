#pragma once

#include "hardware/ParportDirectory.h"
#include "hardware/PortTable.h"
#include "tools/DirectIoAccess.h"
#include "tools/Problem.h"

#include <ostream>
#include <string>
#include <vector>

// What the program would do with one row of its port table, and whether it would work.
struct RowVerdict {
    std::string route;             // the way the program would take, in words
    std::vector<Problem> problems; // why it would not work; none: usable
    std::string note;              // what the user should know where it works

    bool usable() const { return problems.empty(); }
};

// Decides the row the way the program does (same route, same holder check) and adds
// what the program would meet on opening: the node's permission, or direct I/O.
RowVerdict JudgeRow(const ParportDirectory& directory, const PortRow& row, const DirectIoAccess& directIo);

void DescribeRow(const PortRow& row, const RowVerdict& verdict, std::ostream& out);
