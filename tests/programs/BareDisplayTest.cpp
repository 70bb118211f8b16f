// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora, velmora-sim and velmora-pins on an X display without a session bus, as on
// a kiosk, under ssh -X or on a bare Xvfb: no DBUS_SESSION_BUS_ADDRESS, no
// XDG_RUNTIME_DIR and a fresh HOME. Watched by strace, none starts a bus of its own
// (libdbus would autolaunch dbus-launch and a dbus-daemon that outlive the program,
// and a file under ~/.dbus), nor writes anything anywhere (no runtime folder in the
// temporary folder either), the simulator's save dialog opened and cancelled included
// (Qt keeps a file dialog's history in ~/.config/QtProject.conf); a save writes the
// trace asked for and nothing else; started with standard error closed, each shows its
// windows; and nothing of theirs runs on after them. Each case on an X server of its own.
// Exits 77 (skipped) where a tool that the check needs is missing: Xvfb, xdotool,
// strace, and dbus-launch with the machine's id (which the dbus-daemon package makes),
// without which libdbus could not autolaunch a bus and the check could not fail.
#include "tests/support/FileAccessTrace.h"
#include "tests/support/Polling.h"
#include "tests/support/Strace.h"
#include "tests/support/TempWorkDir.h"
#include "tests/support/TracedProgram.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/XdoTool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
using namespace std::chrono_literals;

// Where libdbus runs it from to autolaunch a bus, and where it reads the machine's id,
// which names the bus autolaunched.
const QString DbusLaunch = QStringLiteral("/usr/bin/dbus-launch");
const QStringList MachineIds{QStringLiteral("/var/lib/dbus/machine-id"), QStringLiteral("/etc/machine-id")};
// For the X server, for a window to come up and for the program to end, on a loaded
// machine and in a sanitizer build too.
constexpr auto ServerBound = 10s;
constexpr auto WindowBound = 30s;
constexpr auto EndBound = 10s;
// For what the program started to end after it: a bus it started would run on for as
// long as the X server does.
constexpr auto AfterEndBound = 2s;
// The one file a program may open for writing: its standard descriptors' stand-in.
const QString NullDevice = QStringLiteral("/dev/null");

