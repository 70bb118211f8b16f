// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PortDiagnosis.h"

#include "hardware/PortRegisters.h"
#include "system/CardPorts.h"
#include "system/DirectIoPort.h"
#include "system/GroupName.h"
#include "system/LastingSetup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace {
// "rw-rw----" for the permission bits of the mode.
std::string ModeText(mode_t mode)
{
    const char letters[] = {'r', 'w', 'x'};
    std::string text;
    // Goes from the owner's read bit down to the others' execute bit; (8 - bit) % 3 picks the
    // letter, so bit 7 gives index 1, w. Bits above 8, such as setuid, are not shown.
    for (int bit = 8; bit >= 0; --bit)
        text += (mode >> bit & 1) ? letters[(8 - bit) % 3] : '-';
    return text;
}

Problem PermissionProblem(const std::filesystem::path& node)
{
    struct stat info {};
    // Without stat there is no group or mode to name, so the problem stays general and offers no
    // fix.
    if (stat(node.c_str(), &info) != 0)
        return {"this user may not read and write " + node.string(), "permission denied", {}};
    const std::string group = GroupName(info.st_gid);
    Problem problem{node.string() + " belongs to group " + group + ", and this user may not read and write it",
                    "permission denied; its mode is " + ModeText(info.st_mode), {}};
    // Joining is advised only for a group other than 0: membership of root's group is not
    // suggested.
    if (info.st_gid != 0) {
        problem.fix = "Join the group with sudo adduser $USER " + group + " and log in again";
        problem.lasting = GroupMembershipLasts();
    }
    return problem;
}

