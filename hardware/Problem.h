// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Why a port cannot be used, and what the user can do about it. The same words serve
// the error report's reason and velmora-ports' verdict, so the two never disagree.
struct Problem {
    std::string what;   // the cause, in a few words ("lp holds the port")
    std::string detail; // what velmora-ports adds to it; may be empty
    std::string fix;    // what to do, as a sentence without its full stop; may be empty
};
