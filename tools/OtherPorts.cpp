// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/OtherPorts.h"

#include "hardware/CardPorts.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace {
// A port whose base is unknown counts as outside the menu; testing port.base first also keeps the
// dereference valid.
bool InMenu(const KernelPort& port, const PortRows& menu)
{
    return port.base && FindPortRow(menu, *port.base);
}

std::vector<std::filesystem::path> UsbPrinters(const std::filesystem::path& devRoot)
{
    std::vector<std::filesystem::path> printers;
    std::error_code error;
    // When the usb folder cannot be opened, the error code overload yields an end iterator instead
    // of throwing, so the loop is skipped and the result is an empty list, the same as for no
    // printers.
    for (const auto& entry : std::filesystem::directory_iterator(devRoot / "usb", error)) {
        if (entry.path().filename().string().starts_with("lp"))
            printers.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run. The order
    // is by text, so lp10 comes before lp2.
    std::sort(printers.begin(), printers.end());
    return printers;
}

// Called only for ports that InMenu turned down, so a base that is known here is one that no menu
// row carries.
void DescribeKernelPort(const KernelPort& port, std::ostream& out)
{
    out << "  parport" << port.number << " (" << port.node.string() << "): ";
    if (port.base)
        out << "its base 0x" << HexAddress(*port.base) << " lies beyond the I/O addresses; Velmora cannot reach it\n";
    else
        out << "its base address cannot be read; Velmora cannot reach it\n";
}

void DescribeUsbPrinter(const std::filesystem::path& printer, std::ostream& out)
{
    out << "  " << printer.string() << ": a USB printer adapter, without an I/O address; it passes print data "
        << "only and cannot drive single lines, so Velmora cannot use it\n";
}

void DescribeNoKernelPort(const ParportDirectory& directory, std::ostream& out)
{
    // A missing driver and a driver without ports need different advice, so they are told apart
    // first; the hints on where to look follow in both cases.
    if (!directory.driverLoaded())
        out << "The kernel lists no parallel port: " << directory.folder().string()
            << " is missing, so no parallel port driver is loaded (sudo modprobe parport_pc ppdev).\n";
    else
        out << "The kernel's parallel port driver is loaded but lists no port.\n";
    out << "Where to look: is the port enabled in the BIOS/UEFI setup? dmesg | grep -i parport shows what the "
           "kernel found at boot; lspci | grep -i parallel shows a parallel port card on the PCI or PCIe bus.\n";
}
} // namespace

void DescribeOtherPorts(const ParportDirectory& directory, const std::filesystem::path& devRoot,
                        std::ostream& out)
{
    const std::vector<KernelPort> ports = directory.ports();
    const PortRows menu = MenuPortRows(directory);
    std::vector<KernelPort> unreached;
    // Keeps the kernel's order and copies just the ports without a menu row, so that no port
    // already reported as a row is listed again.
    std::copy_if(ports.begin(), ports.end(), std::back_inserter(unreached),
                 [&menu](const KernelPort& port) { return !InMenu(port, menu); });
    const std::vector<std::filesystem::path> printers = UsbPrinters(devRoot);
    // The word "none" ends the line only when both lists are empty; otherwise the entries follow
    // on lines of their own.
    out << "Other parallel ports:" << (unreached.empty() && printers.empty() ? " none\n" : "\n");
    for (const KernelPort& port : unreached)
        DescribeKernelPort(port, out);
    for (const auto& printer : printers)
        DescribeUsbPrinter(printer, out);
    // Tests the kernel's full list, not unreached: when each port has a menu row, unreached is
    // empty too, but the search hints would be out of place.
    if (ports.empty())
        DescribeNoKernelPort(directory, out);
}