// Whether this user may read and write the device node, checked without opening it;
// where not, the problem with the node's group and how to join it.
std::optional<Problem> NodeAccessProblem(const std::filesystem::path& node)
{
    // AT_EACCESS checks with the effective user and group, as open does; without it faccessat
    // would use the real ones.
    if (faccessat(AT_FDCWD, node.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return std::nullopt;
    const int error = errno;
    if (error == EACCES || error == EPERM)
        return PermissionProblem(node);
    return Problem{"cannot use " + node.string() + ": " + std::strerror(error), {}, {}};
}

std::string NodeName(const KernelPort& port)
{
    return port.node.string();
}

// Where no driver answers the node (a node left from a driver or port that is gone),
// or it will not open for another reason; opening a ppdev node claims nothing.
std::optional<Problem> NodeOpenProblem(const std::filesystem::path& node)
{
    const int error = OpenNodeError(node);
    if (error == 0)
        return std::nullopt;
    // These two mean that the node exists but no driver or device stands behind it, which loading
    // the drivers may cure; other errors get no fix.
    if (error == ENXIO || error == ENODEV)
        return Problem{node.string() + " answers to no driver (" + std::strerror(error) + ")",
                       "the node is left from a driver or a port that is gone",
                       "Load the drivers with sudo modprobe parport_pc ppdev"};
    return Problem{"cannot open " + node.string() + ": " + std::strerror(error), {}, {}};
}

std::string RegisterRange(std::uint64_t base)
{
    return HexAddress(base) + " to " + HexAddress(base + ControlOffset);
}

// The kernel's port that drives registers of the row: only its own row reaches it.
Problem OverlapProblem(const KernelPort& port, std::uint16_t base)
{
    // The port must have a base, which is read below without a check; a port found by
    // KernelPorts::overlapping has one.
    const std::string name = "parport" + std::to_string(port.number);
    Problem problem{"the kernel's " + name + " at " + HexAddress(*port.base) + " drives some of its registers (" +
                        RegisterRange(base) + ")",
                    "direct port I/O here would go behind that port's driver; Velmora reaches it through its own "
                    "row only",
                    {}};
    // Above LastPortBase the problem stands without a fix, so no row is named for such a port.
    if (*port.base <= LastPortBase)
        problem.fix = "Use the row " + KernelPortCaption(port) + " for that port";
    return problem;
}

Problem RefusalProblem(const PortRoute& route, const ParportDirectory& directory, std::uint16_t base)
{
    // Refusals that name a port read route.port without a check, so the route must carry it for
    // all but RegistersWrap and BeyondDirectIo.
    switch (route.refusal) {
    // A base of 0xFFFE would put the third register at 0x10000, past 16 bits.
    case PortRoute::Refusal::RegistersWrap:
        return {"its three registers from " + HexAddress(base) + " would pass the last I/O address FFFF", {}, {}};
    case PortRoute::Refusal::NoDeviceNode:
        return {"the kernel drives it as parport" + std::to_string(route.port->number) + ", but " +
                    NodeName(*route.port) + " is missing",
                "the ppdev driver is not loaded", "Load it with sudo modprobe ppdev", LoadDriversAtBoot()};
    case PortRoute::Refusal::NotPpdevNode:
        return {NodeName(*route.port) + " is " + route.node + ", not the device of the kernel's ppdev driver",
                "the ppdev driver's devices are the character devices " + std::to_string(PpdevMajor) + ":N",
                "Remove it, then have the driver make it anew: sudo modprobe -r ppdev; sudo modprobe ppdev"};
    case PortRoute::Refusal::HeldByOther:
        return {route.holder + " holds the port",
                "as " + directory.activeFile(*route.port).string() + " says; Velmora does not wait for it",
                "What usually holds a port is the kernel's printer driver lp (sudo rmmod lp) or a print job; "
                "try again once " + route.holder + " has let it go",
                KeepLpOff()};
    case PortRoute::Refusal::OverlapsKernelPort:
        return OverlapProblem(*route.port, base);
    case PortRoute::Refusal::BeyondDirectIo:
        return {"the kernel knows no port at " + HexAddress(base) + ", and direct port I/O reaches no address above " +
                    HexAddress(DirectIoLastAddress),
                {}, "Let the kernel drive the port again: sudo modprobe parport_pc ppdev", LoadDriversAtBoot()};
    case PortRoute::Refusal::HolderUnknown:
    case PortRoute::Refusal::None:
        break;
    }
    return {"Velmora cannot tell whether another program holds the port",
            directory.activeFile(*route.port).string() + " cannot be read; Velmora does not claim a port it cannot check",
            {}};
}

// Whether the route ends at the ppdev node of the row's own port, so that the node's
// permission and its driver are worth a look.
bool ReachesOwnNode(const PortRoute& route)
{
    // A held port, or one whose holder is unknown, still has its own node, so its permission can
    // be reported together with the refusal. For an overlap route.port is another row's port, and
    // the other refusals have no usable ppdev node.
    switch (route.refusal) {
    case PortRoute::Refusal::None:
    case PortRoute::Refusal::HeldByOther:
    case PortRoute::Refusal::HolderUnknown:
        return route.port.has_value();
    default:
        return false;
    }
}

void AddKernelPortProblems(const PortRoute& route, const ParportDirectory& directory, std::uint16_t base,
                           PortVerdict& verdict)
{
    if (route.way == PortRoute::Way::Refused)
        verdict.problems.push_back(RefusalProblem(route, directory, base));
    if (!ReachesOwnNode(route))
        return;
    // A node this user may not use would fail to open as well, so the access problem ends the
    // search and is not told twice.
    if (auto problem = NodeAccessProblem(route.port->node)) {
        verdict.problems.push_back(std::move(*problem));
        return;
    }
    // The node is opened only on a route that was not refused; a held port is left alone.
    if (route.way != PortRoute::Way::Ppdev)
        return;
    if (auto problem = NodeOpenProblem(route.port->node))
        verdict.problems.push_back(std::move(*problem));
}

// The card ports that the menu offers instead, as "parport0 @D010, parport1 @E800".
std::string CardPortList(const KernelPorts& ports)
{
    std::string list;
    for (const PortRow& card : CardPortRows(ports))
        list += (list.empty() ? "" : ", ") + card.caption;
    return list;
}

void AddDirectIoProblems(const DirectIoAccess& directIo, const KernelPorts& ports, std::uint16_t base,
                         PortVerdict& verdict)
{
    const std::string address = HexAddress(base);
    // A grant does not prove that hardware answers, so an allowed row gets a note and no problem.
    if (directIo.allowed()) {
        verdict.note = "by direct I/O; the kernel knows no port at " + address + ", so make sure a port really sits there";
        return;
    }
    const std::string cards = CardPortList(ports);
    // With card ports known, the fix points to their rows; with none, it advises loading the
    // driver, and only then is there something to make last over a reboot.
    verdict.problems.push_back(
        {"the kernel knows no port at " + address + ", and direct port I/O " + DirectIoRefusal(directIo),
         "see \"Direct I/O\" below",
         cards.empty() ? "If a port sits at " + address + ", let the kernel drive it: sudo modprobe parport_pc ppdev"
                       : "This PC's ports: " + cards + " (in the Hardware /Portadress menu)",
         cards.empty() ? LoadDriversAtBoot() : std::string()});
}
} // namespace

// RouteFor decides the way and this adds the words: a direct row gets a note or a problem, any
// other gets its refusal, if it has one, and the node checks that apply. ports is passed in so
// that many rows can be judged against one reading of the list.
PortVerdict JudgePort(const ParportDirectory& directory, const KernelPorts& ports, const PortRow& row,
                      const DirectIoCheck& directIo)
{
    PortVerdict verdict{RouteFor(directory, ports, row.base), {}, {}};
    // directIo is called on this branch alone, so its check does not run for rows that go through
    // the kernel or are refused.
    if (verdict.route.way == PortRoute::Way::DirectIo)
        AddDirectIoProblems(directIo(), ports, row.base, verdict);
    else
        AddKernelPortProblems(verdict.route, directory, row.base, verdict);
    return verdict;
}

// Joins caption, problem and fix into sentences; the texts in Problem must carry no closing full
// stop, since it is added here. The problem's second text and its lasting advice are left out, and
// the last line points to the program that tells more.
std::string RefusalReason(const PortRow& row, const Problem& problem)
{
    std::string reason = row.caption + ": " + problem.what + ".\n";
    if (!problem.fix.empty())
        reason += problem.fix + ".\n";
    return reason + "velmora-ports tells more.";
}
