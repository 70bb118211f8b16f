// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PinsContent.h"

#include "desktop/ConnectorView.h"
#include "desktop/ViewWidgets.h"
#include "pins/ConnectorPanel.h"
#include "pins/InputChangesView.h"
#include "pins/LoopbackView.h"
#include "pins/PatternsView.h"
#include "pins/RegistersView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Makes the views of the window, lays them out on a grid of three columns and hands each reading
// to those that show it. It does not read the port: the owner passes the bytes to showReading()
// and connects to the views through the public pointers. The views are its children or
// grandchildren and are deleted with it.
PinsContent::PinsContent(QWidget* parent) : QWidget(parent)
{
    portStatus = PlainLabel(QString(), this);
    portStatus->setWordWrap(true);
    connector = new ConnectorPanel(this);
    registers = new RegistersView(this);
    patterns = new PatternsView(this);
    // A holder of its own keeps the table and its note on the ground pins together in one grid
    // cell.
    auto* table = new QWidget(this);
    pinTable = new ConnectorView(QStringLiteral("Pins"), table);
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins({});
    tableColumn->addWidget(pinTable);
    tableColumn->addWidget(PlainLabel(QStringLiteral("Pins 18 to 25: ground"), table));
    changes = new InputChangesView(this);
    loopback = new LoopbackView(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(portStatus, 0, 0, 1, 3);
    // Spans rows 1 and 2, so it stands beside both the registers and the patterns.
    grid->addWidget(connector, 1, 0, 2, 2);
    grid->addWidget(registers, 1, 2);
    grid->addWidget(patterns, 2, 2);
    grid->addWidget(table, 3, 0);
    grid->addWidget(changes, 3, 1, Qt::AlignTop);
    grid->addWidget(loopback, 3, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
}

void PinsContent::showReading(const RegisterBytes& bytes, const InputChangeCounts& counts)
{
    // Worked out once, so the picture and the table show the same levels.
    const PortLevels levels = LevelsOfRegisters(bytes);
    connector->showState(levels, counts);
    pinTable->showLevels(levels);
    registers->showRegisters(bytes);
    changes->showCounts(counts);
}

std::vector<QWidget*> PinsContent::portViews() const
{
    // The status line is left out, as it must stay readable when no port is in use.
    return {connector, registers, patterns, pinTable, changes, loopback};
}
