// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PatternRunner.h"

#include <chrono>

// Takes a pattern's first step directly and the later ones from a timer, which also serves as the
// record of whether a pattern runs.
PatternRunner::PatternRunner(QObject* parent) : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &PatternRunner::tick);
}

void PatternRunner::start(const OutputPattern& next)
{
    // Stopped first, so that a first step that throws leaves no timer running.
    stop();
    pattern = next;
    pattern->step();
    emit stepped();
    if (!pattern->moves())
        return;
    // Cut to whole milliseconds: 3 Hz gives 166.
    timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(pattern->interval()));
    emit runningChanged(true);
}

void PatternRunner::stop()
{
    if (!timer.isActive())
        return;
    timer.stop();
    emit runningChanged(false);
}

void PatternRunner::tick()
{
    try {
        pattern->step();
        emit stepped();
    } catch (const std::exception& fault) {
        stop();
        emit stepFailed(fault);
    }
}
