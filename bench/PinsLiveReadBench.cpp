// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-pins' window watching a port with a Norton loopback plug on it, on the
// offscreen platform: on the simulated bus as --simulated runs it, and through the
// system bus to a fake ppdev node with the plug behind it, as the machine's ports are
// reached.
//
// IdleWindow: the window shown for a second with nothing changing. cpu_percent: the
// processor time the program took meanwhile, as a share of one core (it should stay
// under 3); reads_per_s: how often the window read the status register (at least 100).
//
// InputChangeShown: an input changed by the device (the plug's pin 15 following pin 2,
// which the benchmark drives behind the window's back) until the window's picture shows
// it, through the window's own reading; it should stay under 50 ms, about one reading's
// interval of 8 ms at the most.
#include "bench/BenchmarkRun.h"
#include "desktop/ConnectorPicture.h"
#include "desktop/PinButton.h"
#include "device/DeviceCatalog.h"
#include "hardware/PortIo.h"
#include "hardware/PortRegisters.h"
#include "hardware/SimulatedBus.h"
#include "pins/ConnectorPanel.h"
#include "pins/PinsWindow.h"
#include "pins/PinsContent.h"
#include "system/SystemPortBus.h"
#include "tests/support/DeviceBehindPpdev.h"
#include "tests/support/FakeSystemTree.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>

namespace {
constexpr std::uint16_t Base = 0x378;

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A bus that counts the reads of the status register on their way to another.
class CountingBus final : public PortBus {
public:
    explicit CountingBus(PortBus& bus) : bus(bus) {}
    void out(std::uint16_t address, std::uint8_t value) override { bus.out(address, value); }
    std::uint8_t in(std::uint16_t address) override
    {
        statusReads += address == Base + StatusOffset;
        return bus.in(address);
    }
    long statusReads = 0;

private:
    PortBus& bus;
};

// The window on LPT1 of a bus with the plug, shown and watching; a refusal's box is
// not shown (no one would close it), and watching() then says no.
class WatchingWindow {
public:
    explicit WatchingWindow(PortBus& port, PinsWindow::PortRelease release = {})
        : counting(port), installed(&counting), window(PortTable(), 0, std::move(release))
    {
        window.show();
        // Whether the row came to be in use, watching() tells.
        static_cast<void>(QTest::qWaitFor([this] { return window.rowInUse().has_value(); }, 5000));
    }

    bool watching() const { return window.rowInUse().has_value() && window.watch.isRunning(); }
    const PinButton& pin(int number) const { return *window.content->connector->picture->pin(number); }

    CountingBus counting;
    ScopedPortBus installed;
    ScopedErrorBoxHandler unshownBoxes{[](const QString&, const QString&, const QString&) {}};
    PinsWindow window;
};

void IdleWindow(benchmark::State& state, WatchingWindow& shown)
{
    if (!shown.watching()) {
        state.SkipWithError("the window does not watch the port");
        return;
    }
    double cpu = 0;
    double wall = 0;
    long reads = 0;
    for (auto _ : state) {
        const long readsBefore = shown.counting.statusReads;
        const double cpuBefore = ProcessSeconds();
        QElapsedTimer clock;
        clock.start();
        // An event loop of its own: QTest::qWait sleeps 10 ms at a time between events.
        QEventLoop idle;
        QTimer::singleShot(1000, &idle, &QEventLoop::quit);
        idle.exec();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        wall += seconds;
        cpu += ProcessSeconds() - cpuBefore;
        reads += shown.counting.statusReads - readsBefore;
    }
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["reads_per_s"] = static_cast<double>(reads) / wall;
}

void InputChangeShown(benchmark::State& state, WatchingWindow& shown)
{
    if (!shown.watching()) {
        state.SkipWithError("the window does not watch the port");
        return;
    }
    double slowest = 0;
    bool high = false;
    for (auto _ : state) {
        high = !high;
        // Behind the window's back: only its reading can bring the change to the picture.
        shown.counting.out(Base, high ? 0x01 : 0x00);
        QElapsedTimer clock;
        clock.start();
        while (shown.pin(15).isHigh() != high && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        if (shown.pin(15).isHigh() != high)
            state.SkipWithError("the change did not show within a second");
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

struct SimulatedPort {
    SimulatedBus bus;
    std::unique_ptr<SimulatedDevice> plug = AttachCatalogDevice("norton", bus, Base);
};

struct StandInPpdev {
    StandInPpdev()
    {
        tree.addKernelPort(0, "888\t1912\n");
        tree.addNode(0);
    }
    FakeSystemTree tree;
    DeviceBehindPpdev ports{"norton"};
    SystemPortBus bus{PortTable(), tree.sources([](std::uint16_t) { return EPERM; }), ports.openers()};
};

void BM_IdleWindowOnSimulatedBus(benchmark::State& state)
{
    SimulatedPort port;
    WatchingWindow shown(port.bus);
    IdleWindow(state, shown);
}

void BM_IdleWindowThroughSystemBus(benchmark::State& state)
{
    StandInPpdev port;
    WatchingWindow shown(port.bus, [&port] { port.bus.release(); });
    IdleWindow(state, shown);
}

void BM_InputChangeShownOnSimulatedBus(benchmark::State& state)
{
    SimulatedPort port;
    WatchingWindow shown(port.bus);
    InputChangeShown(state, shown);
}

void BM_InputChangeShownThroughSystemBus(benchmark::State& state)
{
    StandInPpdev port;
    WatchingWindow shown(port.bus, [&port] { port.bus.release(); });
    InputChangeShown(state, shown);
}
} // namespace

BENCHMARK(BM_IdleWindowOnSimulatedBus)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowThroughSystemBus)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputChangeShownOnSimulatedBus)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputChangeShownThroughSystemBus)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
