// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PortReport.h"

#include "hardware/CardPorts.h"
#include "hardware/DirectIoAccess.h"
#include "hardware/ParportDirectory.h"
#include "hardware/PortDiagnosis.h"
#include "tools/DirectIoReport.h"
#include "tools/OtherPorts.h"
#include "tools/RowVerdict.h"

#include <string>
#include <vector>

namespace {
// Names the usable rows; whether there is one.
bool DescribeOutcome(const PortRows& rows, const std::vector<PortVerdict>& verdicts, std::ostream& out)
{
    std::string usable;
    // Both vectors are read with one index, so verdicts must hold one entry per row in the same
    // order, as the loop in ReportPorts builds them.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (verdicts[index].usable())
            usable += (usable.empty() ? "" : ", ") + rows[index].caption;
    }
    // An empty string doubles as the sign that no row was usable, both for this message and for
    // the value returned.
    if (usable.empty())
        out << "Result: no row of the port menu is usable (see above); Velmora reports \"Privilegierte "
               "Anweisung\" on each.\n";
    else
        out << "Result: usable in Velmora's Hardware /Portadress menu: " << usable << ".\n";
    return !usable.empty();
}
} // namespace

int ReportPorts(const SystemSources& sources, std::ostream& out)
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot);
    const PortRows rows = MenuPortRows(directory);
    // The probe runs once, with the base of table row 1; that single answer serves the judgement
    // of each row and the direct I/O paragraph below.
    const DirectIoAccess directIo =
        CheckDirectIo(sources.probeDirectIo, TableRow(1).base, sources.procRoot, sources.sysRoot);
    out << "The ports of Velmora's port menu, as this user would find them:\n\n";
    std::vector<PortVerdict> verdicts;
    // Each row is described as soon as it is judged, and its verdict is kept for the result line
    // at the end.
    for (const PortRow& row : rows) {
        verdicts.push_back(JudgePort(directory, row, directIo));
        DescribeRow(row, verdicts.back(), out);
    }
    out << '\n';
    DescribeDirectIo(directIo, out);
    out << '\n';
    DescribeOtherPorts(directory, sources.devRoot, out);
    out << '\n';
    // This call also writes the last line of the report; its answer becomes the exit status.
    return DescribeOutcome(rows, verdicts, out) ? 0 : 1;
}
