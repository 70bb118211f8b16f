// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (input for reading,
// output and error for writing), so that the next file or socket the program opens
// cannot take a standard descriptor's number and receive what is printed to it, a
// warning written into the X server's stream for one. The descriptors that are open
// stay as they are. Where /dev/null cannot be opened the program ends at once with
// status 1: it could not report anything, and going on would be the very danger.
// Call it first in main(), while the program has one thread.
void OpenClosedStandardDescriptors();
