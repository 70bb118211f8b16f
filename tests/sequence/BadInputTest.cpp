// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows and reports for step files that are missing, damaged,
// huge, oddly encoded or not files at all, and that a Next is still answered after
// each and the window still closes.
#include "sequence/Cp1252.h"
#include "sequence/Sequence.h"
#include "sequence/SequenceFaults.h"
#include "sequence/StepFile.h"
#include "tests/support/SilentView.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/WindowFixture.h"
#include "ui/FaultReport.h"
#include "ui/Panel.h"

#include <QDir>
#include <QFile>
#include <QWindow>

#include <functional>
#include <random>
#include <sstream>

namespace {
const QString StepFile = QStringLiteral("text.txt");

// What the window shows, and the marker line the sequence goes on from.
struct WindowState {
    QString stepNumber;       // Panel1
    QString title;            // Panel2
    QStringList description;  // Memo1
    std::int32_t markerLine;  // MarkerLine
    std::vector<ShownBox> boxes; // shown since the state before
    friend bool operator==(const WindowState&, const WindowState&) = default;
    friend void PrintTo(const WindowState& state, std::ostream* out)
    {
        *out << "Panel1 \"" << state.stepNumber.toStdString() << "\", Panel2 \"" << state.title.left(80).toStdString()
             << "\", " << state.description.size() << " description lines";
        for (const QString& line : state.description.mid(0, 3))
            *out << " \"" << line.left(80).toStdString() << "\"";
        *out << ", marker line " << state.markerLine;
        for (const ShownBox& box : state.boxes)
            *out << ", box " << box.caption.toStdString() << ": " << box.text.toStdString();
    }
};

// The step texts that the start leaves: none (the file is missing), an empty list
// (it could not be read) or the lines read.
enum class StepList { None, Empty, Lines };

ShownBox Report(const char* message)
{
    return {"Velmora", QString::fromUtf8(message), {}};
}

ShownBox IndexFault(int index)
{
    return Report(("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")").c_str());
}

const ShownBox MissingFileBox{
    "Fehler", "The file text.txt does not exists!\rI can not display messages for you.\rSorry. Close the programm please.",
    {}};
const ShownBox CannotOpenBox = Report("Datei text.txt kann nicht geöffnet werden.");

// Marker, title and a description line of step 1, marker and title of step 2, marker
// 3: the markers of steps 2 and 3 are lines 3 and 5.
const QByteArray ThreeSteps = "#1\r\nFirst title\r\nFirst line\r\n#2\r\nSecond title\r\n#3\r\n";
const WindowState StepOne{"1", "First title", {"First line"}, 3, {}};
const WindowState StepTwo{"2", "Second title", {}, 5, {}};
const WindowState BareStepOne{"1", "", {}, 0, {}};
const WindowState BareStepTwo{"2", "", {}, 0, {}};

WindowState With(WindowState state, std::vector<ShownBox> boxes)
{
    state.boxes = std::move(boxes);
    return state;
}

// Lines "L<index>" from first to last index.
QStringList NumberedLines(int first, int last)
{
    QStringList lines;
    for (int index = first; index <= last; ++index)
        lines.append(QStringLiteral("L%1").arg(index));
    return lines;
}

QByteArray MillionLines()
{
    QByteArray bytes = "#1\nTitle\n";
    bytes.reserve(9 * 1000 * 1000);
    for (int index = 2; index < 1000 * 1000; ++index)
        bytes.append("L").append(QByteArray::number(index)).append('\n');
    return bytes;
}

// Lines of random bytes without CR, LF or NUL, each ended at random by CR LF, LF or
// CR, with the lines they decode to.
struct RandomText {
    QByteArray bytes;
    QStringList lines;
};

RandomText RandomLines(int count, std::mt19937& random)
{
    static const QByteArray ends[] = {"\r\n", "\n", "\r"};
    RandomText text;
    bool afterCr = false;
    for (int index = 0; index < count; ++index) {
        QByteArray line;
        const auto length = static_cast<qsizetype>(random() % 81);
        while (line.size() < length) {
            const auto byte = static_cast<char>(random() % 256);
            if (byte != '\0' && byte != '\r' && byte != '\n')
                line.append(byte);
        }
        QByteArray end = ends[random() % 3];
        if (afterCr && line.isEmpty() && end == "\n")
            end = "\r\n"; // a lone LF would join the CR before it
        afterCr = end == "\r";
        text.bytes += line + end;
        text.lines.append(DecodeWindows1252(line));
    }
    return text;
}

RandomText RandomLines(int count)
{
    std::mt19937 random(20240611);
    return RandomLines(count, random);
}

// Random lines, a NUL after the 500th, then random bytes of every value.
RandomText RandomBytesAfterNul()
{
    std::mt19937 random(7);
    RandomText text = RandomLines(500, random);
    text.bytes.append('\0');
    for (int count = 0; count < 1024 * 1024; ++count)
        text.bytes.append(static_cast<char>(random() % 256));
    return text;
}

const RandomText Random = RandomLines(3000);
// A line of words: the description box wraps it at its blanks. (Lines as long with a
// run without blanks are DescriptionLayoutTest's.)
const QByteArray OneMegabyteOfWords = QByteArray("Measure pin 2 ").repeated((1 << 20) / 14);
const RandomText RandomThenNul = RandomBytesAfterNul();

QByteArray Bytes80To9F()
{
    QByteArray bytes = "#1\r\n";
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        bytes.append(static_cast<char>(byte));
        if (byte == 0x8F)
            bytes.append("\r\n");
    }
    return bytes + "\r\n#2\r\nSecond title\r\n#3\r\n";
}

// Steps 1 to 3 with an empty description line between two others, each line ended
// by end: the markers of steps 2 and 3 are lines 5 and 7.
QByteArray StepsEndedBy(const QByteArray& end)
{
    return "#1" + end + "First title" + end + "First line" + end + end + "Last line" + end + "#2" + end +
           "Second title" + end + "#3" + end;
}
const WindowState EndedStepOne{"1", "First title", {"First line", "", "Last line"}, 5, {}};
const WindowState EndedStepTwo{"2", "Second title", {}, 7, {}};

using Prepare = std::function<void(const TempWorkDir&)>;

Prepare File(QByteArray bytes)
{
    return [bytes = std::move(bytes)](const TempWorkDir& dir) { dir.write(StepFile, bytes); };
}

Prepare GeneratedFile(QByteArray (*generate)())
{
    return [generate](const TempWorkDir& dir) { dir.write(StepFile, generate()); };
}

void Unchanged(const TempWorkDir&) {}

struct BadInput {
    const char* id;
    Prepare prepare;
    WindowState afterStart;
    WindowState afterNext;
    StepList list = StepList::Lines; // after the start
    // What happens to text.txt between the start and the Next.
    Prepare betweenStartAndNext = Unchanged;
    // Root reads the file all the same: as root the row runs as nobody.
    bool closedToRoot = false;
    friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.id; }
};

