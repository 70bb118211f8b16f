#include "tools/RowVerdict.h"

#include "hardware/PortRoute.h"
#include "tools/HexText.h"
#include "tools/NodeAccess.h"

#include <system_error>

namespace {

std::string RouteText(const PortRoute& route, std::uint16_t base)
{
    if (!route.port)
        return "direct I/O (the kernel lists no parallel port at " + HexText(base) + ")";
    return route.port->node.string() + " (the kernel's parport" + std::to_string(route.port->number) + " is at " +
           HexText(base) + ")";
}

Problem RefusalProblem(const PortRoute& route, const ParportDirectory& directory)
{
    const KernelPort& port = *route.port;
    switch (route.refusal) {
    case PortRoute::Refusal::NoDeviceNode:
        return {"no device node: the kernel drives parport" + std::to_string(port.number) + " here, but " +
                    port.node.string() + " is missing (the ppdev driver is not loaded)",
                "sudo modprobe ppdev"};
    case PortRoute::Refusal::HeldByOther:
        return {"busy: " + route.holder + " holds the port (as " + directory.activeFile(port).string() +
                    " says); Velmora does not wait for it",
                "try again when " + route.holder + " has let the port go (a print job has ended, another program "
                                                   "using the port has been closed)"};
    case PortRoute::Refusal::HolderUnknown:
    case PortRoute::Refusal::None:
        break;
    }
    return {"cannot tell whether another program holds the port (" + directory.activeFile(port).string() +
                " cannot be read); Velmora does not claim a port it cannot check",
            {}};
}

void AddKernelPortProblems(const PortRoute& route, const ParportDirectory& directory, RowVerdict& verdict)
{
    if (route.way == PortRoute::Way::Refused)
        verdict.problems.push_back(RefusalProblem(route, directory));
    std::error_code error;
    if (!std::filesystem::exists(route.port->node, error))
        return;
    if (auto problem = NodeAccessProblem(route.port->node))
        verdict.problems.push_back(std::move(*problem));
}

void AddDirectIoProblems(const DirectIoAccess& directIo, std::uint16_t base, RowVerdict& verdict)
{
    if (directIo.allowed()) {
        verdict.note = "by direct I/O; the kernel knows no port at " + HexText(base) +
                       ", so make sure a port really sits there";
        return;
    }
    verdict.problems.push_back({"no such device: the kernel knows no parallel port at " + HexText(base) +
                                    ", and direct I/O is not possible on this machine (see \"Direct I/O\" below)",
                                "if a port sits at " + HexText(base) +
                                    ", let the kernel drive it: sudo modprobe parport_pc ppdev"});
}
} // namespace

RowVerdict JudgeRow(const ParportDirectory& directory, const PortRow& row, const DirectIoAccess& directIo)
{
    const PortRoute route = RouteFor(directory, row.base);
    RowVerdict verdict{RouteText(route, row.base), {}, {}};
    if (route.port)
        AddKernelPortProblems(route, directory, verdict);
    else
        AddDirectIoProblems(directIo, row.base, verdict);
    return verdict;
}

void DescribeRow(const PortRow& row, const RowVerdict& verdict, std::ostream& out)
{
    out << row.caption << '\n';
    out << "  Route:  " << verdict.route << '\n';
    if (verdict.usable()) {
        out << "  Usable: yes" << (verdict.note.empty() ? "" : ", " + verdict.note) << '\n';
        return;
    }
    out << "  Usable: no\n";
    for (const Problem& problem : verdict.problems) {
        out << "    - " << problem.what << '\n';
        if (!problem.fix.empty())
            out << "      Fix: " << problem.fix << '\n';
    }
}
