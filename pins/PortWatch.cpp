// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PortWatch.h"

#include "pins/PinAccess.h"

// Polls the registers from a timer and emits updated when a reading is new or the counts are
// reset. A failed read reaches the caller of start or read as an exception, but becomes readFailed
// on a tick.
PortWatch::PortWatch(QObject* parent) : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(Interval);
    connect(&timer, &QTimer::timeout, this, &PortWatch::tick);
}

void PortWatch::start()
{
    stop();
    // An empty last equals no reading, so the first read is always reported.
    last.reset();
    counts = {};
    read();
    timer.start();
}

void PortWatch::stop()
{
    timer.stop();
}

void PortWatch::read()
{
    const RegisterBytes bytes = ReadRegisters();
    if (last == bytes)
        return;
    last = bytes;
    counts.observe(LevelsOfRegisters(bytes));
    emit updated();
}

void PortWatch::resetChanges()
{
    counts.reset();
    emit updated();
}

void PortWatch::tick()
{
    try {
        read();
    } catch (const std::exception& fault) {
        stop();
        emit readFailed(fault);
    }
}