const BadInput Inputs[] = {
    {"RandomLinesPastTheIndexBound", File(Random.bytes),
     {"1", Random.lines[1], Random.lines.mid(2, 999), 999, {}},
     {"2", Random.lines[1000], {Random.lines[1001]}, 1000, {}}},
    {"RandomBytesAfterANul", File(RandomThenNul.bytes),
     {"1", RandomThenNul.lines[1], RandomThenNul.lines.mid(2), 498, {IndexFault(500)}},
     {"2", RandomThenNul.lines[499], {}, 498, {IndexFault(500)}}},
    {"MillionLines", GeneratedFile(MillionLines),
     {"1", "Title", NumberedLines(2, 1000), 999, {}},
     {"2", "L1000", {"L1001"}, 1000, {}}},
    {"OneMegabyteTitle", File("#1\r\n" + QByteArray(1 << 20, 'T') + "\r\n#2\r\nSecond title\r\n#3\r\n"),
     {"1", QString(1 << 20, QLatin1Char('T')), {}, 2, {}}, {"2", "Second title", {}, 4, {}}},
    {"OneMegabyteDescriptionLine", File("#1\r\nFirst title\r\n" + OneMegabyteOfWords + "\r\n#2\r\nSecond title\r\n#3\r\n"),
     {"1", "First title", {QString::fromLatin1(OneMegabyteOfWords)}, 3, {}}, StepTwo},
    // A file that ends before the marker of the step shown: the list-index fault, at
    // each Next again from the marker line the start left.
    {"OnlyMarkerOneAndATitle", File("#1\r\nLonely title\r\n"), {"1", "Lonely title", {}, 0, {IndexFault(2)}},
     {"2", "Lonely title", {}, 0, {IndexFault(2)}}},
    {"EndInsideADescription", File("#1\nOne\nkept\nalso kept\n"), {"1", "One", {"kept", "also kept"}, 2, {IndexFault(4)}},
     {"2", "also kept", {}, 2, {IndexFault(4)}}},
    {"NulFirstByte", File(Raw("\0") + ThreeSteps), With(BareStepOne, {IndexFault(1)}), With(BareStepTwo, {IndexFault(1)}),
     StepList::Empty},
    {"OnlyMarkerOne", File("#1"), With(BareStepOne, {IndexFault(1)}), With(BareStepTwo, {IndexFault(1)})},
    {"CrLfLineEnds", File(StepsEndedBy("\r\n")), EndedStepOne, EndedStepTwo},
    {"LfOnlyLineEnds", File(StepsEndedBy("\n")), EndedStepOne, EndedStepTwo},
    {"CrOnlyLineEnds", File(StepsEndedBy("\r")), EndedStepOne, EndedStepTwo},
    {"MixedLineEnds", File("#1\r\nFirst title\nFirst line\rSecond line\r\n\n\r#2\rSecond title\r\n#3"),
     {"1", "First title", {"First line", "Second line", "", ""}, 6, {}}, {"2", "Second title", {}, 8, {}}},
    {"Bytes80To9F", GeneratedFile(Bytes80To9F),
     {"1", "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F", {"\u0090‘’“”•–—˜™š›œ\u009DžŸ"}, 3, {}}, StepTwo},
    // No file: the start shows only the step number; so does every Next, quietly.
    {"NoFile", Unchanged, With(BareStepOne, {MissingFileBox}), BareStepTwo, StepList::None},
    {"Directory", [](const TempWorkDir& dir) { dir.makeDirectory(StepFile); }, With(BareStepOne, {MissingFileBox}),
     BareStepTwo, StepList::None},
    {"DanglingSymlink", [](const TempWorkDir& dir) { dir.makeSymlink(StepFile, "gone.txt"); },
     With(BareStepOne, {MissingFileBox}), BareStepTwo, StepList::None},
    // A file that cannot be read leaves an empty list: every Next meets the list-index
    // fault.
    {"Fifo", [](const TempWorkDir& dir) { dir.makeFifo(StepFile); }, With(BareStepOne, {CannotOpenBox}),
     With(BareStepTwo, {IndexFault(1)}), StepList::Empty},
    {"LinkToDevZero", [](const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/dev/zero"); },
     With(BareStepOne, {CannotOpenBox}), With(BareStepTwo, {IndexFault(1)}), StepList::Empty},
    // Offset 0 of the program's own memory is never mapped: the read fails, as root too.
    {"RegularFileWhoseReadFails", [](const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/proc/self/mem"); },
     With(BareStepOne, {CannotOpenBox}), With(BareStepTwo, {IndexFault(1)}), StepList::Empty},
    {"NoReadPermission",
     [](const TempWorkDir& dir) {
         dir.write(StepFile, ThreeSteps);
         // The file is closed to everyone but root; its folder stays open to all.
         if (!QFile::setPermissions(QDir(dir.path()).filePath(StepFile), {}) ||
             !QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther))
             throw std::runtime_error("cannot close text.txt");
     },
     With(BareStepOne, {CannotOpenBox}), With(BareStepTwo, {IndexFault(1)}), StepList::Empty, Unchanged, true},
    {"RemovedAfterStart", File(ThreeSteps), StepOne, StepTwo, StepList::Lines,
     [](const TempWorkDir& dir) { ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(StepFile))); }},
    {"ReplacedAfterStart", File(ThreeSteps), StepOne, StepTwo, StepList::Lines,
     File("#1\r\nOther first\r\nOther line\r\n#2\r\nOther second\r\n#3\r\n")},
};

