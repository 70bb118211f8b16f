// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QPlainTextEdit;
class QPushButton;

// The check with a loopback plug: the button that runs it, its report, which stays
// until the next check, and the button that copies the report to the clipboard.
class LoopbackView : public QGroupBox {
    Q_OBJECT
public:
    explicit LoopbackView(QWidget* parent = nullptr);

    void showReport(const QString& text);

    QPushButton* checkButton;
    QPlainTextEdit* report;
    QPushButton* copyButton;

signals:
    void checkRequested();

private:
    void copyReport();
};
