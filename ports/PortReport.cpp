// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/PortReport.h"

#include "hardware/PortRegisters.h"
#include "system/CardPorts.h"
#include "system/DirectIoAccess.h"
#include "system/LastingSetup.h"
#include "system/ParportDirectory.h"
#include "system/PciParallelCards.h"
#include "system/PortDiagnosis.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace {
std::string RawIoText(const std::optional<bool>& rawIo)
{
    if (!rawIo)
        return "unknown (no CapEff line in the process status)";
    return *rawIo ? "present" : "missing";
}

// The kernel's ports that no row of the menu reaches: a base that cannot be read or
// leaves no room for three registers, or a second port at a base of the menu.
std::vector<KernelPort> UnreachedPorts(const KernelPorts& ports, const PortRows& menu)
{
    std::unordered_set<std::uint64_t> reached;
    for (const PortRow& row : menu)
        reached.insert(row.base);
    std::vector<KernelPort> unreached;
    for (const KernelPort& port : ports) {
        if (!port.base || !reached.count(*port.base) || ports.at(*port.base) != &port)
            unreached.push_back(port);
    }
    return unreached;
}

std::vector<std::filesystem::path> UsbPrinters(const std::filesystem::path& devRoot)
{
    std::vector<std::filesystem::path> printers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(devRoot / "usb", error)) {
        if (entry.path().filename().string().starts_with("lp"))
            printers.push_back(entry.path());
    }
    std::sort(printers.begin(), printers.end());
    return printers;
}

void DescribeKernelPort(const KernelPort& port, const KernelPorts& ports, std::ostream& out)
{
    out << "  parport" << port.number << " (" << port.node.string() << "): ";
    if (!port.base)
        out << "its base address cannot be read; Velmora cannot reach it\n";
    else if (*port.base > 0xFFFF)
        out << "its base 0x" << HexAddress(*port.base) << " lies beyond the I/O addresses; Velmora cannot reach it\n";
    else if (*port.base > LastPortBase)
        out << "its base 0x" << HexAddress(*port.base) << " leaves no room for its three registers below 0x10000; "
            << "Velmora cannot reach it\n";
    else
        out << "at 0x" << HexAddress(*port.base) << " as parport" << ports.at(*port.base)->number
            << " is; Velmora reaches that one\n";
}

void DescribeUnreadableList(const ParportDirectory& directory, const KernelPorts& ports, std::ostream& out)
{
    out << "  " << directory.folder().string() << " could not be read to its end (" << ports.failure()
        << "): ports past those listed may be missing\n";
}

void DescribeUsbPrinter(const std::filesystem::path& printer, std::ostream& out)
{
    out << "  " << printer.string() << ": a USB printer adapter, without an I/O address; it passes print data "
        << "only and cannot drive single lines, so Velmora cannot use it\n";
}

void DescribeNoKernelPort(const ParportDirectory& directory, std::ostream& out)
{
    if (!directory.driverLoaded())
        out << "The kernel lists no parallel port: " << directory.folder().string()
            << " is missing, so no parallel port driver is loaded (sudo modprobe parport_pc ppdev).\n"
            << "Lasting: " << LoadDriversAtBoot() << '\n'; // no full stop: the line ends in a command
    else
        out << "The kernel's parallel port driver is loaded but lists no port.\n";
    out << "Where to look: is the port enabled in the BIOS/UEFI setup? dmesg | grep -i parport shows what the "
           "kernel found at boot; lspci | grep -i parallel shows a parallel port card on the PCI or PCIe bus.\n";
}

std::string RouteText(const PortRoute& route, std::uint16_t base)
{
    if (!route.port)
        return route.way == PortRoute::Way::DirectIo
                   ? "direct I/O (the kernel lists no parallel port at 0x" + HexAddress(base) + ")"
                   : "none (the kernel lists no parallel port at 0x" + HexAddress(base) + ")";
    return route.port->node.string() + " (the kernel's parport" + std::to_string(route.port->number) + " is at 0x" +
           HexAddress(base) + ")";
}

// Names the usable rows, and how to check the first one's lines; whether there is one.
bool DescribeOutcome(const PortRows& rows, const std::vector<PortVerdict>& verdicts, std::ostream& out)
{
    std::vector<std::string> usable;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (verdicts[index].usable())
            usable.push_back(rows[index].caption);
    }
    if (usable.empty()) {
        out << "Result: no row of the port menu is usable (see above); Velmora reports \"Privilegierte "
               "Anweisung\" on each.\n";
        return false;
    }
    std::string names;
    for (const std::string& caption : usable)
        names += (names.empty() ? "" : ", ") + caption;
    out << "Result: usable in Velmora's Hardware /Portadress menu: " << names << ".\n";
    out << "With a loopback plug on it, velmora-pins --loopback \"" << usable.front() << "\" checks its lines.\n";
    return true;
}

// A paragraph on direct I/O: possible or not, why, and what the capability and the
// lockdown are.
void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out)
{
    out << "Direct I/O on this machine: " << (access.allowed() ? "possible" : "not possible") << '\n';
    if (!access.allowed())
        out << "  - direct port I/O " << DirectIoRefusal(access) << " (ioperm: " << std::strerror(access.refusal)
            << "). " << DirectIoRemedy(access) << ".\n";
    out << "  Capability CAP_SYS_RAWIO: " << RawIoText(access.rawIo) << '\n';
    out << "  Kernel lockdown: " << access.lockdown.value_or("none (the kernel shows no lockdown setting)") << '\n';
}

