// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeSystemTree.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {
// Builds a throwaway copy of the system folders that the port code reads, and hands out its roots
// as sources. The add methods all go through one write method, which takes paths relative to the
// root, makes the folders and sets permissions outright, so the process's umask has no say in
// them.
constexpr fs::perms Walkable = fs::perms(0755);

fs::path MakeTempRoot()
{
    std::string pattern = (fs::temp_directory_path() / "velmora-tree-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has put the real name into the pattern and made the folder for its owner alone;
    // other users need to walk it too.
    fs::permissions(pattern, Walkable);
    return pattern;
}
} // namespace

NodeKind PlainFileAsPpdev(const fs::path& node)
{
    std::error_code error;
    // With an error code, a missing node gives false instead of throwing, and goes on to
    // InspectNode.
    if (fs::is_regular_file(node, error))
        return {NodeKind::Type::Ppdev, "a plain file standing for a ppdev node"};
    return InspectNode(node);
}

FakeSystemTree::FakeSystemTree() : root(MakeTempRoot())
{
    makeDirs(procRoot());
    makeDirs(devRoot());
    makeDirs(sysRoot());
}

FakeSystemTree::~FakeSystemTree()
{
    // A failed removal must not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path FakeSystemTree::kernelPortDir(int number) const
{
    return procRoot() / "sys/dev/parport" / ("parport" + std::to_string(number));
}

void FakeSystemTree::addKernelPort(int number, const std::string& baseAddr, const std::string& active) const
{
    // The port's folder is absolute and write wants a path below the root, such as
    // proc/sys/dev/parport/parport0/base-addr.
    write(fs::relative(kernelPortDir(number) / "base-addr", root), baseAddr);
    setActive(number, active);
}

void FakeSystemTree::setActive(int number, const std::string& active) const
{
    write(fs::relative(kernelPortDir(number) / "devices/active", root), active);
}

fs::path FakeSystemTree::addNode(int number, fs::perms mode) const
{
    const fs::path node = devRoot() / ("parport" + std::to_string(number));
    write(fs::relative(node, root), "");
    // Must follow the write, which leaves every file at 0644.
    fs::permissions(node, mode);
    return node;
}

void FakeSystemTree::addPciDevice(const std::string& address, const std::string& classCode, const std::string& vendor,
                                  const std::string& device, const std::string& resource,
                                  const std::string& driver) const
{
    const fs::path folder = fs::path("sys/bus/pci/devices") / address;
    write(folder / "class", classCode + "\n");
    write(folder / "vendor", vendor + "\n");
    write(folder / "device", device + "\n");
    write(folder / "resource", resource);
    if (driver.empty())
        return;
    const fs::path driverFolder = sysRoot() / "bus/pci/drivers" / driver;
    makeDirs(driverFolder);
    // The writes above have made the device's folder, which the link needs. An existing link makes
    // this throw, so an address can be given a driver once.
    fs::create_directory_symlink(driverFolder, root / folder / "driver");
}

SystemSources FakeSystemTree::sources(std::function<int(std::uint16_t)> probe) const
{
    return {procRoot(), devRoot(), sysRoot(), std::move(probe), PlainFileAsPpdev};
}

ParportDirectory FakeSystemTree::directory() const
{
    return {procRoot(), devRoot(), PlainFileAsPpdev};
}

void FakeSystemTree::write(const fs::path& relative, const std::string& text) const
{
    const fs::path file = root / relative;
    makeDirs(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    // Flushing here brings out a failed open or write while it can still be reported.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::permissions(file, fs::perms(0644));
}

void FakeSystemTree::makeDirs(const fs::path& dir) const
{
    fs::create_directories(dir);
    // Climbs from the new folder to just below the root: for proc/sys/dev it sets dev, sys and
    // proc. The root got its mode when it was made.
    for (fs::path walked = dir; walked != root && walked.has_parent_path(); walked = walked.parent_path())
        fs::permissions(walked, Walkable);
}
