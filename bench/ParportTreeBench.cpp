// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's parport tree with many ports (a stand-in tree of N card ports, each
// free, with its node): listing it with the port menu, and velmora-ports' whole report
// over it. Both should take time linear in N (BigO about O(N)); 2,000 ports took 50 s
// when every row read the whole list again.
#include "ports/PortReport.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "tests/support/FakeSystemTree.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <sstream>
#include <string>

namespace {
// A stand-in tree of that many free card ports, each with its node.
class ManyPorts {
public:
    explicit ManyPorts(int count)
    {
        for (int number = 0; number < count; ++number) {
            tree.addKernelPort(number, std::to_string(0x4000 + 4 * number) + "\t0\n");
            tree.addNode(number);
        }
    }
    SystemSources sources() const
    {
        return tree.sources([](std::uint16_t) { return EPERM; });
    }

private:
    FakeSystemTree tree;
};

void BM_ListPortsAndMenu(benchmark::State& state)
{
    const ManyPorts tree(static_cast<int>(state.range(0)));
    const SystemSources sources = tree.sources();
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuPortRows(directory.ports()));
    state.SetComplexityN(state.range(0));
}

void BM_ReportPorts(benchmark::State& state)
{
    const ManyPorts tree(static_cast<int>(state.range(0)));
    const SystemSources sources = tree.sources();
    for (auto _ : state) {
        std::ostringstream report;
        benchmark::DoNotOptimize(ReportPorts(sources, report));
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_ListPortsAndMenu)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPorts)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);
