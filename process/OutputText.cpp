// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/OutputText.h"

#include <cerrno>
#include <csignal>
#include <system_error>

// Lets a failed write, to a closed pipe included, come back as a message and status 1.
void ReportClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

int WriteText(std::ostream& out, std::ostream& err, std::string_view program, std::string_view what,
              std::string_view text, int status)
{
    errno = 0;
    out << text << std::flush;
    if (out)
        return status;
    // Saved before err is written to, which could change errno. It can be 0 if out had already
    // failed earlier.
    const int error = errno;
    err << program << ": cannot write " << what << ": "
        << (error != 0 ? std::generic_category().message(error) : "the output failed") << '\n';
    return 1;
}