// Records what the sequence shows, as the window's elements would hold it.
class RecordingView final : public SilentView {
public:
    void setStepNumber(const QString& caption) override { shown.stepNumber = caption; }
    void setStepTitle(const QString& caption) override { shown.title = caption; }
    void clearDescription() override { shown.description.clear(); }
    void appendDescription(const QString& line) override { shown.description.append(line); }
    void showMissingFileBox(const QString& text) override { shown.boxes.push_back({"missing file", text, {}}); }

    WindowState shown;
};

StepList HeldList()
{
    if (!StepTexts)
        return StepList::None;
    return StepTexts->isEmpty() ? StepList::Empty : StepList::Lines;
}

void PrintTo(StepList list, std::ostream* out)
{
    *out << (list == StepList::None ? "no step list" : list == StepList::Empty ? "an empty step list" : "step lines");
}

template <typename Value>
std::string Printed(const Value& value)
{
    std::ostringstream out;
    PrintTo(value, &out);
    return out.str();
}

class BadInputTest : public WindowFixture, public testing::WithParamInterface<BadInput> {
protected:
    // The window's state, painted once so that drawing it is part of the test, and
    // the boxes shown since the last call.
    WindowState state()
    {
        window->grab();
        WindowState now{window->Panel1->caption(), window->Panel2->caption(), description(), MarkerLine, boxes};
        boxes.clear();
        return now;
    }

