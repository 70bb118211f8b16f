// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PortChoice.h"

#include "pins/PinsCommandLine.h"
#include "system/DirectIoAccess.h"
#include "system/PortDiagnosis.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace {
// Finds the row of the port menu that a command works on. NamedRow sends a name that starts with a
// slash to the kernel's list, where it is matched by device node, and compares other names with
// the captions. FirstUsableRow takes no name and judges the rows in their order until one passes.
// A search that finds nothing ends in an exception whose text says why.
bool SameCaption(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// Whether the path names the node: the same path, or the same file by another path (a
// link to it).
bool SameNode(const std::filesystem::path& path, const std::filesystem::path& node)
{
    std::error_code error;
    // The text comparison needs no existing file: /dev/./parport0 equals /dev/parport0. With the
    // error code, equivalent returns false for a missing path instead of throwing.
    return path.lexically_normal() == node.lexically_normal() || std::filesystem::equivalent(path, node, error);
}

std::string Captions(const PortRows& rows)
{
    std::string captions;
    for (const PortRow& row : rows)
        captions += (captions.empty() ? "" : ", ") + row.caption;
    return captions;
}

PortRow RowOfNode(const std::filesystem::path& path, const PortRows& rows, const ParportDirectory& directory)
{
    for (const KernelPort& port : directory.ports()) {
        if (!SameNode(path, port.node))
            continue;
        // An unknown base gives a null row, so it meets the same error as a base without a row.
        // Either way the first matching node ends the search.
        if (const PortRow* row = port.base ? FindPortRow(rows, *port.base) : nullptr)
            return *row;
        throw CommandLineError("the kernel's parport" + std::to_string(port.number) + " (" + path.string() +
                               ") has no row in the port menu: its base address cannot be read or leaves no room "
                               "for its three registers below 0x10000");
    }
    throw CommandLineError("the kernel lists no parallel port whose device is " + path.string());
}
} // namespace

PortRow NamedRow(const std::string& name, const PortRows& rows, const ParportDirectory& directory)
{
    return name.starts_with("/") ? RowOfNode(name, rows, directory) : RowCaptioned(name, rows);
}

PortRow RowCaptioned(const std::string& name, const PortRows& rows)
{
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&name](const PortRow& r) { return SameCaption(r.caption, name); });
    if (row == rows.end())
        throw CommandLineError("no row of the port menu is called \"" + name + "\"; the rows: " + Captions(rows));
    return *row;
}

PortRow FirstUsableRow(const PortRows& rows, const SystemSources& sources)
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    const KernelPorts ports = directory.ports();
    std::string refusals;
    for (const PortRow& row : rows) {
        // The direct I/O check is handed over as a function, which leaves it to JudgePort whether
        // this row's base is probed.
        const PortVerdict verdict = JudgePort(directory, ports, row, [&] {
            return CheckDirectIo(sources.probeDirectIo, row.base, sources.procRoot, sources.sysRoot);
        });
        if (verdict.usable())
            return row;
        // Calling front() requires that a verdict which is not usable holds at least one problem.
        refusals += "\n  " + row.caption + ": " + verdict.problems.front().what;
    }
    throw std::runtime_error("no row of the port menu can be used:" + refusals + "\nvelmora-ports tells more.");
}
