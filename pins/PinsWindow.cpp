// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PinsWindow.h"

#include "desktop/MenuBarKeys.h"
#include "desktop/ScreenCentre.h"
#include "desktop/WindowFrame.h"
#include "desktop/WindowPlacement.h"
#include "hardware/Fault.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "pins/ConnectorPanel.h"
#include "pins/InputChangesView.h"
#include "pins/LoopbackCheck.h"
#include "pins/LoopbackReport.h"
#include "pins/LoopbackView.h"
#include "pins/PatternsView.h"
#include "pins/PinAccess.h"
#include "pins/PinsContent.h"
#include "pins/RegistersView.h"
#include "ui/FaultReport.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

#include <chrono>
#include <iostream>
#include <utility>

namespace {
// What the status line says of a port that could not be used.
QString RefusalText(const PortRow& row, const std::exception& fault)
{
    // Runs the window: opens the chosen port, keeps the views up to date and leaves the port
    // again. chosenRow is the row marked in the menu, while openRow holds a row only once its port
    // has been opened. Work on the port runs inside onPort() or reports its faults by signal, and
    // both ways end in portFailed(), which gives the port up. leavePort() is the ordinary way out,
    // on a change of row, on closing and on a signal. showPortState() then brings the menu, the
    // views and the status line into agreement with these fields.
    const auto* detailed = dynamic_cast<const Fault*>(&fault);
    QString text = QStringLiteral("%1 is not in use: %2")
                       .arg(QString::fromStdString(row.caption), ReportedMessage(QString::fromUtf8(fault.what())));
    // Only a Fault has details, which go on a line of their own below the message.
    if (detailed && !detailed->details().empty())
        text += QLatin1Char('\n') + QString::fromStdString(detailed->details());
    return text;
}

// The whole of the window's content at its own size, with the scroll area's frame, and
// the scroll bars that it needs where the room allowed leaves part of it out.
QSize WantedClientSize(const QScrollArea& area, const QSize& content, const QSize& room)
{
    // frameWidth() is the width of one side, so a frame of 1 adds 2 to the width and 2 to the
    // height.
    const int frame = 2 * area.frameWidth();
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    return ScrolledSize(content + QSize(frame, frame), room, bar);
}
} // namespace

PinsWindow::PinsWindow(PortRows rows, std::size_t firstRow, PortRelease release, QWidget* parent)
    : QMainWindow(parent), rows(std::move(rows)), chosenRow(firstRow), release(std::move(release))
{
    setWindowTitle(QStringLiteral("Velmora pins"));
    // The order matters: connectViews() and showPortState() need the content and the menu items
    // made before them, and fitScreen() measures both.
    buildMenu();
    buildViews();
    connectViews();
    showPortState();
    fitScreen();
}

PinsWindow::~PinsWindow() = default;

void PinsWindow::buildMenu()
{
    // In the window, where its commands belong, also on desktops with a global menu.
    menuBar()->setNativeMenuBar(false);
    portMenu = menuBar()->addMenu(QStringLiteral("&Port"));
    auto* oneRow = new QActionGroup(this);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        QAction* item = portMenu->addAction(QString::fromStdString(rows[index].caption));
        item->setCheckable(true);
        oneRow->addAction(item);
        // portItems and rows share their index, which showPortState() relies on to tick the chosen
        // row.
        portItems.push_back(item);
        // triggered comes from the user's choice and not from setChecked(), so showPortState() can
        // move the tick without opening a port.
        connect(item, &QAction::triggered, this, [this, index] { chooseRow(index); });
    }
    quitItem = menuBar()->addAction(QStringLiteral("&Quit"));
    quitItem->setShortcut(QKeySequence::Quit);
    connect(quitItem, &QAction::triggered, this, &QWidget::close);
    EnableMenuBarKeys(*menuBar());
}

void PinsWindow::buildViews()
{
    // Made without a parent, since setWidget() gives it to the scroll area, which then owns it.
    content = new PinsContent;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setCentralWidget(scroll);
}

void PinsWindow::connectViews()
{
    connect(&watch, &PortWatch::updated, this, [this] { content->showReading(*watch.lastRead(), watch.changes()); });
    connect(&watch, &PortWatch::readFailed, this, &PinsWindow::portFailed);
    // Reads back right after each step, so the views follow the pattern without waiting for the
    // next timed reading.
    connect(&runner, &PatternRunner::stepped, this, [this] { onPort([this] { watch.read(); }); });
    connect(&runner, &PatternRunner::stepFailed, this, &PinsWindow::portFailed);
    connect(&runner, &PatternRunner::runningChanged, content->patterns, &PatternsView::showRunning);
    connect(content->connector, &ConnectorPanel::toggleRequested, this, &PinsWindow::toggleOutput);
    connect(content->registers, &RegistersView::dataEntered, this, &PinsWindow::writeData);
    connect(content->changes, &InputChangesView::resetRequested, &watch, &PortWatch::resetChanges);
    connect(content->patterns, &PatternsView::startRequested, this, &PinsWindow::startPattern);
    connect(content->patterns, &PatternsView::stopRequested, &runner, &PatternRunner::stop);
    // A new rate or output takes effect at once on a pattern that runs.
    const auto restart = [this] {
        // The kind is not connected to this: a new kind waits for Start, or for a change of rate
        // or output while a pattern runs.
        if (runner.isRunning())
            startPattern();
    };
    connect(content->patterns->rateBox, &QDoubleSpinBox::valueChanged, this, restart);
    connect(content->patterns->pinBox, &QComboBox::currentIndexChanged, this, restart);
    connect(content->loopback, &LoopbackView::checkRequested, this, &PinsWindow::runCheck);
}

