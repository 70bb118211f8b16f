// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TraceFile.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/SimWindowFixture.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <map>
#include <ostream>

namespace {
using Kind = RecordingBus::Access::Kind;

// One sample as sigrok reads it: the data lines (pins 2 to 9, D0 to D7) and the step
// vector (step [0] to step [7]).
struct Sample {
    std::uint8_t data;
    int step;
    friend bool operator==(const Sample&, const Sample&) = default;
};

// A change of the data lines: the byte it brings, and the step it falls in.
struct DataChange {
    std::uint8_t data;
    int step;
    friend bool operator==(const DataChange&, const DataChange&) = default;
    friend void PrintTo(const DataChange& change, std::ostream* out)
    {
        *out << "data " << int(change.data) << " in step " << change.step;
    }
};

QStringList DataChannels()
{
    QStringList channels;
    for (int bit = 0; bit < 8; ++bit)
        channels << QString::asprintf("pin%02d_D%d", bit + 2, bit);
    return channels;
}

QStringList StepChannels()
{
    QStringList channels;
    for (int bit = 0; bit < 8; ++bit)
        channels << QString::asprintf("step[%d]", bit);
    return channels;
}

// The bits of the cells under the channels, as a number (the first channel bit 0).
int ValueOf(const QStringList& channels, const QList<QByteArray>& cells, const std::map<int, QString>& channelOfColumn)
{
    int value = 0;
    for (const auto& [column, channel] : channelOfColumn)
        if (const qsizetype bit = channels.indexOf(channel); bit >= 0 && cells[column] == "1")
            value |= 1 << bit;
    return value;
}

// The data lines and the step as sigrok's VCD input reads them from the dump, one
// sample a nanosecond, with idle stretches longer than 100 ns compressed so that the
// samples stay few; consecutive equal samples made one.
std::vector<Sample> SamplesAsSigrokReadsThem(const QString& dump, QString& failure)
{
    const QString sigrok = QStandardPaths::findExecutable(QStringLiteral("sigrok-cli"));
    if (sigrok.isEmpty()) {
        failure = QStringLiteral("sigrok-cli is not installed (scripts/install-deps test installs it)");
        return {};
    }
    const QStringList channels = DataChannels() + StepChannels();
    QProcess reader;
    reader.start(sigrok, {QStringLiteral("-I"), QStringLiteral("vcd:downsample=1:compress=100"), QStringLiteral("-i"),
                          dump, QStringLiteral("-C"), channels.join(QLatin1Char(',')), QStringLiteral("-O"),
                          QStringLiteral("csv:label=channel:header=false")});
    if (!reader.waitForFinished(120'000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        failure = QStringLiteral("sigrok-cli failed: ") + QString::fromLocal8Bit(reader.readAllStandardError());
        return {};
    }
    std::map<int, QString> channelOfColumn;
    std::vector<Sample> samples;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> cells = line.trimmed().split(',');
        if (cells.size() != channels.size())
            continue;
        if (channelOfColumn.empty()) {
            for (int column = 0; column < cells.size(); ++column)
                channelOfColumn[column] = QString::fromLatin1(cells[column]);
            continue;
        }
        const Sample sample{static_cast<std::uint8_t>(ValueOf(DataChannels(), cells, channelOfColumn)),
                            ValueOf(StepChannels(), cells, channelOfColumn)};
        if (samples.empty() || samples.back() != sample)
            samples.push_back(sample);
    }
    if (channelOfColumn.size() != static_cast<std::size_t>(channels.size()))
        failure = QStringLiteral("sigrok-cli named other channels than ") + channels.join(QLatin1Char(','));
    return samples;
}

// The values one field of the samples takes in turn, each repeat made one.
template <typename Value>
std::vector<Value> ValuesInTurn(const std::vector<Sample>& samples, Value Sample::*field)
{
    std::vector<Value> values;
    for (const Sample& sample : samples)
        if (values.empty() || values.back() != sample.*field)
            values.push_back(sample.*field);
    return values;
}

class TraceReadBackTest : public SimWindowFixture {
protected:
    // Walks the whole pass and saves its trace; returns the dump's name.
    QString savedPass()
    {
        wholePass([this](int) { accessesAfterStep.push_back(recording.accesses().size()); });
        const QString dump = workDir.path() + QStringLiteral("/pass.vcd");
        const ScopedTraceFileAsker asker([dump](QWidget*) { return dump; });
        device.saveTrace->trigger();
        return dump;
    }

