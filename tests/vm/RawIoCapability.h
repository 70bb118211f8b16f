// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Takes CAP_SYS_RAWIO out of this process's effective, permitted and inheritable
// sets for good, as a user without the capability runs. Port grants made before
// stay. Throws std::system_error where the kernel refuses.
void DropRawIoCapability();

// Whether CAP_SYS_RAWIO is in this process's effective set.
bool HasRawIoCapability();
