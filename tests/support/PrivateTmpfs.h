// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Device nodes that a test makes (a /dev/null-like node, a ppdev node with no driver
// behind it) live on a tmpfs of the test's own, mounted in a mount namespace of a
// child process: no node is ever made on a disk of the machine, and all of it is gone
// with the child.

// True where this process may make such a mount (it runs as root).
bool CanMountPrivately();

// Runs work in a child process in a mount namespace of its own, with a fresh tmpfs on
// the folder (which must exist), and returns what work returned; a mount that failed
// comes back as a text that says so.
std::string RunOnPrivateTmpfs(const std::filesystem::path& folder, const std::function<std::string()>& work);
