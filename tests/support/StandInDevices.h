// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/StandInPort.h"

#include <string>
#include <vector>

// The devices that the stand-in's configuration names, by the words that name them:
//   programmer [XX]  the simulated programmer, presenting the byte XX (two hex digits;
//                    A5 when left out)
//   NAME             any other device of the device catalog: none, norton, checkit,
//                    norton-open-3, checkit-low-13, ... (device/DeviceCatalog.h)
// Throws std::invalid_argument, saying what is wrong, for any other words.
StandInPort::DeviceMaker DeviceNamed(const std::vector<std::string>& words);
