// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGINT, SIGTERM and SIGHUP held off for the life of the object, so that a port in use
// is reset and given back before the program ends. A signal that comes meanwhile is
// noted; it breaks off a system call that would wait (a claim of a port that another
// program holds), and once the object ends it is raised again with the action it had
// before, which ends the program as it would have at once. One at a time.
class DeferredStopSignals {
public:
    DeferredStopSignals();
    ~DeferredStopSignals();
    DeferredStopSignals(const DeferredStopSignals&) = delete;
    DeferredStopSignals& operator=(const DeferredStopSignals&) = delete;

    // Whether a stop signal has come while held: a loop that runs until it is told to
    // stop asks this between its steps.
    bool signalled() const;
};
