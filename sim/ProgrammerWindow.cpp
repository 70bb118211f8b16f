// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ProgrammerWindow.h"

#include "desktop/ConnectorView.h"
#include "desktop/MenuBarKeys.h"
#include "desktop/WindowFrame.h"
#include "desktop/WindowPlacement.h"
#include "device/SimulatedProgrammer.h"
#include "device/VcdWriter.h"
#include "hardware/PortTable.h"
#include "sim/ChainView.h"
#include "sim/StatusPinsView.h"
#include "sim/TimingView.h"
#include "sim/TraceFile.h"
#include "ui/FaultReport.h"
#include "ui/Hauptunit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace {
// Between the main window's frame and this window's.
constexpr int FrameGap = 16;

// Shows the window once the main window is on the screen: the main window comes up
// first, without waiting for this one's first layout and paint (the start's pass over
// pending events would do them before it). Deletes itself.
class ShowAfterMainWindow : public QObject {
public:
    ShowAfterMainWindow(QWidget& window, QWindow& main) : QObject(&window), window(window)
    {
        main.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(&window, &QWidget::show, Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
};

QString PortCaption(std::uint16_t base)
{
    const PortRow* row = FindPortRow(PortTable(), base);
    return row ? QString::fromStdString(row->caption) : QString::asprintf("the port at %X", base);
}
} // namespace

ProgrammerWindow::ProgrammerWindow(SimulatedProgrammer& programmer, QWidget* parent)
    : QMainWindow(parent), programmer(programmer)
{
    setWindowTitle(QStringLiteral("Simulated programmer"));
    // The main window's close ends the program, whether this window is up or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildMenu();
    buildViews();
    programmer.setChangeListener([this] { refreshLater(); });
    refresh();
    // Sized now, not as it is shown: its frame is placed before then. The timing view
    // keeps room for its widest rows, so this is the size the window keeps.
    ensurePolished();
    resize(naturalSize().boundedTo(screen()->availableGeometry().size()));
}

QSize ProgrammerWindow::naturalSize() const
{
    const QSize content = views->sizeHint();
    return {content.width(), menuBar()->sizeHint().height() + content.height()};
}

void ProgrammerWindow::showBeside(QWidget& main)
{
    WindowFrame mainFrame(main);
    WindowFrame frame(*this);
    const QSize frameWidths = frame.rect().size() - size();
    const CompanionSize wanted{naturalSize() + frameWidths, minimumSizeHint() + frameWidths,
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)};
    const FramePair place = CompanionPlacement(mainFrame.rect(), wanted, mainFrame.availableArea(), FrameGap);
    mainFrame.moveTo(place.main.topLeft());
    resize(place.companion.size() - frameWidths);
    frame.moveTo(place.companion.topLeft());
    // Closing this window ends velmora-sim, through the main window's own close once
    // this one has gone: the two windows are one program, and once this one were
    // closed nothing could bring it back (the main window's menu is the product's,
    // with no item for it), leaving Velmora on a simulated port that no one can see
    // or set.
    connect(this, &ProgrammerWindow::closed, &main, &QWidget::close,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    if (main.windowHandle()->isExposed())
        show();
    else
        new ShowAfterMainWindow(*this, *main.windowHandle());
}

void ProgrammerWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

ProgrammerWindow::~ProgrammerWindow()
{
    programmer.setChangeListener(nullptr);
}

void ProgrammerWindow::buildMenu()
{
    QMenu* trace = menuBar()->addMenu(QStringLiteral("Trace"));
    saveTrace = trace->addAction(QStringLiteral("Save as VCD..."));
    EnableMenuBarKeys(*menuBar());
    connect(saveTrace, &QAction::triggered, this, GuardedHandler(this, &ProgrammerWindow::saveTraceClick));
}

void ProgrammerWindow::buildViews()
{
    // The views scroll where the screen is too small for them at their natural size.
    auto* scrolled = new QScrollArea(this);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setWidgetResizable(true);
    views = new QWidget(scrolled);
    auto* grid = new QGridLayout(views);
    connector = new ConnectorView(QStringLiteral("Connector on %1").arg(PortCaption(programmer.base())), views);
    upperChain = new ChainView(QStringLiteral("Upper chain (D4 store, D5 bit, D6 clock, D7 final)"), views);
    lowerChain = new ChainView(QStringLiteral("Lower chain (D0 store, D1 bit, D2 clock, D3 final)"), views);
    statusPins = new StatusPinsView(QStringLiteral("Status pins"), views);
    timing = new TimingView(QStringLiteral("Timing of the last transfer"), views);
    grid->addWidget(connector, 0, 0, 4, 1);
    grid->addWidget(upperChain, 0, 1);
    grid->addWidget(lowerChain, 1, 1);
    grid->addWidget(statusPins, 2, 1);
    grid->addWidget(timing, 3, 1);
    scrolled->setWidget(views);
    setCentralWidget(scrolled);
    connect(statusPins, &StatusPinsView::presentedByteChanged, this,
            [this](std::uint8_t value) { programmer.setPresentedByte(value); });
}

void ProgrammerWindow::refresh()
{
    connector->showLevels(programmer.levels());
    upperChain->showChain(programmer.upperChain());
    lowerChain->showChain(programmer.lowerChain());
    statusPins->showState(programmer);
    timing->showTiming(programmer.timing());
}

void ProgrammerWindow::followSteps(const TMain& main)
{
    connect(&main, &TMain::stepPortWorkBegun, this, [this](int step) { programmer.stepBegins(step); },
            Qt::DirectConnection);
}

void ProgrammerWindow::refreshLater()
{
    // Many line changes make one event: show them once, when the event is done.
    if (refreshPending)
        return;
    refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void ProgrammerWindow::saveTraceClick()
{
    const QString path = AskTraceFileName(this);
    if (path.isEmpty())
        return;
    SaveTraceFile(path, VcdText(programmer.trace(), programmer.now()));
}
