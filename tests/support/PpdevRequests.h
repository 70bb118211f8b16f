// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class StandInPort;

// One open file of a stand-in port as the kernel's ppdev keeps it: whether it holds the
// port's claim, whether it has claimed it before (ppdev registers a file with the port
// at its first claim), whether it asked for the port alone, and the control lines and
// data direction that the driver saved at its last release and puts back at its next
// claim (a file's first claim finds the control lines at 0x0C, data forward).
struct PpdevFile {
    StandInPort& port;
    bool claimed = false;
    bool registered = false;
    bool exclusive = false;
    std::uint8_t savedControl = 0x0C;
    bool savedReverse = false;
};

// Serves one ioctl request on the file as the kernel's ppdev over parport_pc answers
// it, in compatibility mode: 0, or minus the error number. The register requests need
// the claim (EINVAL without); a claim while another file holds the port is refused
// with EBUSY where ppdev would wait; a control write with bit 5 set turns the data
// lines round, and one without it does not turn them back (only PPDATADIR does);
// requests it does not serve are refused with ENOTTY. Every refusal is noted in the
// port's log.
int ServePpdevRequest(PpdevFile& file, unsigned long request, void* argument);
// The file is closed: its claim, where it holds one, is released.
void ClosePpdevFile(PpdevFile& file);
