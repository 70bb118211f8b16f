// Loading step text files of 40-byte lines (1, 10 and 100 MiB) and of empty lines
// (100 MiB): the time of a load, which should grow linearly with the size (see the
// BigO line) and should be 1 GB/s or more from the page cache, and the peak memory of a
// load, which should stay at or below one and a half times the file size: the list
// holds the file's bytes and an index of a few bytes every few hundred lines.
//
// The peak is measured in a fresh copy of this program (started with --peak-of-load
// FILE), where no memory freed earlier can hide what the load takes: the growth of
// its peak resident set over what it held before the load.
#include "sequence/StepFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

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

long long ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// From here on the peak resident set (VmHWM) counts from what the process holds now.
void ResetPeakResidentBytes()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1 || !clearRefs.flush())
        throw std::runtime_error("cannot reset the peak resident set in /proc/self/clear_refs");
}

// The peak resident set since the last reset. Not getrusage's ru_maxrss: it keeps the
// peak of the parent across fork and exec, so in the copy it would show the
// benchmark's own memory wherever that is the larger.
long long PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// In the fresh copy: loads the file and prints how far the peak resident set rose.
int PrintPeakOfLoad(const char* name)
{
    ResetPeakResidentBytes();
    const long long before = ResidentBytes();
    const auto lines = LoadStepFile(QString::fromLocal8Bit(name));
    const long long peak = PeakResidentBytes();
    std::printf("%lld %lld\n", peak - before, static_cast<long long>(lines.size()));
    return 0;
}

// The peak memory of one load of the file, from a fresh copy of this program.
long long PeakOfLoad(const QString& name)
{
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PeakOption), name});
    if (!copy.waitForFinished(600000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        throw std::runtime_error("the measuring copy failed");
    return copy.readAllStandardOutput().split(' ').value(0).toLongLong();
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
        return PrintPeakOfLoad(argv[2]);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
