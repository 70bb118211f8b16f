// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/InputChangeCounts.h"
#include "pins/PortPins.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>

// Watches the selected port (PortSet): while it runs it reads the three registers
// every Interval, 125 times a second (so that a busy moment, which holds a timeout up,
// still leaves 100 a second), counts each input's changes, and tells whenever
// a read differs from the one before (or the counts are reset), so that a change
// shows at the read after it. A read that fails stops the watch and is told.
class PortWatch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Interval{8};

    explicit PortWatch(QObject* parent = nullptr);

    // Starts afresh on the selected port: nothing read, nothing counted; reads at once
    // and then every Interval. Throws the fault of the first read.
    void start();
    void stop();
    bool isRunning() const { return timer.isActive(); }

    // Reads the registers now (after a write, to show what it did at once); throws the
    // fault of the read.
    void read();

    const std::optional<RegisterBytes>& lastRead() const { return last; }
    const InputChangeCounts& changes() const { return counts; }
    void resetChanges();

signals:
    // lastRead() or changes() is not what it was.
    void updated();
    void readFailed(const std::exception& fault);

private:
    void tick();

    QTimer timer;
    std::optional<RegisterBytes> last;
    InputChangeCounts counts;
};
