// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class ChainView;
class ConnectorView;
class QAction;
class SimulatedProgrammer;
class StatusPinsView;
class TMain;
class TimingView;

// "Simulated programmer": what the simulated device sees and does, brought up to
// date after every event: the connector's pins, both shift chains, the byte on the
// status pins (which the user sets here), and the timing of the last transfer. Its
// menu saves the trace of every line change and step as a VCD file.
class ProgrammerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ProgrammerWindow(SimulatedProgrammer& programmer, QWidget* parent = nullptr);
    ~ProgrammerWindow() override;

    // Shows the device's state as it is now.
    void refresh();
    // Has the trace note each step of the main window's sequence as its port work
    // begins, at that moment (a direct connection, for the life of this window).
    void followSteps(const TMain& main);

    // Shows the window beside the main window, apart from it and inside the screen's
    // available area: right of it where there is room, else below it; else with the
    // main window moved to make room; else shrunk to the room beside the main window
    // at the area's edge, its views scrolling (see CompanionPlacement); it comes up once
    // the main window is on the screen. Closing it then closes the main window, which
    // ends the simulator.
    void showBeside(QWidget& main);
    // The size that shows every view whole, without scrolling.
    QSize naturalSize() const;

    ConnectorView* connector;
    ChainView* upperChain;
    ChainView* lowerChain;
    StatusPinsView* statusPins;
    TimingView* timing;
    QAction* saveTrace;

signals:
    // The window has been closed, from its frame or by close().
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildViews();
    void buildMenu();
    void refreshLater();
    void saveTraceClick();

    SimulatedProgrammer& programmer;
    QWidget* views = nullptr; // inside the scroll area
    bool refreshPending = false;
};
