// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Tests of refusals that root would pass through (file modes, ioperm) run their work
// in a child process that has become the user nobody, without any capability.

// True where this process may become another user (it runs as root).
bool CanDropPrivileges();

// Runs work in a child process as nobody and returns what it returned; a failure to
// become nobody or an exception in work comes back as a text that says so.
std::string RunAsNobody(const std::function<std::string()>& work);

// Makes nobody the owner of the file, with nobody's group.
void HandToNobody(const std::filesystem::path& file);

// Hands the file to the named group, read and write for owner and group only.
void HandToGroup(const std::filesystem::path& file, const char* group);
