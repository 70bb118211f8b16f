// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While the object lives, SIGINT, SIGTERM or SIGHUP first removes the file of that
// name in the folder (an open descriptor of it) and then takes its course as before:
// a signal that would end the program still ends it, one that is ignored stays
// ignored. For a file made for a moment, which must not outlive the program. One at a
// time; the name is copied, so it must be short (a temporary name of a few letters).
class RemovedOnSignal {
public:
    RemovedOnSignal(int folder, const char* name);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
};
