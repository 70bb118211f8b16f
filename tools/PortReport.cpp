#include "tools/PortReport.h"

#include "hardware/ParportDirectory.h"
#include "hardware/PortTable.h"
#include "tools/DirectIoAccess.h"
#include "tools/OtherPorts.h"
#include "tools/RowVerdict.h"

#include <vector>

namespace {
void DescribeOutcome(const RowVerdict& lpt1, const ParportDirectory& directory, const DirectIoAccess& directIo,
                     std::ostream& out)
{
    if (lpt1.usable()) {
        out << "Result: " << TableRow(1).caption << " is usable.\n";
        return;
    }
    out << "Result: " << TableRow(1).caption << " is not usable (see above); Velmora reports "
        << "\"Privilegierte Anweisung\" on it.\n";
    if (directory.ports().empty() && !directIo.allowed())
        out << "This machine has no parallel port that the kernel knows of, and direct I/O is not possible "
               "here: Velmora cannot reach any port on it.\n";
}
} // namespace

int ReportPorts(const PortReportSources& sources, std::ostream& out)
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot);
    const DirectIoAccess directIo =
        CheckDirectIo(sources.probeDirectIo, TableRow(1).base, sources.procRoot, sources.sysRoot);
    out << "The ports of Velmora's port table, as this user would find them:\n\n";
    std::vector<RowVerdict> verdicts;
    for (const PortRow& row : PortTable()) {
        verdicts.push_back(JudgeRow(directory, row, directIo));
        DescribeRow(row, verdicts.back(), out);
    }
    out << '\n';
    DescribeDirectIo(directIo, out);
    out << '\n';
    DescribeOtherPorts(directory, sources.devRoot, out);
    out << '\n';
    DescribeOutcome(verdicts.front(), directory, directIo, out);
    return verdicts.front().usable() ? 0 : 1;
}
