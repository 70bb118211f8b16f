// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// How the fixes of a port's setup survive a reboot, as the commands a user runs once:
// modprobe, rmmod and a module's options last until the next boot only, while the
// files under /etc/modules-load.d/ and /etc/modprobe.d/ are read at every boot.

// parport_pc and ppdev loaded at every boot.
std::string LoadDriversAtBoot();

// The printer driver lp kept off at every boot.
std::string KeepLpOff();

// parport_pc told at every boot to drive a card's port at `base`, and loaded.
std::string DriveCardAtBoot(std::uint64_t base);

// A group membership, which lasts by itself.
std::string GroupMembershipLasts();

// The command that has parport_pc drive a port at `base` now, without an interrupt.
std::string DriveCardCommand(std::uint64_t base);
