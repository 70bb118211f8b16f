/*
 * Runs a whole pass on the simulated bus, saves its trace as a VCD dump and has sigrok-cli, a
 * separate program, read the dump back. The values read are compared with those rebuilt from
 * bus.accesses(), and the value standing at the end of each step with DevicePass. Both sides merge
 * equal neighbours; otherwise the positions counted on one side would not fit the other.
 */
#include "sim/TraceFile.h"
#include "tests/support/SimWindowFixture.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <map>

namespace {
using Kind = SimulatedBus::Access::Kind;

// The data lines as sigrok's VCD input reads them from the dump: one value of pins
// 2 to 9 (D0 to D7) a sample, with idle stretches longer than 100 ns compressed so
// that the samples stay few; consecutive equal samples made one.
std::vector<std::uint8_t> DataLinesAsSigrokReadsThem(const QString& dump, QString& failure)
{
    const QString sigrok = QStandardPaths::findExecutable(QStringLiteral("sigrok-cli"));
    if (sigrok.isEmpty()) {
        failure = QStringLiteral("sigrok-cli is not installed (scripts/install-deps test installs it)");
        return {};
    }
    // The names run from pin02_D0 to pin09_D7 and must match those in the dump.
    QStringList channels;
    for (int bit = 0; bit < 8; ++bit)
        channels << QString::asprintf("pin%02d_D%d", bit + 2, bit);
    QProcess reader;
    reader.start(sigrok, {QStringLiteral("-I"), QStringLiteral("vcd:downsample=1:compress=100"), QStringLiteral("-i"),
                          dump, QStringLiteral("-C"), channels.join(QLatin1Char(',')), QStringLiteral("-O"),
                          QStringLiteral("csv:label=channel:header=false")});
    if (!reader.waitForFinished(120'000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        failure = QStringLiteral("sigrok-cli failed: ") + QString::fromLocal8Bit(reader.readAllStandardError());
        return {};
    }
    // Filled from the row of channel names, so the result does not depend on the order of the
    // columns.
    std::map<int, int> bitOfColumn;
    std::vector<std::uint8_t> values;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> cells = line.trimmed().split(',');
        // Skips blank lines and others that do not have eight cells.
        if (cells.size() != channels.size())
            continue;
        if (bitOfColumn.empty()) {
            for (int column = 0; column < cells.size(); ++column)
                bitOfColumn[column] = static_cast<int>(channels.indexOf(QString::fromLatin1(cells[column])));
            continue;
        }
        std::uint8_t value = 0;
        // A 1 under pin02_D0 and under pin04_D2 gives 1 + 4 = 5.
        for (int column = 0; column < cells.size(); ++column)
            value |= (cells[column] == "1" ? 1 : 0) << bitOfColumn[column];
        if (values.empty() || values.back() != value)
            values.push_back(value);
    }
    return values;
}

class TraceReadBackTest : public SimWindowFixture {};

TEST_F(TraceReadBackTest, SigrokReadsEveryDataLineChangeOfAPassFromTheTrace)
{
    const std::vector<std::size_t> accessesAfterStep = wholePass();
    const QString dump = workDir.path() + QStringLiteral("/pass.vcd");
    {
        // Answers the question for a file name with the dump's path, for this block only.
        const ScopedTraceFileAsker asker([dump](QWidget*) { return dump; });
        device.saveTrace->trigger();
    }
    ASSERT_TRUE(boxes.empty());

    // The data register from its start value through every write that changes a
    // pin, and how many of those values stand there when each step has ended.
    std::vector<std::uint8_t> expected{0x00};
    std::vector<std::size_t> valuesAfterStep;
    const auto& accesses = bus.accesses();
    for (std::size_t index = 0, step = 0; index < accesses.size(); ++index) {
        const auto& access = accesses[index];
        if (access.kind == Kind::Out && access.address == 0x378 && access.value != expected.back())
            expected.push_back(access.value);
        // The entries count accesses, so a step ends at index + 1. A loop, because a step without
        // accesses ends at the same count as the one before.
        while (step < accessesAfterStep.size() && index + 1 == accessesAfterStep[step]) {
            valuesAfterStep.push_back(expected.size());
            ++step;
        }
    }
    // Checked as an assertion because back() and the indexing below rely on these entries.
    ASSERT_EQ(valuesAfterStep.size(), 14u);
    EXPECT_GT(expected.size(), 4u * 16u);

    QString failure;
    const std::vector<std::uint8_t> read = DataLinesAsSigrokReadsThem(dump, failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(read, expected);
    ASSERT_GE(read.size(), valuesAfterStep.back());
    // Steps count from 1, and a count of values becomes an index by taking 1 off: if 5 values
    // stand after step 1, its last is read[4].
    for (const DeviceAfterStep& after : DevicePass)
        EXPECT_EQ(read[valuesAfterStep[static_cast<std::size_t>(after.step - 1)] - 1], after.data) << after.step;
}
} // namespace