// The missing tools among those the check needs, by name.
QStringList MissingTools()
{
    QStringList missing;
    for (const char* tool : {"Xvfb", "xdotool", "strace"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    if (!QFileInfo(DbusLaunch).isExecutable())
        missing << DbusLaunch;
    if (std::none_of(MachineIds.begin(), MachineIds.end(), [](const QString& id) { return QFileInfo(id).size() > 0; }))
        missing << MachineIds.join(QStringLiteral(" or "));
    return missing;
}

// A path as strace -y writes it inside quotes.
QString AsTraced(QString path)
{
    return path.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

class BareDisplayTest : public ::testing::Test {
protected:
    BareDisplayTest()
    {
        if (!QDir().mkpath(home) || !QDir().mkpath(temp))
            throw std::runtime_error("cannot make the home and temporary folders");
        workDir.write(QStringLiteral("text.txt"), ShippedStepFile());
        // Under root the programs run as nobody, who must be able to write in HOME:
        // a write that the folder's mode refused would go unseen.
        if (CanDropPrivileges()) {
            SetPermissions(root, OwnerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther);
            SetPermissions(root + QStringLiteral("/text.txt"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
            HandToNobody(home.toStdString());
            HandToNobody(temp.toStdString());
        }
    }

    // A desktop without a session bus: no address and no runtime folder; HOME fresh
    // and empty. The temporary folder, where Qt would make its runtime folder when there
    // is no XDG_RUNTIME_DIR, is a folder of the test, which must stay empty.
    QProcessEnvironment bareEnvironment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        PassSanitizerOptions(environment);
        return environment;
    }

    // Starts the program under strace, on the display of the test, which xdotool
    // drives as well.
    TracedProgram& start(const char* program)
    {
        qputenv("DISPLAY", display.name().toLocal8Bit());
        traced.emplace(QString::fromUtf8(program), root, bareEnvironment(), root + QStringLiteral("/trace"),
                       QStringLiteral("execve,") + TracedFileCalls());
        return *traced;
    }

    // The same with standard error closed: a shell closes it and then becomes the
    // program.
    TracedProgram& startWithStandardErrorClosed(const char* program)
    {
        qputenv("DISPLAY", display.name().toLocal8Bit());
        traced.emplace(QStringLiteral("/bin/sh"), root, bareEnvironment(), root + QStringLiteral("/trace"),
                       QStringLiteral("execve,") + TracedFileCalls(),
                       QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" 2>&-"), QString::fromUtf8(program)});
        return *traced;
    }

    // Whether the program opened /dev/null as its standard error, first of its opens
    // but those of the dynamic loader.
    bool openedNullAsStandardError() const
    {
        static const QRegularExpression nullOnTwo(QStringLiteral(R"re(^open(at)?\(.*"/dev/null", O_WRONLY\) = 2<)re"));
        const QStringList lines = traced->traceLines();
        return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return nullOnTwo.match(line).hasMatch(); });
    }

    // Closes velmora's refusal box (Return: its button has the focus) and ends it with
    // Quit, which has the focus in the main window; whether it ended.
    bool quitVelmoraPastItsRefusal()
    {
        const QString refusal = waitForWindow(QStringLiteral("^Velmora$"));
        Xdotool({"windowfocus", "--sync", refusal, "key", "Return"});
        QString mainWindow;
        if (!WaitUntil(
                [&] {
                    const QStringList shown = FindWindows(QStringLiteral("^Velmora$"), true);
                    mainWindow = shown.value(shown.indexOf(refusal) == 0 ? 1 : 0);
                    return !mainWindow.isEmpty() && mainWindow != refusal;
                },
                WindowBound)) {
            ADD_FAILURE() << "the main window did not come up once the refusal box was closed";
            return false;
        }
        Xdotool({"windowfocus", "--sync", mainWindow, "key", "space"});
        return traced->waitForProgramEnd(EndBound);
    }

    // Without a port, velmora-pins shows its window and the refusal box (of the same
    // title) over it: Return closes the box, whose button has the focus, then Quit
    // (Ctrl+Q) ends it; whether it ended.
    bool quitPinsPastItsRefusal()
    {
        const QString title = QStringLiteral("^Velmora pins$");
        QStringList shown;
        if (!WaitUntil([&] { return (shown = FindWindows(title, true)).size() == 2; }, WindowBound)) {
            ADD_FAILURE() << "the window and the refusal box did not come up: " << Lines(shown);
            return false;
        }
        Xdotool({"windowfocus", "--sync", shown.last(), "key", "Return"});
        if (!WaitUntil([&] { return (shown = FindWindows(title, true)).size() == 1; }, WindowBound)) {
            ADD_FAILURE() << "the refusal box stayed";
            return false;
        }
        Xdotool({"windowfocus", "--sync", shown.first(), "key", "ctrl+q"});
        return traced->waitForProgramEnd(EndBound);
    }

    // Starts velmora-sim and opens its save dialog from the menu of the programmer's
    // window: the menu Trace, the first of its menu bar, and its first entry, "Save as
    // VCD...". Returns the save dialog.
    QString startSimulatorAtSaveDialog()
    {
        start(VELMORA_SIM_PATH);
        simulatorMain = waitForWindow(QStringLiteral("^Velmora$"));
        const QString device = waitForWindow(QStringLiteral("^Simulated programmer$"));
        Xdotool({"mousemove", "--window", device, "20", "8", "click", "1", "key", "Down", "Return"});
        return waitForWindow(QStringLiteral("^Save trace$"));
    }

    // The window of the program that bears the name; when none comes up, what the
    // program and the X server printed and whether the program still runs are part of
    // the failure.
    QString waitForWindow(const QString& name)
    {
        try {
            return WaitForWindow(name, WindowBound);
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(std::string(failure.what()) + (traced->programRunning() ? " (still running)" : " (ended)")
                                     + "; the program's output:\n" + traced->output().toStdString()
                                     + "the X server's output:\n" + display.printed().toStdString());
        }
    }

    // Once the save dialog has gone, Quit (which has the focus at the start) ends
    // velmora-sim; whether it did.
    bool quitSimulatorOnceTheDialogIsGone() const
    {
        if (!WaitForNoWindow(QStringLiteral("^Save trace$"), WindowBound)) {
            ADD_FAILURE() << "the save dialog stayed";
            return false;
        }
        Xdotool({"windowfocus", "--sync", simulatorMain, "key", "space"});
        return traced->waitForProgramEnd(EndBound);
    }

    // Once the program has ended: the processes of the trace still running (which are
    // then killed), the buses started, the writes anywhere but those to the file allowed
    // (and to the new file in its folder that takes its name) and to /dev/null, and what
    // HOME and the temporary folder hold but that file.
    void expectNoBusAndNothingWritten(const QString& allowed = QString())
    {
        EXPECT_EQ(Lines(traced->endLeftBehind(AfterEndBound)), "") << "still running after the program had ended";
        QStringList busesStarted;
        QStringList writes;
        static const QRegularExpression busStart(QStringLiteral(R"re(^execve\("[^"]*/dbus-(launch|daemon)")re"));
        const QRegularExpression allowedFile(
            QStringLiteral("^(%1|%2/\\.velmora-[A-Za-z0-9]{6})$")
                .arg(QRegularExpression::escape(AsTraced(allowed)),
                     QRegularExpression::escape(AsTraced(QFileInfo(allowed).path()))));
        const auto mayWrite = [&](const QString& path) {
            return path == NullDevice || (!allowed.isEmpty() && allowedFile.match(path).hasMatch());
        };
        for (const QString& line : traced->traceLines()) {
            if (busStart.match(line).hasMatch())
                busesStarted << line;
            const auto access = ParseTraceLine(line, root);
            if (access && access->writes && access->succeeded
                && !std::all_of(access->paths.begin(), access->paths.end(), mayWrite))
                writes << line;
        }
        EXPECT_EQ(Lines(busesStarted), "");
        EXPECT_EQ(Lines(writes), "");
        EXPECT_EQ(Lines(entries(home)), allowed.toStdString());
        EXPECT_EQ(Lines(entries(temp)), "");
        if (HasFailure())
            ADD_FAILURE() << "the program's output:\n" << traced->output().toStdString();
    }

    static QStringList entries(const QString& folder)
    {
        QStringList entries;
        for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            entries << it.next();
        return entries;
    }

    VirtualDisplay display{ServerBound};
    TempWorkDir workDir;
    const QString root = QDir(workDir.path()).canonicalPath(); // symbolic links resolved
    const QString home = root + QStringLiteral("/home");
    const QString temp = root + QStringLiteral("/tmp");
    std::optional<TracedProgram> traced;
    QString simulatorMain;
};

// Without a port, velmora starts with its refusal box; once that is closed, Quit ends it.
TEST_F(BareDisplayTest, VelmoraStartsWithoutABusAndWritesNothing)
{
    start(VELMORA_PATH);
    ASSERT_TRUE(quitVelmoraPastItsRefusal()) << "velmora did not end on Quit";
    expectNoBusAndNothingWritten();
}

// With standard error closed, the X connection would take its number and Qt's first
// warning would go into the X stream: the program opens /dev/null there first, and its
// windows come up as usual.
TEST_F(BareDisplayTest, VelmoraWithStandardErrorClosedShowsItsWindows)
{
    startWithStandardErrorClosed(VELMORA_PATH);
    ASSERT_TRUE(quitVelmoraPastItsRefusal()) << "velmora did not end on Quit";
    EXPECT_TRUE(openedNullAsStandardError());
    expectNoBusAndNothingWritten();
}

TEST_F(BareDisplayTest, TheSimulatorWithStandardErrorClosedShowsItsWindows)
{
    startWithStandardErrorClosed(VELMORA_SIM_PATH);
    simulatorMain = waitForWindow(QStringLiteral("^Velmora$"));
    waitForWindow(QStringLiteral("^Simulated programmer$"));
    Xdotool({"windowfocus", "--sync", simulatorMain, "key", "space"});
    ASSERT_TRUE(traced->waitForProgramEnd(EndBound)) << "velmora-sim did not end on Quit";
    EXPECT_TRUE(openedNullAsStandardError());
    expectNoBusAndNothingWritten();
}

TEST_F(BareDisplayTest, VelmoraPinsWithStandardErrorClosedShowsItsWindow)
{
    startWithStandardErrorClosed(VELMORA_PINS_PATH);
    ASSERT_TRUE(quitPinsPastItsRefusal()) << "velmora-pins did not end on Quit";
    EXPECT_TRUE(openedNullAsStandardError());
    expectNoBusAndNothingWritten();
}

TEST_F(BareDisplayTest, TheSimulatorWithItsSaveDialogCancelledStartsNoBusAndWritesNothing)
{
    Xdotool({"windowfocus", "--sync", startSimulatorAtSaveDialog(), "key", "Escape"});
    ASSERT_TRUE(quitSimulatorOnceTheDialogIsGone()) << "velmora-sim did not end on Quit";
    expectNoBusAndNothingWritten();
}

// A name typed with its quotes over the one proposed, and Return: the trace is saved
// in HOME by that very name, and nothing else is written there.
TEST_F(BareDisplayTest, TheSimulatorSavesTheTraceAskedForAndNothingElse)
{
    const QString dialog = startSimulatorAtSaveDialog();
    Xdotool({"windowfocus", "--sync", dialog, "key", "ctrl+a", "type", R"("my trace.vcd")"});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(quitSimulatorOnceTheDialogIsGone()) << "velmora-sim did not end on Quit";
    const QString trace = home + QStringLiteral(R"(/"my trace.vcd")");
    expectNoBusAndNothingWritten(trace);
    QFile saved(trace);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("$enddefinitions")) << "not a value change dump";
}
} // namespace

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const QStringList missing = MissingTools(); !missing.isEmpty() && !GTEST_FLAG_GET(list_tests)) {
        std::cerr << "skipped: " << missing.join(QStringLiteral(", ")).toStdString() << " missing\n";
        return 77;
    }
    return RUN_ALL_TESTS();
}
