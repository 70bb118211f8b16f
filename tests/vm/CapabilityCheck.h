// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Without CAP_SYS_RAWIO, and before any grant of its ports, the port at 0x3BC (no
// kernel driver, so direct I/O) is refused with the port access fault, while the port
// at 0x378 (the kernel's, through ppdev) still works. Call in a process that has never
// been granted the ports at 0x3BC: drops the capability for good.
void CheckWithoutRawIoCapability();
