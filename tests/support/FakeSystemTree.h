// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/ParportDirectory.h"
#include "system/SystemSources.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// The base-addr text of a port at 0x378 with its ECP registers at 0x778, as the kernel
// writes it for LPT1.
inline constexpr const char* Lpt1Base = "888\t1912\n";

// What stands at a node as InspectNode says, but a regular file, which stands for a
// ppdev node: the tests' ports need no device nodes (which only root could make).
NodeKind PlainFileAsPpdev(const std::filesystem::path& node);

// A temporary folder that stands in for /proc, /dev, /sys and /etc, removed with the
// object. Everything in it can be walked and read by any user, so that an unprivileged
// child process meets only the refusals a test sets up.
class FakeSystemTree {
public:
    FakeSystemTree();
    ~FakeSystemTree();
    FakeSystemTree(const FakeSystemTree&) = delete;
    FakeSystemTree& operator=(const FakeSystemTree&) = delete;

    std::filesystem::path procRoot() const { return root / "proc"; }
    std::filesystem::path devRoot() const { return root / "dev"; }
    std::filesystem::path sysRoot() const { return root / "sys"; }
    std::filesystem::path etcRoot() const { return root / "etc"; }

    // /proc/sys/dev/parport/parportN with its base-addr and devices/active texts.
    void addKernelPort(int number, const std::string& baseAddr, const std::string& active = "none\n") const;
    void setActive(int number, const std::string& active) const;
    // /dev/parportN as a regular file with the mode given, which the tree's sources and
    // directory take for a ppdev node (see PlainFileAsPpdev).
    std::filesystem::path addNode(int number, std::filesystem::perms mode = std::filesystem::perms(0666)) const;
    // <sys>/bus/pci/devices/ADDRESS with its class, vendor, device and resource files
    // (hex numbers as sysfs writes them: "0x070101"), and a driver link to
    // <sys>/bus/pci/drivers/DRIVER where one has taken the device.
    void addPciDevice(const std::string& address, const std::string& classCode, const std::string& vendor,
                      const std::string& device, const std::string& resource, const std::string& driver = {}) const;
    // The tree as the system's sources, with ioperm answering probe.
    SystemSources sources(std::function<int(std::uint16_t)> probe) const;
    ParportDirectory directory() const;
    // Writes a file below the root, making its folders.
    void write(const std::filesystem::path& relative, const std::string& text) const;
    std::filesystem::path kernelPortDir(int number) const;

private:
    void makeDirs(const std::filesystem::path& dir) const;
    std::filesystem::path root;
};
