// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A round lamp that shows a line's level: lit while the line is high, dark while low.
class LevelLamp : public QWidget {
    Q_OBJECT
public:
    explicit LevelLamp(QWidget* parent = nullptr);

    bool isLit() const { return lit; }
    void setLit(bool high);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit = false;
};
