// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a parport tree: records split by NUL, each an entry name, its base-addr
// text and its devices/active text split by 0x01, become the kernel's list under a
// stand-in /proc (a plain file at /dev/<name> stands for each ppdev node). The tree is
// listed, the port menu made and velmora-ports' report written; then every register of
// every row is written and read on the port bus with the row selected, on stand-in
// ports: each access must reach the port opened for that row's base, among its three
// registers. The listing comes in the order of N, the card rows at distinct bases
// outside the table that leave room for their registers. Any other fault than a refused
// port, a crash, a leak or a hang is a finding.
#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"
#include "ports/PortReport.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr std::size_t MaxEntries = 16;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Where the tree goes: the machine's shared-memory tmpfs where it has one (an input
// makes and removes some forty files, twice as fast there), else the temporary folder.
fs::path TreeFolder()
{
    std::error_code error;
    return fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                 : fs::temp_directory_path();
}

// A stand-in /proc and /dev of the process's own, emptied for each input.
class Tree {
public:
    Tree() : root(TreeFolder() / ("velmora-parport-fuzz-" + std::to_string(::getpid()))) {}
    ~Tree() { fs::remove_all(root); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    void clear() const
    {
        fs::remove_all(root);
        fs::create_directories(parport());
        fs::create_directories(dev());
    }
    fs::path proc() const { return root / "proc"; }
    fs::path parport() const { return proc() / "sys/dev/parport"; }
    fs::path dev() const { return root / "dev"; }

private:
    fs::path root;
};

void Write(const fs::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

bool FitsAsName(std::string_view name)
{
    return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos;
}

// One record: the entry's folder, its two files and the node that stands for it.
void AddEntry(const Tree& tree, std::string_view record)
{
    const std::vector<std::string_view> fields = Split(record, '\x01');
    if (!FitsAsName(fields[0]))
        return;
    const fs::path entry = tree.parport() / std::string(fields[0]);
    std::error_code error;
    if (!fs::create_directory(entry, error))
        return;
    if (fields.size() > 1)
        Write(entry / "base-addr", fields[1]);
    if (fields.size() > 2 && fs::create_directory(entry / "devices", error))
        Write(entry / "devices/active", fields[2]);
    Write(tree.dev() / std::string(fields[0]), "");
}

NodeKind PlainFileAsPpdev(const fs::path& node)
{
    std::error_code error;
    if (fs::is_regular_file(node, error))
        return {NodeKind::Type::Ppdev, "a plain file"};
    return InspectNode(node);
}

// The port that the bus opened last, and where its registers are.
struct Opened {
    std::uint16_t base = 0;
    bool any = false;
};

class CheckedPort final : public PortBus {
public:
    explicit CheckedPort(std::uint16_t base) : base(base) {}
    void out(std::uint16_t address, std::uint8_t) override { check(address); }
    std::uint8_t in(std::uint16_t address) override
    {
        check(address);
        return 0;
    }

private:
    void check(std::uint16_t address) const
    {
        Require(address >= base && address - base < RegisterCount, "an access outside the registers of its port");
    }
    std::uint16_t base;
};

PortOpeners CheckedOpeners(Opened& opened)
{
    const auto open = [&opened](std::uint16_t base) -> std::unique_ptr<PortBus> {
        opened = {base, true};
        return std::make_unique<CheckedPort>(base);
    };
    return {[open](const fs::path&, std::uint16_t base) { return open(base); }, open};
}

void CheckListing(const KernelPorts& ports)
{
    for (std::size_t index = 1; index < ports.size(); ++index)
        Require(ports[index - 1].number <= ports[index].number, "the ports are not in the order of N");
}

void CheckMenu(const PortRows& rows)
{
    Require(rows.size() >= PortTable().size(), "the menu lacks a row of the table");
    std::unordered_set<std::uint16_t> bases;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Require(index >= PortTable().size() || rows[index] == PortTable()[index], "the table rows are not first");
        Require(rows[index].base <= LastPortBase, "a row whose registers wrap round");
        Require(bases.insert(rows[index].base).second, "two rows at one base");
    }
}

// Every register of every row, written and read while the row is selected.
void CheckRouting(const PortRows& rows, const SystemSources& sources)
{
    Opened opened;
    SystemPortBus bus(rows, sources, CheckedOpeners(opened));
    for (const PortRow& row : rows) {
        SetPortSet(row.base);
        for (std::uint16_t offset = 0; offset < RegisterCount; ++offset) {
            try {
                bus.out(row.base + offset, 0x00);
                bus.in(row.base + offset);
                Require(opened.any && opened.base == row.base, "an access reached another row's port");
            } catch (const PortAccessFault&) {
            }
        }
    }
    SetPortSet(TableRow(1).base);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Tree tree;
    tree.clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> records = Split(input, '\0');
    for (std::size_t index = 0; index < records.size() && index < MaxEntries; ++index)
        AddEntry(tree, records[index]);

    // Direct I/O granted or not, as the input's length falls.
    const int refusal = size % 2 ? 0 : EPERM;
    const SystemSources sources{tree.proc(), tree.dev(), tree.proc(), [refusal](std::uint16_t) { return refusal; },
                                PlainFileAsPpdev};
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    const KernelPorts ports = directory.ports();
    CheckListing(ports);
    const PortRows rows = MenuPortRows(ports);
    CheckMenu(rows);
    std::ostringstream report;
    ReportPorts(sources, report);
    CheckRouting(rows, sources);
    return 0;
}
