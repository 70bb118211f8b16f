// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/OutputPattern.h"

#include <QObject>
#include <QTimer>

#include <exception>
#include <optional>

// Puts a pattern on the selected port's outputs: its first step at once, then one at
// every interval of the pattern for as long as it moves. A step that fails stops it
// and is told.
class PatternRunner : public QObject {
    Q_OBJECT
public:
    explicit PatternRunner(QObject* parent = nullptr);

    // Stops what ran before and takes the pattern's first step; throws its fault.
    void start(const OutputPattern& pattern);
    void stop();
    // Whether a moving pattern runs.
    bool isRunning() const { return timer.isActive(); }

signals:
    // A step has been put on the port.
    void stepped();
    void stepFailed(const std::exception& fault);
    void runningChanged(bool running);

private:
    void tick();

    QTimer timer;
    std::optional<OutputPattern> pattern;
};