    // The step whose port work made the bus access at index.
    int stepOfAccess(std::size_t index) const
    {
        int step = 1;
        while (static_cast<std::size_t>(step) <= accessesAfterStep.size() && index >= accessesAfterStep[step - 1])
            ++step;
        return step;
    }

    RecordingBus recording{bus};
    ScopedPortBus recorded{&recording};
    // How many accesses were recorded once each step was on display, at index step - 1.
    std::vector<std::size_t> accessesAfterStep;
};

TEST_F(TraceReadBackTest, SigrokReadsEveryDataLineChangeOfAPassFromTheTrace)
{
    const QString dump = savedPass();
    ASSERT_TRUE(boxes.empty());

    // The data register from its start value through every write that changes a
    // pin, and how many of those values stand there when each step has ended.
    std::vector<std::uint8_t> expected{0x00};
    std::vector<std::size_t> valuesAfterStep;
    const auto& accesses = recording.accesses();
    for (std::size_t index = 0, step = 0; index < accesses.size(); ++index) {
        const auto& access = accesses[index];
        if (access.kind == Kind::Out && access.address == 0x378 && access.value != expected.back())
            expected.push_back(access.value);
        while (step < accessesAfterStep.size() && index + 1 == accessesAfterStep[step]) {
            valuesAfterStep.push_back(expected.size());
            ++step;
        }
    }
    ASSERT_EQ(valuesAfterStep.size(), 14u);
    EXPECT_GT(expected.size(), 4u * 16u);

    QString failure;
    const std::vector<Sample> samples = SamplesAsSigrokReadsThem(dump, failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const std::vector<std::uint8_t> read = ValuesInTurn(samples, &Sample::data);
    EXPECT_EQ(read, expected);
    ASSERT_GE(read.size(), valuesAfterStep.back());
    for (const DeviceAfterStep& after : DevicePass)
        EXPECT_EQ(read[valuesAfterStep[static_cast<std::size_t>(after.step - 1)] - 1], after.data) << after.step;
}

TEST_F(TraceReadBackTest, SigrokReadsTheStepsInOrderEachBeforeItsFirstDataWrite)
{
    const QString dump = savedPass();
    ASSERT_TRUE(boxes.empty());
    // Every write that changes the data lines, with the step that made it.
    std::vector<DataChange> expected;
    std::uint8_t data = 0x00;
    const auto& accesses = recording.accesses();
    for (std::size_t index = 0; index < accesses.size(); ++index) {
        const auto& access = accesses[index];
        if (access.kind == Kind::Out && access.address == 0x378 && access.value != data)
            expected.push_back({data = access.value, stepOfAccess(index)});
    }
    ASSERT_GT(expected.size(), 4u * 16u);

    QString failure;
    const std::vector<Sample> samples = SamplesAsSigrokReadsThem(dump, failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Before the start no step; then 1 to 14.
    EXPECT_EQ(ValuesInTurn(samples, &Sample::step), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // The step in the sample before each data change: a step that came with its
    // first write, or after it, shows as the step before.
    std::vector<DataChange> read;
    for (std::size_t index = 1; index < samples.size(); ++index)
        if (samples[index].data != samples[index - 1].data)
            read.push_back({samples[index].data, samples[index - 1].step});
    EXPECT_EQ(read, expected);
}
} // namespace
