// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/CapabilityCheck.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "system/SystemPortBus.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/RawIoCapability.h"

// Confirms that the process has the capability, drops it, and then drives two ports through one
// bus: the one that needs direct I/O must be refused, the one behind ppdev must still carry a
// byte. The drop comes before the bus is made, so no port is opened with the privilege.
void CheckWithoutRawIoCapability()
{
    Expect(HasRawIoCapability(), "root starts with CAP_SYS_RAWIO");
    DropRawIoCapability();
    Expect(!HasRawIoCapability(), "CAP_SYS_RAWIO dropped");
    InstalledBus<SystemPortBus> bus;
    SetPortSet(TableRow(3).base);
    ExpectPortAccessFault("LPT3 @3BC by direct I/O without CAP_SYS_RAWIO", ResetLines);
    ExpectPortAccessFault("LPT3 @3BC refused again on the next access", [] { PortIn(PortSet.StatusPort); });
    SetPortSet(TableRow(1).base);
    ResetLines();
    PortOut(PortSet.DataPort, 0xA5);
    ExpectByte("LPT1 @378 through ppdev without CAP_SYS_RAWIO, a data byte written reads back",
               PortIn(PortSet.DataPort), 0xA5);
}