// Lists every parallel port of the system that no row of the port menu reaches: the
// kernel's ports out of reach, and the USB printer devices <devRoot>/usb/lp*; and a
// list of the kernel's that could not be read whole. Where the kernel lists no
// parallel port at all, says so and where to look for one.
void DescribeOtherPorts(const ParportDirectory& directory, const KernelPorts& ports, const PortRows& menu,
                        const std::filesystem::path& devRoot, std::ostream& out)
{
    const std::vector<KernelPort> unreached = UnreachedPorts(ports, menu);
    const std::vector<std::filesystem::path> printers = UsbPrinters(devRoot);
    const bool none = unreached.empty() && printers.empty() && ports.failure().empty();
    out << "Other parallel ports:" << (none ? " none\n" : "\n");
    for (const KernelPort& port : unreached)
        DescribeKernelPort(port, ports, out);
    for (const auto& printer : printers)
        DescribeUsbPrinter(printer, out);
    if (!ports.failure().empty())
        DescribeUnreadableList(directory, ports, out);
    if (ports.empty())
        DescribeNoKernelPort(directory, out);
}

// A problem of a row: the cause, what to do, and how that lasts past a reboot.
void DescribeProblem(const Problem& problem, std::ostream& out)
{
    out << "    - " << problem.what << (problem.detail.empty() ? "" : " (" + problem.detail + ")") << '\n';
    if (!problem.fix.empty())
        out << "      Fix: " << problem.fix << '\n';
    if (!problem.lasting.empty())
        out << "      Lasting: " << problem.lasting << '\n';
}

std::string IoRangesText(const std::vector<IoRange>& ranges)
{
    std::string text;
    for (const IoRange& range : ranges)
        text += (text.empty() ? "" : ", ") + ("0x" + HexAddress(range.first)) + "-0x" + HexAddress(range.last);
    return text;
}

std::string PciId(const PciParallelCard& card)
{
    char id[10];
    std::snprintf(id, sizeof id, "%04x:%04x", card.vendor, card.device);
    return id;
}

// A card that no driver has taken: where it is, its I/O ranges, and how parport_pc
// takes it, now and at every boot. A loaded parport_pc takes no new options: it is
// unloaded first.
void DescribeUntakenCard(const PciParallelCard& card, bool parportPcLoaded, std::ostream& out)
{
    out << "  " << card.address << " (PCI " << PciId(card) << "): ";
    if (card.ioRanges.empty()) {
        out << "no I/O ranges, so parport_pc cannot drive it\n";
        return;
    }
    const std::uint64_t base = card.ioRanges.front().first;
    out << "I/O " << IoRangesText(card.ioRanges) << '\n'
        << "    Fix: " << DriveCardCommand(base)
        << (parportPcLoaded ? " (parport_pc is loaded: unload it first with sudo modprobe -r parport_pc, after ppdev "
                              "and lp where they are loaded)"
                            : "")
        << '\n'
        << "    Lasting: " << DriveCardAtBoot(base) << '\n';
}

// Lists the parallel port cards on the PCI bus that no kernel driver has taken: the
// kernel lists no port of theirs, and the menu has no row for them.
void DescribeUntakenCards(const std::filesystem::path& sysRoot, std::ostream& out)
{
    const std::vector<PciParallelCard> cards = UntakenParallelCards(sysRoot);
    out << "Parallel port cards that no driver has taken:" << (cards.empty() ? " none\n" : "\n");
    std::error_code error;
    const bool parportPcLoaded = std::filesystem::exists(sysRoot / "module/parport_pc", error);
    for (const PciParallelCard& card : cards)
        DescribeUntakenCard(card, parportPcLoaded, out);
}

// One row of the port menu as velmora-ports reports it: what a card row is, the route
// in words, then whether it is usable, and why not with what to do.
void DescribeRow(const PortRow& row, const PortVerdict& verdict, std::ostream& out)
{
    out << row.caption << '\n';
    if (!FindPortRow(PortTable(), row.base))
        out << "  Card:   a port at an address of its own (a PCIe or ExpressCard card); the menu row " << row.caption
            << " reaches it through the kernel's driver only\n";
    out << "  Route:  " << RouteText(verdict.route, row.base) << '\n';
    if (verdict.usable()) {
        out << "  Usable: yes" << (verdict.note.empty() ? "" : ", " + verdict.note) << '\n';
        return;
    }
    out << "  Usable: no\n";
    for (const Problem& problem : verdict.problems)
        DescribeProblem(problem, out);
}
} // namespace

int ReportPorts(const SystemSources& sources, std::ostream& out)
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    // One reading of the kernel's list serves every row: a report of thousands of ports
    // takes time linear in their number.
    const KernelPorts ports = directory.ports();
    const PortRows rows = MenuPortRows(ports);
    const DirectIoAccess directIo =
        CheckDirectIo(sources.probeDirectIo, TableRow(1).base, sources.procRoot, sources.sysRoot);
    out << "The ports of Velmora's port menu, as this user would find them:\n\n";
    std::vector<PortVerdict> verdicts;
    for (const PortRow& row : rows) {
        verdicts.push_back(JudgePort(directory, ports, row, [&directIo] { return directIo; }));
        DescribeRow(row, verdicts.back(), out);
    }
    out << '\n';
    DescribeDirectIo(directIo, out);
    out << '\n';
    DescribeOtherPorts(directory, ports, rows, sources.devRoot, out);
    out << '\n';
    DescribeUntakenCards(sources.sysRoot, out);
    out << '\n';
    return DescribeOutcome(rows, verdicts, out) ? 0 : 1;
}
