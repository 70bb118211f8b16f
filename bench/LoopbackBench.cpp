// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole check with a loopback plug (24 probes of the outputs, 256 values through
// the data register, the reset) with a Norton plug on the port: on the simulated bus,
// and through the system bus as velmora-pins --loopback reaches a port, on a fake
// parport tree whose ppdev node has the plug behind it (each run finds the route,
// claims the port and gives it back). accesses: the port accesses of one check. The
// 24 settling waits of the probes (25 us each) take about 0.6 ms of every check.
#include "device/DeviceCatalog.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/SimulatedBus.h"
#include "pins/LoopbackCheck.h"
#include "system/SystemPortBus.h"
#include "tests/support/DeviceBehindPpdev.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/RecordingBus.h"

#include <benchmark/benchmark.h>

#include <cerrno>

namespace {
void CheckWasOk(benchmark::State& state, const LoopbackResult& result)
{
    if (LoopbackExitStatus(result) != 0)
        state.SkipWithError("the check did not find the plug's wires ok");
}

void BM_LoopbackCheckOnSimulatedBus(benchmark::State& state)
{
    SimulatedBus bus;
    const auto plug = AttachCatalogDevice("norton", bus, 0x378);
    InstalledBus<RecordingBus> port(bus);
    SetPortSet(0x378);
    std::size_t accesses = 0;
    for (auto _ : state) {
        port.bus.clear();
        CheckWasOk(state, RunLoopbackCheck());
        accesses = port.bus.accesses().size();
    }
    state.counters["accesses"] = static_cast<double>(accesses);
}

void BM_LoopbackCheckThroughSystemBus(benchmark::State& state)
{
    const FakeSystemTree tree;
    tree.addKernelPort(0, "888\t1912\n");
    tree.addNode(0);
    const SystemSources sources = tree.sources([](std::uint16_t) { return EPERM; });
    DeviceBehindPpdev ports("norton");
    SetPortSet(0x378);
    int accesses = 0;
    for (auto _ : state) {
        const int before = ports.record().accesses;
        {
            SystemPortBus bus(PortTable(), sources, ports.openers());
            const ScopedPortBus installed(&bus);
            CheckWasOk(state, RunLoopbackCheck());
        }
        accesses = ports.record().accesses - before;
    }
    state.counters["accesses"] = accesses;
    state.counters["claims"] = benchmark::Counter(ports.record().opened, benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(BM_LoopbackCheckOnSimulatedBus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopbackCheckThroughSystemBus)->Unit(benchmark::kMillisecond);
