// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The major number of the kernel's ppdev driver: its /dev/parportN are character
// devices 99:N.
inline constexpr unsigned PpdevMajor = 99;

// What stands at a port's device node, followed through links.
struct NodeKind {
    enum class Type {
        Missing,     // nothing there (or a link to nothing)
        Ppdev,       // a character device of the ppdev driver
        OtherDevice, // a character or block device of another driver (/dev/null is 1:3)
        NotADevice,  // a regular file, a folder, a FIFO, a socket
        Unreadable,  // the system will not say (a folder on the way may not be searched)
    };
    Type type;
    std::string what; // in a few words: "a regular file", "the character device 1:3"
};

// Looks at the node without opening it.
NodeKind InspectNode(const std::filesystem::path& node);

// How the port code tells what a node is: InspectNode, or a test's stand-in.
using NodeInspector = std::function<NodeKind(const std::filesystem::path& node)>;

// Opens the node for reading and writing without waiting, and closes it again at once:
// 0 where it opens, else the errno (ENXIO or ENODEV: no driver answers the node). On a
// ppdev node this claims nothing: claiming is a request of its own.
int OpenNodeError(const std::filesystem::path& node);
