// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

// A spin box for one byte, shown and typed as two hexadecimal digits after "0x".
class HexByteBox : public QSpinBox {
    Q_OBJECT
public:
    explicit HexByteBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
};
