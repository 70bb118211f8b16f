// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/LastingSetup.h"

#include "hardware/PortTable.h"

namespace {
// Builds the advice texts and shell commands as strings and runs none of them. CardOptions words
// the module options for both the command that works now and the line kept for every boot, so the
// two cannot drift apart.
std::string CardOptions(std::uint64_t base)
{
    return "io=0x" + HexAddress(base) + " irq=none";
}

// systemd-modules-load loads the modules that the files of /etc/modules-load.d/ name.
std::string LoadAtBootCommand()
{
    // The doubled backslashes leave \n for the shell's printf, which writes the two names on lines
    // of their own.
    return "printf 'parport_pc\\nppdev\\n' | sudo tee /etc/modules-load.d/parport.conf";
}
} // namespace

std::string LoadDriversAtBoot()
{
    return "to load the drivers at every boot: " + LoadAtBootCommand();
}

std::string KeepLpOff()
{
    return "to keep lp off at every boot: echo 'blacklist lp' | sudo tee /etc/modprobe.d/no-lp.conf, and remove the "
           "line lp from /etc/modules where it has one";
}

std::string DriveCardAtBoot(std::uint64_t base)
{
    return "to have parport_pc drive it at every boot: echo 'options parport_pc " + CardOptions(base) +
           "' | sudo tee /etc/modprobe.d/parport-card.conf, and " + LoadAtBootCommand();
}

std::string GroupMembershipLasts()
{
    return "the membership lasts; nothing more to do after a reboot";
}

std::string DriveCardCommand(std::uint64_t base)
{
    return "sudo modprobe parport_pc " + CardOptions(base);
}
