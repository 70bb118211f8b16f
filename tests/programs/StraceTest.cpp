// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole passes of the program under strace: they write no file of their own and open
// nothing but their libraries and resources, text.txt and the port devices. One pass
// runs on the simulated port, one on the machine's own ports as the program does.
// Under root the passes run as nobody, so that no test drives a port of the machine.
#include "tests/support/FileAccessTrace.h"
#include "tests/support/Strace.h"
#include "tests/support/TempWorkDir.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
const QString SystemBus = QStringLiteral("--system-bus");

struct TracedPass {
    int exitCode = -1;
    QString output;
    std::vector<FileAccess> accesses;

    bool any(const std::function<bool(const FileAccess&)>& test) const
    {
        return std::any_of(accesses.begin(), accesses.end(), test);
    }
};

class StraceTest : public ::testing::Test {
protected:
    StraceTest()
    {
        if (!QDir().mkpath(home) || !QDir().mkpath(runtime))
            throw std::runtime_error("cannot make the home and runtime folders");
        SetPermissions(runtime, OwnerOnly);
        workDir.write(QStringLiteral("text.txt"), FullPassStepFile());
        SetPermissions(stepFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        if (CanDropPrivileges()) {
            SetPermissions(root, OwnerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther);
            HandToNobody(home.toStdString());
            HandToNobody(runtime.toStdString());
        }
    }

    QString stepFile() const { return root + QStringLiteral("/text.txt"); }

    // Runs the whole pass under strace, every thread into its own trace file.
    TracedPass trace(const QStringList& passArguments) const
    {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            throw std::runtime_error("strace is not installed");
        const QString traceFolder = root + QStringLiteral("/trace");
        if (!QDir().mkpath(traceFolder))
            throw std::runtime_error("cannot make the trace folder");

        QProcess process;
        process.setProcessEnvironment(passEnvironment());
        process.setWorkingDirectory(root);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(strace, StraceArguments(traceFolder + QStringLiteral("/pass"), TracedFileCalls())
                                  + QStringList{QStringLiteral(WHOLE_PASS_PATH)} + passArguments);
        TracedPass pass;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
        }
        pass.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        pass.output = QString::fromLocal8Bit(process.readAll());
        for (const QString& line : TraceLines(traceFolder))
            if (auto access = ParseTraceLine(line, root))
                pass.accesses.push_back(*access);
        return pass;
    }

    QProcessEnvironment passEnvironment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        PassSanitizerOptions(environment);
        return environment;
    }

    // The accesses that the rules do not allow.
    QStringList forbidden(const TracedPass& pass) const
    {
        QStringList lines;
        for (const FileAccess& access : pass.accesses)
            if (!rules.allows(access))
                lines.append(access.line);
        return lines;
    }

    bool readTheStepFile(const TracedPass& pass) const
    {
        return pass.any([this](const FileAccess& access) {
            return access.succeeded && !access.writes && access.paths.contains(stepFile());
        });
    }

    TempWorkDir workDir;
    const QString root = QDir(workDir.path()).canonicalPath(); // symbolic links resolved
    const QString home = root + QStringLiteral("/home");
    const QString runtime = root + QStringLiteral("/runtime");
    const AccessRules rules{root, home, runtime};
};

// Whether the pass looked for the machine's ports: the kernel's list of them, or a
// port device, whether there is one or not.
bool TriedThePorts(const TracedPass& pass)
{
    return pass.any([](const FileAccess& access) {
        return std::any_of(access.paths.begin(), access.paths.end(), [](const QString& path) {
            return Under(path, QStringLiteral("/proc/sys/dev/parport")) || IsPortDevice(path);
        });
    });
}

// The simulated port reads text.txt on every machine; and it leaves the system's
// ports alone, which shows that the look for them below is the system bus's own.
TEST_F(StraceTest, APassOnTheSimulatedPortReadsTheStepFileAndWritesNothing)
{
    const TracedPass pass = trace({});
    ASSERT_EQ(pass.exitCode, 0) << pass.output.toStdString();
    EXPECT_TRUE(readTheStepFile(pass)) << "the trace does not show text.txt read";
    EXPECT_FALSE(TriedThePorts(pass)) << "the simulated port looked for the system's ports";
    EXPECT_EQ(Lines(forbidden(pass)), "");
}