    // What the loader gives, then what the start and a Next show on a recording view
    // with the boxes reported, each fault caught as the window's handlers catch it.
    std::string loadStartAndNext()
    {
        std::string outcome;
        try {
            outcome = std::to_string(LoadStepFile(StepFile).size()) + " lines";
        } catch (const FileOpenFault& fault) {
            outcome = fault.what();
        }
        RecordingView view;
        GuardEvent([&view] { StartSequence(view); });
        outcome += "\n" + Printed(taken(view)) + ", " + Printed(HeldList());
        GuardEvent([&view] { NextStep(view); });
        return outcome + "\n" + Printed(taken(view));
    }

    // The view's state with the boxes shown since the last call.
    WindowState taken(RecordingView& view)
    {
        WindowState now = view.shown;
        now.markerLine = MarkerLine;
        now.boxes.insert(now.boxes.end(), boxes.begin(), boxes.end());
        view.shown.boxes.clear();
        boxes.clear();
        return now;
    }

    // Every box recorded, and whether one came up while the main window was on screen.
    bool boxOverTheWindow = false;
    ScopedErrorBoxHandler recordedOverTheWindow{[this](const QString& caption, const QString& text,
                                                       const QString& details) {
        boxOverTheWindow = boxOverTheWindow || (window && window->windowHandle() && window->windowHandle()->isVisible());
        boxes.push_back({caption, text, details});
    }};
};

TEST_P(BadInputTest, LeavesItsStateAndAnswersTheNextClick)
{
    const BadInput& input = GetParam();
    input.prepare(workDir);
    if (input.closedToRoot && CanDropPrivileges()) {
        // Without the window, which belongs to this process's root user.
        const std::string expected = "Datei text.txt kann nicht ge\xC3\xB6" "ffnet werden\n" +
                                     Printed(WindowState{"", "", {}, 0, {CannotOpenBox}}) + ", " +
                                     Printed(StepList::Empty) + "\n" +
                                     Printed(WindowState{"2", "", {}, 0, {IndexFault(1)}});
        EXPECT_EQ(RunAsNobody([this] { return loadStartAndNext(); }), expected);
        return;
    }
    show();
    // A box of the start comes up before the main window.
    EXPECT_FALSE(boxOverTheWindow);
    EXPECT_EQ(state(), input.afterStart);
    EXPECT_EQ(HeldList(), input.list);
    EXPECT_TRUE(window->LPT11->isChecked());
    EXPECT_TRUE(window->isVisible());
    input.betweenStartAndNext(workDir);
    clickNext();
    EXPECT_EQ(state(), input.afterNext);
    EXPECT_TRUE(window->isVisible());
    closeWindow();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(StepTexts.has_value());
}

INSTANTIATE_TEST_SUITE_P(StepFiles, BadInputTest, testing::ValuesIn(Inputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.id); });
} // namespace
