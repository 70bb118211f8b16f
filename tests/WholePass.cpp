// One whole pass of the program without a user, for tests that watch the process from
// outside: the application start as the program's own, on a simulated port, then
// Next through all 14 steps and the window closed. Exits 0 when step 14 came up and
// no box was shown.
//
// Usage: WholePass [--also-write FILE]   (--also-write: the pass also writes FILE,
// so that a test can see that its watch catches a write)
#include "ApplicationStart.h"
#include "Hauptunit.h"
#include "MessageBoxes.h"
#include "Panel.h"
#include "InstalledBus.h"
#include "SimulatedBus.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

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

// Clicks Next from step 1 to the last step and closes the window; false when a step
// did not come up.
bool ClickThroughAllSteps(TMain& window)
{
    for (int step = 2; step <= LastStep; ++step) {
        window.BT_next->click();
        if (window.Panel1->caption() != QString::number(step))
            return false;
    }
    window.close();
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype writeOption = arguments.indexOf(QStringLiteral("--also-write"));
    const QString alsoWrite = writeOption > 0 ? arguments.value(writeOption + 1) : QString();

    const InstalledBus<SimulatedBus> port;
    int boxesShown = 0;
    SetErrorBoxHandler([&boxesShown](const QString& caption, const QString& text) {
        ++boxesShown;
        std::fprintf(stderr, "box %s: %s\n", qPrintable(caption), qPrintable(text));
    });
    bool passed = false;
    TMain* window = nullptr;
    AfterStart([&passed, &alsoWrite, &window] {
        if (!alsoWrite.isEmpty() && !WriteFile(alsoWrite))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(alsoWrite));
        passed = ClickThroughAllSteps(*window);
        if (!passed)
            std::fprintf(stderr, "step %s came up instead\n", qPrintable(window->Panel1->caption()));
    });
    const int code = RunApplication(application, [&window](TMain& main) { window = &main; });
    return code == 0 && passed && boxesShown == 0 ? 0 : 1;
}