TEST_F(StraceTest, APassOnTheSystemPortsLooksForThemAndWritesNothing)
{
    const TracedPass pass = trace({SystemBus});
    ASSERT_EQ(pass.exitCode, 0) << pass.output.toStdString();
    EXPECT_TRUE(TriedThePorts(pass)) << "the trace does not show the system's ports looked for";
    EXPECT_EQ(Lines(forbidden(pass)), "");
}

// The watch itself: a pass that also writes a file is caught.
TEST_F(StraceTest, AFileWrittenDuringThePassIsCaught)
{
    const QString written = home + QStringLiteral("/pass.log");
    const TracedPass pass = trace({SystemBus, QStringLiteral("--also-write"), written});
    ASSERT_EQ(pass.exitCode, 0) << pass.output.toStdString();
    EXPECT_TRUE(QFile::exists(written));
    const QStringList lines = forbidden(pass);
    ASSERT_EQ(lines.size(), 1) << Lines(lines);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\"") + written + QStringLiteral("\""))) << Lines(lines);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("O_WRONLY"))) << Lines(lines);
}

struct RuleCase {
    const char* line;
    bool allowed;
};

// The rules on lines as strace writes them, for what a machine without a parallel
// port never shows: the opens of a port device.
TEST(AccessRulesTest, OpenPortDevicesForReadingAndWritingAndWriteNothingElse)
{
    const AccessRules rules{"/w", "/w/home", "/w/runtime"};
    const RuleCase cases[] = {
        {R"(openat(AT_FDCWD, "/dev/parport0", O_RDWR|O_CLOEXEC) = 3)", true},
        {R"(openat(AT_FDCWD</w>, "/dev/parport12", O_RDWR|O_CLOEXEC) = -1 EACCES (Permission denied))", true},
        {R"(openat(4</dev>, "parport1", O_RDWR|O_CLOEXEC) = 5</dev/parport1>)", true},
        {R"(openat(AT_FDCWD, "/dev/parport0x", O_RDWR|O_CLOEXEC) = 3)", false},
        {R"(openat(AT_FDCWD, "/dev/parport", O_RDWR|O_CLOEXEC) = 3)", false},
        {R"(openat(AT_FDCWD, "/dev/parport0/../sda", O_RDWR|O_CLOEXEC) = 3)", false},
        {R"(openat(AT_FDCWD, "/tmp/x", O_RDWR) = 3)", false},
        {R"(openat(AT_FDCWD, "/dev/parport0", O_RDWR|O_CREAT, 0644) = 3)", false},
        {R"(openat(AT_FDCWD, "/dev/parport0", O_WRONLY|O_CLOEXEC) = 3)", false},
        {R"(openat(AT_FDCWD, "/dev/parport0", O_RDONLY|O_CLOEXEC) = 3)", false},
        {R"(unlinkat(AT_FDCWD, "/dev/parport0", 0) = 0)", false},
        {R"(openat(AT_FDCWD, "/proc/sys/dev/parport", O_RDONLY|O_CLOEXEC|O_DIRECTORY) = -1 ENOENT (No such file or directory))", true},
        {R"(openat(AT_FDCWD, "/proc/sys/dev/parport/parport0/base-addr", O_RDONLY|O_CLOEXEC) = 3)", true},
        {R"(openat(AT_FDCWD, "/proc/sys/dev/parport/parport0/devices/active", O_RDWR|O_CLOEXEC) = 3)", false},
        {R"(openat(AT_FDCWD</w>, "text.txt", O_RDONLY|O_NONBLOCK|O_NOCTTY|O_CLOEXEC) = 4</w/text.txt>)", true},
        {R"(openat(AT_FDCWD</w>, "text.txt", O_RDWR) = 4</w/text.txt>)", false},
        {R"(openat(AT_FDCWD, "/usr/share/fonts/O_WRONLY.ttf", O_RDONLY|O_CLOEXEC) = 3)", true},
        {R"(openat(AT_FDCWD, "/w/runtime/socket", O_RDWR|O_CREAT|O_CLOEXEC, 0600) = 6)", true},
    };
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.line);
        const auto access = ParseTraceLine(QString::fromLatin1(rule.line), QStringLiteral("/w"));
        ASSERT_TRUE(access.has_value());
        EXPECT_EQ(rules.allows(*access), rule.allowed);
    }
}
} // namespace
