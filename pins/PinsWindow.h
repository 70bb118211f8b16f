// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "pins/PatternRunner.h"
#include "pins/PortLeaving.h"
#include "pins/PortPins.h"
#include "pins/PortWatch.h"

#include <QMainWindow>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class PinsContent;
class QAction;
class QMenu;

// velmora-pins' window: every line of one port by hand. Its port menu lists the rows
// (the port table's four, then the card ports); the row chosen is opened through the
// bus installed for PortIn and PortOut, and its registers are read over 100 times a second
// and shown as the connector's pin levels (a picture whose outputs a click or Space
// turns round, and a table), the register bytes (the data byte can be typed), and how
// often each input has changed. Patterns run on the outputs, and the check with a
// loopback plug reports in the window. Leaving a port (another row, closing the
// window, leaveOnSignal) puts its lines in the reset state and gives it back at once.
class PinsWindow : public QMainWindow {
    Q_OBJECT
public:
    using PortRelease = ::PortRelease;

    // firstRow: the index in rows of the row opened once the window is shown.
    PinsWindow(PortRows rows, std::size_t firstRow, PortRelease release, QWidget* parent = nullptr);
    ~PinsWindow() override;

    // Leaves the port at once for a signal that ends the program: a fault on the way
    // is written to the standard error, since no one may be there to answer a box.
    void leaveOnSignal();

    // The row whose port is in use, if one is.
    std::optional<std::size_t> rowInUse() const { return openRow; }

    QMenu* portMenu;
    std::vector<QAction*> portItems;
    QAction* quitItem;
    PinsContent* content;
    PortWatch watch;
    PatternRunner runner;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class FaultsTo { Box, StandardError };

    void buildMenu();
    void buildViews();
    void connectViews();
    void fitScreen();

    void chooseRow(std::size_t index);
    void openChosenRow();
    void leavePort(FaultsTo faults);
    void portFailed(const std::exception& fault);
    void showPortState();
    // Runs work on the port; a fault stops all that runs on it and is reported.
    void onPort(const std::function<void()>& work);

    void showRegisters(const RegisterBytes& bytes);
    void showChanges();
    void toggleOutput(int pin);
    void writeData(std::uint8_t value);
    void startPattern();
    void runCheck();

    PortRows rows;
    std::size_t chosenRow;
    PortRelease release;
    std::optional<std::size_t> openRow;
    QString refusal;
    bool shownOnce = false;
};
