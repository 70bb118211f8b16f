// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// One whole pass of the program without a user, for tests that watch the process from
// outside: the application start as the program's own, then Next through all 14 steps
// and the window closed. Error boxes are counted instead of shown.
//
// On the simulated port (the default) it exits 0 when every step came up and no box
// was shown. With --system-bus it runs on the machine's own ports as the program
// does; where they are refused (no port, no permission) a step's port work ends in
// the refusal's box and its text does not come up, so it exits 0 when Next moved the
// sequence on to step 14 and every box shown was that refusal.
//
// Usage: WholePass [--system-bus] [--also-write FILE]   (--also-write: the pass also
// writes FILE, so that a test can see that its watch catches a write)
#include "hardware/Fault.h"
#include "hardware/InstalledBus.h"
#include "hardware/SimulatedBus.h"
#include "sequence/Sequence.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "ui/ApplicationStart.h"
#include "ui/FaultReport.h"
#include "ui/Hauptunit.h"
#include "ui/MessageBoxes.h"
#include "ui/Panel.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {
constexpr int LastStep = 14;

// Runs the work once the application's event loop runs, that is after the start of
// the sequence, which lets pending events through before the loop is entered.
void AfterStart(std::function<void()> work)
{
    QTimer::singleShot(0, qApp, [work = std::move(work)]() mutable {
        if (QThread::currentThread()->loopLevel() == 0)
            AfterStart(std::move(work));
        else
            work();
    });
}

bool WriteFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write("written by the pass\n") > 0;
}

// Clicks Next from step 1 to the last step and closes the window; false when the
// sequence did not move on, or a step's text did not come up where it should.
bool ClickThroughAllSteps(TMain& window, bool textsShown)
{
    for (int step = 2; step <= LastStep; ++step) {
        window.BT_next->click();
        if (Step != step || (textsShown && window.Panel1->caption() != QString::number(step))) {
            std::fprintf(stderr, "step %d, panel %s after the click to step %d\n", Step,
                         qPrintable(window.Panel1->caption()), step);
            return false;
        }
    }
    window.close();
    return true;
}

// The port the pass runs on, installed for PortOut and PortIn, and the rows of the
// port menu: on the system's ports those that the program's start finds.
class PassPort {
public:
    explicit PassPort(bool systemBus)
    {
        if (systemBus) {
            rows = MenuPortRows(ParportDirectory().ports());
            system.emplace(rows);
        } else {
            simulated.emplace();
        }
    }
    bool isSystem() const { return system.has_value(); }
    const PortRows& menuRows() const { return rows; }

private:
    PortRows rows = PortTable();
    std::optional<InstalledBus<SimulatedBus>> simulated;
    std::optional<InstalledBus<SystemPortBus>> system;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype writeOption = arguments.indexOf(QStringLiteral("--also-write"));
    const QString alsoWrite = writeOption > 0 ? arguments.value(writeOption + 1) : QString();
    const PassPort port(arguments.contains(QStringLiteral("--system-bus")));

    const QString refusal = ReportedMessage(QString::fromUtf8(PortAccessFault().what()));
    int unexpectedBoxes = 0;
    const ScopedErrorBoxHandler counting([&](const QString& caption, const QString& text, const QString&) {
        if (!port.isSystem() || text != refusal)
            ++unexpectedBoxes;
        std::fprintf(stderr, "box %s: %s\n", qPrintable(caption), qPrintable(text));
    });
    bool passed = false;
    TMain* window = nullptr;
    AfterStart([&] {
        if (!alsoWrite.isEmpty() && !WriteFile(alsoWrite))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(alsoWrite));
        passed = ClickThroughAllSteps(*window, !port.isSystem());
    });
    const int code = RunApplication(application, port.menuRows(), [&window](TMain& main) { window = &main; });
    return code == 0 && passed && unexpectedBoxes == 0 ? 0 : 1;
}
