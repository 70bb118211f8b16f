// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Runs work in a child process (forked, so it may change what the process is: its
// user, its mounts) and returns the text it returned; an exception in work, or a child
// that did not end normally, comes back as a text that says so.
std::string RunInChild(const std::function<std::string()>& work);
