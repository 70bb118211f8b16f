// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>

// A command-line program's text on its output, and what it says where the output does
// not take it.

// Makes a write to a pipe whose reader has gone (velmora-ports | head -1) fail with
// EPIPE, which WriteText reports, instead of ending the program by SIGPIPE without a
// word. Call it in main(), before the first write.
void ReportClosedPipes();

// Puts the text on out and answers status; where out does not take it (a full disk, a
// closed pipe), says so and why on err ("PROGRAM: cannot write WHAT: REASON") and
// answers 1. The text goes in one flushed write right after errno is cleared, so that
// errno still holds the reason of a write that failed.
int WriteText(std::ostream& out, std::ostream& err, std::string_view program, std::string_view what,
              std::string_view text, int status);
