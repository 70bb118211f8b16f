// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/TimingWatch.h"

#include <QGroupBox>

#include <array>

class QLabel;

// The waits of the last transfer as the device measured them: for each kind of wait
// that the transfer had, how many there were, the shortest, what it needs, and its
// shortfalls, marked; and the shortfalls counted since the start.
class TimingView : public QGroupBox {
    Q_OBJECT
public:
    explicit TimingView(const QString& title, QWidget* parent = nullptr);

    void showTiming(const TimingWatch& watch);

    // One row a rule of WaitRules, at the rule's index; hidden while the last
    // transfer had no wait of that kind.
    struct Row {
        QLabel* name;
        QLabel* count;
        QLabel* shortest;
        QLabel* needed;
        QLabel* shortfalls;
        std::array<QLabel*, 5> labels() const { return {name, count, shortest, needed, shortfalls}; }
    };
    std::array<Row, WaitRules.size()> rows{};
    QLabel* transferText;
    QLabel* totalText;

private:
    void reserveWidestRows();
    void showRow(Row& row, const WaitRule& rule, const TransferTiming& transfer);
    // Shows the row with the count of its waits, the shortest and how many fell short;
    // hides it for none.
    static void showCounts(Row& row, int count, std::chrono::nanoseconds shortest, int shortfalls);
};
