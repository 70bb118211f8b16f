/*
 * Walks the main window through step files and checks the title, description and number it shows,
 * where MarkerLine stands and which message boxes came up. A test puts text.txt in place first,
 * then calls show() for the first step and clickNext() for the following ones. MarkerLine and
 * StepTexts live outside the window and carry over from step to step, so the checks after a click
 * depend on the state the step before left.
 */
#include "sequence/Sequence.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QByteArray>
#include <QWindow>

#include "ui/MessageBoxes.h"

#include <sys/stat.h>

namespace {
// The literal is split because a hex escape takes in the hex digits that follow it: the b and e of
// "berschreitet" would become part of \xBC.
const QString ListIndexMessage = QString::fromUtf8("Der Index der Liste \xC3\xBC" "berschreitet das Maximum (%1)");

class ShowStepTest : public WindowFixture {
protected:
    QString title() const { return window->Panel2->caption(); }
    QString number() const { return window->Panel1->caption(); }
    ShownBox listIndexFault(int index) const { return {"Velmora", ListIndexMessage.arg(index)}; }
};

TEST_F(ShowStepTest, MarkerWithATrailingBlankIsNoMarker)
{
    writeStepFile("#1\r\nOne\r\nfirst\r\n#2 \r\nNot a title\r\nmore\r\n#2\r\nTwo\r\n#3\r\n");
    show();
    EXPECT_EQ(title(), "One");
    EXPECT_EQ(description(), (QStringList{"first", "#2 ", "Not a title", "more"}));
    EXPECT_EQ(MarkerLine, 6);
    clickNext();
    EXPECT_EQ(title(), "Two");
    EXPECT_EQ(description(), QStringList{});
    EXPECT_EQ(MarkerLine, 8); // a step without description lines moves on by exactly 2
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShowStepTest, LineEndsOfAnyKindReadTheSame)
{
    const QByteArray ends[] = {"\r\n", "\r", "\n"};
    for (const QByteArray& end : ends) {
        // Hex keeps the line end readable in a failure message: CR LF prints as 0d0a.
        SCOPED_TRACE(end.toHex().toStdString());
        writeStepFile("#1" + end + "One" + end + "a" + end + end + "b" + end + "#2" + end + "Two" + end + "#3" + end);
        show();
        EXPECT_EQ(title(), "One");
        EXPECT_EQ(description(), (QStringList{"a", "", "b"}));
        clickNext();
        EXPECT_EQ(title(), "Two");
        EXPECT_TRUE(boxes.empty());
        closeWindow();
    }
}

TEST_F(ShowStepTest, FileOfOnlyTheFirstMarkerAndATitleShowsTheTitleThenFaults)
{
    writeStepFile("#1\r\nLonely title\r\n");
    show();
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(title(), "Lonely title");
    EXPECT_EQ(description(), QStringList{});
    EXPECT_EQ(boxes, std::vector<ShownBox>{listIndexFault(2)});
    EXPECT_TRUE(window->isVisible());
    // The next Next carries on from the state left: same lines, same fault.
    clickNext();
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(title(), "Lonely title");
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.back(), listIndexFault(2));
}

TEST_F(ShowStepTest, FileEndingInsideADescriptionKeepsWhatWasShown)
{
    writeStepFile("#1\nOne\nkept\nalso kept\n");
    show();
    EXPECT_EQ(title(), "One");
    EXPECT_EQ(description(), (QStringList{"kept", "also kept"}));
    EXPECT_EQ(MarkerLine, 2);
    EXPECT_EQ(boxes, std::vector<ShownBox>{listIndexFault(4)});
}

TEST_F(ShowStepTest, DescriptionIsCutAfterLineOneThousand)
{
    QByteArray file = "#1\nOne\n";
    for (int line = 2; line <= 1002; ++line)
        file += "L" + QByteArray::number(line) + "\n";
    file += "#2\nTwo\n#3\n";
    writeStepFile(file);
    show();
    const QStringList shown = description();
    ASSERT_EQ(shown.size(), 999);
    EXPECT_EQ(shown.front(), "L2");
    EXPECT_EQ(shown.back(), "L1000");
    EXPECT_EQ(MarkerLine, 999);
    clickNext();
    EXPECT_EQ(title(), "L1000");
    // The bound is tested after a line is appended: this step shows exactly one line.
    EXPECT_EQ(description(), QStringList{"L1001"});
    EXPECT_EQ(MarkerLine, 1000);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShowStepTest, MissingFileIsReportedAndOnlyStepNumbersAreShown)
{
    // Starts as true so that the check below also fails if the handler is never called.
    bool windowUpDuringBox = true;
    const ScopedErrorBoxHandler watching([&](const QString& caption, const QString& text, const QString& details) {
        // windowHandle() is null until the native window has been created, so it is tested first.
        windowUpDuringBox = window->windowHandle() && window->windowHandle()->isVisible();
        boxes.push_back({caption, text, details});
    });
    show();
    EXPECT_FALSE(windowUpDuringBox); // the box comes up before the main window
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].text, "The file text.txt does not exists!\rI can not display messages for you.\r"
                             "Sorry. Close the programm please.");
    // No value stands for a missing file; a file that exists but cannot be opened leaves an empty
    // list instead.
    EXPECT_FALSE(StepTexts.has_value());
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(title(), "");
    EXPECT_EQ(description(), QStringList{});
    EXPECT_TRUE(window->LPT11->isChecked());
    clickNext();
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(title(), "");
    EXPECT_EQ(boxes.size(), 1u);
    closeWindow();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShowStepTest, DirectoryNamedLikeTheFileCountsAsMissing)
{
    ASSERT_EQ(::mkdir("text.txt", 0755), 0);
    show();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fehler");
}

TEST_F(ShowStepTest, FileThatCannotBeOpenedLeavesAnEmptyListAndFaultsOnNext)
{
    // A FIFO exists but gives no file to read, as root too.
    ASSERT_EQ(::mkfifo("text.txt", 0600), 0);
    show();
    EXPECT_EQ(boxes, (std::vector<ShownBox>{{"Velmora", QString::fromUtf8("Datei text.txt kann nicht ge\xC3\xB6" "ffnet werden.")}}));
    ASSERT_TRUE(StepTexts.has_value());
    EXPECT_TRUE(StepTexts->isEmpty());
    EXPECT_EQ(MarkerLine, 0);
    EXPECT_EQ(number(), "1");
    clickNext();
    EXPECT_EQ(number(), "2");
    // MarkerLine is 0 and the title is looked up one line after it, so the index reported is 1.
    EXPECT_EQ(boxes.back(), listIndexFault(1));
}
} // namespace
