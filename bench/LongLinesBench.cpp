// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window showing long lines of a step file, on the offscreen platform.
//
// DescriptionWithOneRun: the time to put a description line holding one run of 0.25,
// 1 and 4 MiB without blanks into the description box and paint the box, as a step
// shows it. It should grow linearly with the length (see the BigO line) and stay
// about that of a line as long made of words (DescriptionOfWords).
//
// TitleFirstPaint: the time and the peak memory (peak_MiB, from a fresh copy of this
// program started with --peak-of-title-paint LENGTH) of a paint of the step title
// panel showing a title of 50 and of 50 million characters. Both should be about the
// same for the two: the panel lays out only what can show.
#include "bench/BenchmarkRun.h"
#include "bench/PeakMemory.h"
#include "hardware/PortIo.h"
#include "hardware/SimulatedBus.h"
#include "ui/Hauptunit.h"
#include "ui/MessageBoxes.h"
#include "ui/Panel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {
constexpr qsizetype MiB = 1024 * 1024;
const char* const PeakOption = "--peak-of-title-paint";

// The main window as the program shows it, on a simulated port. No step file is
// needed: the box that says so is not shown.
class ShownWindow {
public:
    ShownWindow() { window.show(); }
    TMain& operator*() { return window; }
    TMain* operator->() { return &window; }

private:
    SimulatedBus bus;
    ScopedPortBus installedBus{&bus};
    ScopedErrorBoxHandler unshownBoxes{[](const QString&, const QString&, const QString&) {}};
    TMain window;
};

QString LetterRun(qsizetype length)
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(length / 26 + 1).left(length);
}

QString Words(qsizetype length)
{
    return QStringLiteral("Measure pin 2 against pin 25 ").repeated(length / 29 + 1).left(length);
}

using LineMaker = QString (*)(qsizetype);

void ShowDescription(benchmark::State& state, LineMaker lineOf)
{
    const qsizetype length = state.range(0);
    const QString line = lineOf(length);
    ShownWindow window;
    for (auto _ : state) {
        window->clearDescription();
        window->appendDescription(line);
        window->Memo1->viewport()->grab(); // a paint lays out what it shows
    }
    const int lines = window->Memo1->document()->firstBlock().layout()->lineCount();
    if (lines < length / 100)
        state.SkipWithError(("the line was laid out in only " + std::to_string(lines) + " lines").c_str());
    state.counters["lines"] = lines;
    state.SetItemsProcessed(state.iterations() * length);
    state.SetComplexityN(length);
}
BENCHMARK_CAPTURE(ShowDescription, DescriptionWithOneRun, LetterRun)
    ->Arg(MiB / 4)
    ->Arg(MiB)
    ->Arg(4 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ShowDescription, DescriptionOfWords, Words)->Arg(MiB)->Unit(benchmark::kMillisecond);

// In the fresh copy: the growth of the peak memory over one paint of a title of the
// length.
int PrintPeakOfTitlePaint(qsizetype length)
{
    ShownWindow window;
    window->setStepTitle(Words(length));
    return PrintPeakOf([&window] { window->Panel2->grab(); });
}

void TitleFirstPaint(benchmark::State& state)
{
    const qsizetype length = state.range(0);
    static std::map<qsizetype, long long> peaks; // the benchmark runs this more than once
    if (!peaks.count(length))
        peaks[length] = PeakInFreshCopy({QString::fromLatin1(PeakOption), QString::number(length)});
    ShownWindow window;
    window->setStepTitle(Words(length));
    for (auto _ : state)
        window->Panel2->grab(); // each paint lays the caption out anew
    state.counters["peak_MiB"] = static_cast<double>(peaks[length]) / MiB;
}
BENCHMARK(TitleFirstPaint)->Arg(50)->Arg(50'000'000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == PeakOption)
        return PrintPeakOfTitlePaint(QByteArray(argv[2]).toLongLong());
    return RunBenchmarks(argc, argv);
}
