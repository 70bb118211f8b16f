// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Tells screen readers a short message at once, whatever has the focus: an element of
// the notification role that is shown anew, with the message as its name, for each
// message. It stays hidden until the first message, draws nothing and takes no space.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
};
