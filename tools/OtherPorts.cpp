#include "tools/OtherPorts.h"

#include "hardware/PortTable.h"
#include "tools/HexText.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace {
bool InPortTable(const KernelPort& port)
{
    return port.base && FindPortRow(PortTable(), *port.base);
}

std::string TableBases()
{
    std::string text;
    for (const PortRow& row : PortTable())
        text += (text.empty() ? "" : ", ") + HexText(row.base);
    return text;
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

void DescribeKernelPort(const KernelPort& port, std::ostream& out)
{
    out << "  parport" << port.number;
    if (!port.base) {
        out << " (" << port.node.string() << "): its base address cannot be read; Velmora cannot reach it\n";
        return;
    }
    out << " at " << HexText(*port.base) << " (" << port.node.string() << "): outside Velmora's port table ("
        << TableBases() << "), so Velmora cannot reach it; a port at such an address usually sits on a PCI or "
        << "PCIe card\n";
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
            << " is missing, so no parallel port driver is loaded. Either this machine has no parallel port, "
            << "or its driver is not loaded (sudo modprobe parport_pc ppdev).\n";
    else
        out << "The kernel's parallel port driver is loaded but lists no port: this machine has no parallel "
            << "port that the kernel found.\n";
}
} // namespace

void DescribeOtherPorts(const ParportDirectory& directory, const std::filesystem::path& devRoot,
                        std::ostream& out)
{
    const std::vector<KernelPort> ports = directory.ports();
    const std::vector<std::filesystem::path> printers = UsbPrinters(devRoot);
    const bool anyOther = std::any_of(ports.begin(), ports.end(), [](const KernelPort& p) { return !InPortTable(p); });
    out << "Other parallel ports:" << (anyOther || !printers.empty() ? "\n" : " none\n");
    for (const KernelPort& port : ports) {
        if (!InPortTable(port))
            DescribeKernelPort(port, out);
    }
    for (const auto& printer : printers)
        DescribeUsbPrinter(printer, out);
    if (ports.empty())
        DescribeNoKernelPort(directory, out);
}
