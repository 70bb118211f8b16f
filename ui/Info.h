// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class BitBtn;
class Panel;
class QLabel;

// The about box: names the program, its version and date, and warns the user to
// take the chip out of the programmer. Created hidden at start and shown modally
// from the main window's About item; Enter closes it, Escape does nothing.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    Panel* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    BitBtn* OKButton;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
    // Sees every key pressed in the dialog before its elements do; returns true for
    // a key it has swallowed.
    bool FormKeyDown(const QKeyEvent& key);

    void buildElements();
    void previewKeys();
};
