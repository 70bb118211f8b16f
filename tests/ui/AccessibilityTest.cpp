// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Announcer.h"
#include "sequence/Sequence.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Holds what an element reports to a screen reader, and serves for both the expected and the
// actual values.
struct Read {
    QString name;
    QString description;
    bool invisible;
    QAccessible::Role role;
};

// A widget without an accessible interface gives a placeholder name and NoRole instead of a null
// access, so the comparison fails with a readable text.
Read ReadAloud(QWidget* widget)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    if (!element)
        return {QStringLiteral("<no accessible interface>"), {}, true, QAccessible::NoRole};
    // The state is a one-bit field; the cast avoids a narrowing conversion to bool inside the
    // braces.
    return {element->text(QAccessible::Name), element->text(QAccessible::Description),
            static_cast<bool>(element->state().invisible), element->role()};
}

class AccessibilityTest : public WindowFixture {};

// The names that an element had each time it was shown: Qt tells screen readers of
// each show (the AT-SPI bridge as object:state-changed:showing), and the offscreen
// platform has no bridge to watch.
class ShownNames : public QObject {
public:
    explicit ShownNames(QWidget& watched) { watched.installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            names.append(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        return false;
    }
};
} // namespace

TEST_F(AccessibilityTest, ElementsReadWhatTheyShowAndWhatTheyAre)
{
    // In the title "&&" stands for a plain ampersand and a single "&" marks a shortcut letter.
    // "Save && Load &Now" must therefore be read as "Save & Load Now".
    writeStepFile("#1\r\nSave && Load &Now\r\nline\r\n#2\r\nSecond\r\n#3\r\n");
    TMain& main = show();
    struct Expected {
        const char* name;
        QWidget* widget;
        Read read;
    };
    // The result panel and its label exist from the start but are hidden, so they must report
    // themselves invisible. The description box is named by its purpose, not by its contents.
    const Expected atStart[] = {
        {"step number", main.Panel1, {QStringLiteral("1"), QStringLiteral("Step number"), false, QAccessible::StaticText}},
        {"step title", main.Panel2,
         {QStringLiteral("Save & Load Now"), QStringLiteral("Step title"), false, QAccessible::StaticText}},
        {"result", main.P_result, {QString(), QStringLiteral("Result"), true, QAccessible::StaticText}},
        {"result label", main.Label1, {QStringLiteral("Result:"), QString(), true, QAccessible::StaticText}},
        {"description box", main.Memo1, {QStringLiteral("Step description"), QString(), false, QAccessible::EditableText}},
    };
    for (const Expected& row : atStart) {
        SCOPED_TRACE(row.name);
        const Read read = ReadAloud(row.widget);
        EXPECT_EQ(read.name, row.read.name);
        EXPECT_EQ(read.description, row.read.description);
        EXPECT_EQ(read.invisible, row.read.invisible);
        EXPECT_EQ(read.role, row.read.role);
    }
}

TEST_F(AccessibilityTest, NamesFollowStepAndResult)
{
    writeStepFile("#1\r\nFirst\r\n#2\r\nR&&D &step\r\ntext\r\n#3\r\n");
    TMain& main = show();
    clickNext();
    EXPECT_EQ(ReadAloud(main.Panel1).name, QStringLiteral("2"));
    // Readers may ask for the value instead of the name, so both have to follow the step.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main.Panel1)->text(QAccessible::Value), QStringLiteral("2"));
    EXPECT_EQ(ReadAloud(main.Panel2).name, QStringLiteral("R&D step"));

    ShowResult(main, 0x0F);
    // The value keeps its leading zero: 0x0F reads as "0F", not "F".
    EXPECT_EQ(ReadAloud(main.P_result).name, QStringLiteral("0F"));
    EXPECT_FALSE(ReadAloud(main.P_result).invisible);
    EXPECT_FALSE(ReadAloud(main.Label1).invisible);

    // The result label names the result panel for readers that follow relations.
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(main.P_result);
    // Each entry pairs a related element with the kind of relation. The size is asserted before
    // front(), which needs a non-empty list.
    const auto labels = result->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), main.Label1);
}

TEST_F(AccessibilityTest, NextAnnouncesTheNewStepsNumberAndTitle)
{
    writeStepFile("#1\r\nFirst\r\n#2\r\nR&&D &step\r\ntext\r\n#3\r\nThird\r\n#4\r\n");
    TMain& main = show();
    EXPECT_EQ(ReadAloud(main.StepAnnouncer).role, QAccessible::Notification);
    EXPECT_TRUE(ReadAloud(main.StepAnnouncer).invisible) << "nothing to announce at the start";
    // Has to be installed before the first click, or the show for step 2 would be missed.
    const ShownNames announced(*main.StepAnnouncer);
    clickNext();
    // A widget that is already visible gets no new Show event, so the second entry appears only if
    // the announcer was hidden and shown again between the steps.
    clickNext();
    EXPECT_EQ(announced.names, (QStringList{QStringLiteral("Step 2: R&D step"), QStringLiteral("Step 3: Third")}));
    EXPECT_FALSE(ReadAloud(main.StepAnnouncer).invisible);
    // Grabbed while the announcer is visible and compared with a grab after hiding it. Equal
    // pictures mean that it reaches screen readers without changing what is seen.
    const QImage announcing = main.grab().toImage();
    main.StepAnnouncer->hide();
    EXPECT_EQ(main.grab().toImage(), announcing) << "the announcer draws nothing";
}
