// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

// Lets the library take its own flags out of the arguments, then runs the benchmarks, or returns 1
// if an unknown argument is left.
int RunBenchmarks(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
