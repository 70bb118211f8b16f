// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/LoopbackCheck.h"

#include <string>
#include <vector>

// The loopback check's findings in words: the plug recognised (or "no loopback plug
// recognised" and what each input did), a line per wire naming both pins and the
// verdict ("pin 3 D1 -> pin 13 SELECT: ok"), the data register's read-back, and a
// result line.
std::vector<std::string> LoopbackReportLines(const LoopbackResult& result);

// The lines, each ended by a line feed.
std::string LoopbackReportText(const LoopbackResult& result);

// "pin 3 D1 -> pin 13 SELECT: ok", "...: always high (open wire, or stuck high)",
// "...: always low (shorted to ground)", "...: follows pin 4 instead".
std::string WireLine(const WireFinding& finding);
