// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another process holds the port of row 2 through its own bus: the access of this
// process there is refused at once, not waited for, and goes through once the
// holder has let go.
void CheckBusyPort();
