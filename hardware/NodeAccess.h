// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/Problem.h"

#include <filesystem>
#include <optional>

// Whether this user may read and write the device node, checked without opening it;
// where not, the problem with the node's group and how to join it.
std::optional<Problem> NodeAccessProblem(const std::filesystem::path& node);
