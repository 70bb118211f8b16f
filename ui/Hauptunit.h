// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "sequence/SequenceView.h"
#include "ui/BitBtn.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class Announcer;
class Panel;
class TAboutBox;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

// The main window: the step on display, the Next and Quit buttons, and the menu
// that chooses the port, opens the about box and quits. Its events drive the
// diagnostic sequence.
class TMain : public QMainWindow, public SequenceView {
    Q_OBJECT
public:
    // The port menu lists the rows in their order: the port table's four, then any
    // card ports.
    explicit TMain(PortRows rows = PortTable(), QWidget* parent = nullptr);

    BitBtn* BitBtn1;
    Panel* Panel1;
    BitBtn* BT_next;
    Panel* Panel2;
    QPlainTextEdit* Memo1;
    Panel* P_result;
    QLabel* Label1;
    QMenuBar* MainMenu1;
    QMenu* HardwarePort1;
    QAction* LPT11;
    QAction* LPT21;
    QAction* LPT31;
    QAction* LPT41;
    QAction* About1;
    QAction* ende;
    // Tells screen readers the step that Next brought up.
    Announcer* StepAnnouncer;

    // SequenceView
    void setStepNumber(const QString& caption) override;
    void setStepTitle(const QString& caption) override;
    void clearDescription() override;
    void appendDescription(const QString& line) override;
    void setResultCaption(const QString& caption) override;
    void setResultVisible(bool visible) override;
    void setResultLabelVisible(bool visible) override;
    void setNextEnabled(bool enabled) override;
    void markPortItem(int row) override;
    void processPendingEvents() override;
    void showMissingFileBox(const QString& text) override;
    void reportFault(const Fault& fault) override;
    void stepPortWorkBegins(std::int32_t step) override;

    // The about box that the About item shows; the window does not own it.
    void setAboutBox(TAboutBox& box);

    // Puts the frame at its designed place, (316, 115), where it fits the screen's
    // available area, else moved by the least that makes it fit.
    void placeOnScreen();
    // The first show places the window unless placeOnScreen has.
    void setVisible(bool visible) override;

signals:
    // The sequence begins a step's port work, as stepPortWorkBegins tells; a receiver
    // that needs the moment itself connects directly.
    void stepPortWorkBegun(int step);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void BT_nextClick();
    void LPT11Click();
    void LPT21Click();
    void LPT31Click();
    void LPT41Click();
    void SelectPort(int row);
    void About1Click();
    void BitBtn1Click();
    void endeClick();

    void buildElements();
    void buildMenu();
    void connectHandlers();
    void connectCardPortItems();

    // The rows of the port menu and their items, in menu order.
    PortRows portRows;
    std::vector<QAction*> portItems;
    QPointer<TAboutBox> AboutBox;
    bool shownOnce = false;
    bool placed = false;
    int descriptionLines = 0;
};
