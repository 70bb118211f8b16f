// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ParportDirectory.h"

#include <filesystem>
#include <ostream>

// Lists every parallel port of the system that no row of the port menu reaches: the
// kernel's ports whose base cannot be read, and the USB printer devices
// <devRoot>/usb/lp*. Where the kernel lists no parallel port at all, says so and where
// to look for one.
void DescribeOtherPorts(const ParportDirectory& directory, const std::filesystem::path& devRoot,
                        std::ostream& out);
