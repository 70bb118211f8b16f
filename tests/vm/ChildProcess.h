// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Runs checks in a child process, which starts with this process's state but not
// its later changes (a capability dropped there stays dropped there), and reports
// whether all of them passed there.
void RunChecksInChild(const std::string& group, const std::function<void()>& checks);
