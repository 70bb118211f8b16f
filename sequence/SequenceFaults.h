// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/Fault.h"

#include <string>

// A line index at or past the end of the step texts.
class ListIndexFault : public Fault {
public:
    explicit ListIndexFault(int index)
        : Fault("Der Index der Liste \xC3\xBC" "berschreitet das Maximum (" + std::to_string(index) + ")")
    {
    }
};

// A file that exists but cannot be opened for reading.
class FileOpenFault : public Fault {
public:
    explicit FileOpenFault(const std::string& name)
        : Fault("Datei " + name + " kann nicht ge\xC3\xB6" "ffnet werden")
    {
    }
};