void PinsWindow::fitScreen()
{
    // The window is not shown yet, so its style has to be settled before sizes are measured.
    ensurePolished();
    const auto* scroll = static_cast<QScrollArea*>(centralWidget());
    WindowFrame frame(*this);
    const QSize margins = frame.rect().size() - size();
    // The menu bar's height is taken off here and added again in resize(), as WantedClientSize()
    // deals only with the area below it. With 1040 available, margins of 37 and a menu bar of 23,
    // the room is 980 high.
    const QSize room = frame.availableArea().size() - margins - QSize(0, menuBar()->sizeHint().height());
    resize(WantedClientSize(*scroll, scroll->widget()->sizeHint(), room) + QSize(0, menuBar()->sizeHint().height()));
    CentreOnScreen(*this);
}

void PinsWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, such as when a minimised window is restored;
    // neither they nor a later show may open the port again.
    if (shownOnce || event->spontaneous())
        return;
    shownOnce = true;
    // Once the window is up, so that a refusal's box stands over it.
    QMetaObject::invokeMethod(this, &PinsWindow::openChosenRow, Qt::QueuedConnection);
}

void PinsWindow::closeEvent(QCloseEvent* event)
{
    // A fault on leaving is told but does not keep the window open, as the event is accepted
    // either way.
    leavePort(FaultsTo::Box);
    event->accept();
}

void PinsWindow::leaveOnSignal()
{
    // Faults go to standard error here, so that ending by a signal does not depend on someone
    // answering a box.
    leavePort(FaultsTo::StandardError);
}

void PinsWindow::chooseRow(std::size_t index)
{
    // The row in use keeps its port, its pattern and its counts. A row that failed to open is not
    // in openRow, so choosing it again makes a new attempt.
    if (openRow == index) {
        showPortState();
        return;
    }
    // The old port is left while PortSet still names it; openChosenRow() then selects the new one.
    leavePort(FaultsTo::Box);
    chosenRow = index;
    openChosenRow();
}

void PinsWindow::openChosenRow()
{
    SetPortSet(rows[chosenRow].base);
    // Cleared before the attempt, because portFailed() may set a new refusal during it.
    refusal.clear();
    onPort([this] {
        watch.start();
        // Set only after start() has returned, so a start that throws does not mark the row as
        // open.
        openRow = chosenRow;
    });
    showPortState();
}

void PinsWindow::leavePort(FaultsTo faults)
{
    // Pattern and timed readings end first, so that neither touches the port while it is being
    // left.
    runner.stop();
    watch.stop();
    // openRow is emptied before the port is left, so a second call, such as a close after a
    // signal, finds nothing to leave.
    if (const std::optional<std::size_t> left = std::exchange(openRow, std::nullopt)) {
        try {
            LeavePort(release);
        } catch (const std::exception& fault) {
            if (faults == FaultsTo::Box)
                ReportFault(fault);
            else
                std::cerr << "velmora-pins: " << rows[*left].caption << " is not left in the reset state: "
                          << fault.what() << '\n';
        }
    }
    showPortState();
}

void PinsWindow::portFailed(const std::exception& fault)
{
    runner.stop();
    watch.stop();
    // The port is given back here without LeavePort(), unlike in leavePort(). release may be empty
    // and is tested first.
    openRow.reset();
    if (release)
        release();
    // Takes chosenRow, because openRow is empty by now and was never set if the opening itself
    // failed.
    refusal = RefusalText(rows[chosenRow], fault);
    showPortState();
    // Told last, when the fields and the views already show that no port is in use.
    ReportFault(fault);
}

void PinsWindow::showPortState()
{
    // The chosen row keeps its tick even when it is not open, so the menu matches the refusal in
    // the status line.
    for (std::size_t index = 0; index < portItems.size(); ++index)
        portItems[index]->setChecked(index == chosenRow);
    const bool open = openRow.has_value();
    for (QWidget* view : content->portViews())
        view->setEnabled(open);
    // Dividing one duration by another gives a plain number: an interval of 50 ms, for example,
    // would give 20.
    if (open)
        content->portStatus->setText(QStringLiteral("%1: the inputs are read %2 times a second.")
                                .arg(QString::fromStdString(rows[*openRow].caption),
                                     QString::number(std::chrono::seconds(1) / PortWatch::Interval)));
    else
        content->portStatus->setText(refusal.isEmpty() ? QStringLiteral("No port in use.") : refusal);
}

void PinsWindow::onPort(const std::function<void()>& work)
{
    // Exceptions must not escape from a slot into Qt's event loop, so they are caught here and end
    // the use of the port.
    try {
        work();
    } catch (const std::exception& fault) {
        portFailed(fault);
    }
}

void PinsWindow::toggleOutput(int pin)
{
    onPort([this, pin] {
        // The present level comes from the port, not from the picture, which may be older than the
        // last change.
        SetPinLevel(pin, !ReadPinLevel(pin));
        watch.read();
    });
}

void PinsWindow::writeData(std::uint8_t value)
{
    onPort([this, value] {
        // A running pattern is not stopped by this, and its next step may replace the value.
        PortOut(PortSet.DataPort, value);
        watch.read();
    });
}

void PinsWindow::startPattern()
{
    // The first step is taken inside start(), so its fault arrives here as an exception; faults of
    // later steps come through stepFailed.
    onPort([this] { runner.start(content->patterns->chosen()); });
}

void PinsWindow::runCheck()
{
    // Pattern and timed readings must rest while the check works on the pins. If the check throws,
    // the earlier report stays and portFailed() gives the port up.
    runner.stop();
    watch.stop();
    onPort([this] {
        const LoopbackResult result = RunLoopbackCheck();
        content->loopback->showReport(QString::fromStdString(LoopbackReportText(result)));
        // The check's own changes of the inputs are not counted: the counts start again.
        watch.start();
    });
}
