// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading step text files of 40-byte lines (1, 10 and 100 MiB) and of empty lines
// (100 MiB): the time of a load, which should grow linearly with the size (see the
// BigO line) and should be 1 GB/s or more from the page cache, and the peak memory of a
// load, which should stay at or below one and a half times the file size: the list
// holds the file's bytes and an index of a few bytes every few hundred lines.
//
// The peak is measured in a fresh copy of this program (started with --peak-of-load
// FILE).
#include "bench/BenchmarkRun.h"
#include "bench/PeakMemory.h"
#include "sequence/StepFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {
constexpr long long MiB = 1024 * 1024;
constexpr double MaxPeakPerFileSize = 1.5;
const char* const PeakOption = "--peak-of-load";

QTemporaryDir& FileFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Line n of a step file: 38 characters and CR LF.
QByteArray FortyByteLine(long long n)
{
    return QByteArray("Measure pin 2 against pin 25: ") + QByteArray::number(n % 100000000).rightJustified(8, '0') + "\r\n";
}

// An empty line ended by LF alone: the most lines a file of the size can hold.
QByteArray EmptyLine(long long)
{
    return QByteArrayLiteral("\n");
}

using LineMaker = QByteArray (*)(long long);

// A step file of the size, made of the lines; made once.
QString FileOfSize(long long bytes, LineMaker lineAt)
{
    static std::map<std::pair<long long, LineMaker>, QString> made;
    if (const auto found = made.find({bytes, lineAt}); found != made.end())
        return found->second;
    QByteArray text;
    text.reserve(bytes);
    for (long long line = 0; text.size() < bytes; ++line)
        text += lineAt(line);
    text.truncate(bytes);
    const QString name = FileFolder().filePath(QStringLiteral("text-%1-%2.txt").arg(made.size()).arg(bytes));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the step file");
    return made[{bytes, lineAt}] = name;
}

// The peak memory of one load of the file, from a fresh copy of this program.
long long PeakOfLoad(const QString& name)
{
    return PeakInFreshCopy({QString::fromLatin1(PeakOption), name});
}

void LoadStepFileOfSize(benchmark::State& state, LineMaker lineAt)
{
    const long long bytes = state.range(0);
    const QString name = FileOfSize(bytes, lineAt);
    static std::map<QString, long long> peaks; // the benchmark runs this more than once
    if (!peaks.count(name))
        peaks[name] = PeakOfLoad(name);
    const long long peak = peaks[name];
    for (auto _ : state) {
        auto lines = LoadStepFile(name);
        benchmark::DoNotOptimize(lines);
        state.PauseTiming(); // freeing the lines is not part of the load
        lines = {};
        state.ResumeTiming();
    }
    const double peakPerSize = static_cast<double>(peak) / static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
    state.counters["peak_per_size"] = peakPerSize;
    if (peakPerSize > MaxPeakPerFileSize)
        state.SkipWithError(("the peak memory of a load is " + std::to_string(peakPerSize) +
                             " times the file size, above the bound").c_str());
}
BENCHMARK_CAPTURE(LoadStepFileOfSize, FortyByteLines, FortyByteLine)
    ->Arg(1 * MiB)
    ->Arg(10 * MiB)
    ->Arg(100 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(LoadStepFileOfSize, EmptyLines, EmptyLine)->Arg(100 * MiB)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::string(argv[1]) == PeakOption)
        return PrintPeakOf([name = QString::fromLocal8Bit(argv[2])] { benchmark::DoNotOptimize(LoadStepFile(name)); });
    QCoreApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
