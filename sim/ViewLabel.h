// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label of the simulator's views. It shows its text as it stands, never as rich
// text, and screen readers read that text and nothing else: an empty cell has no
// name, where Qt would name it after the group box around it.
class ViewLabel : public QLabel {
    Q_OBJECT
public:
    ViewLabel(const QString& text, QWidget* parent);
};
