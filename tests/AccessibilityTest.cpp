/*
 * Checks what a screen reader is told about the main window, by querying Qt's accessible interface
 * of its widgets instead of the widgets themselves. Each test writes a step file, shows the window
 * through the fixture and compares name, description, visibility and role, at the start and again
 * after a step change and a result. The step file has to exist before the window is shown.
 */
#include "sequence/Sequence.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
struct Read {
    QString name;
    QString description;
    bool invisible;
    QAccessible::Role role;
};

// A widget without an interface yields a marker name and NoRole, so the comparison fails with a
// readable message instead of dereferencing null.
Read ReadAloud(QWidget* widget)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    if (!element)
        return {QStringLiteral("<no accessible interface>"), {}, true, QAccessible::NoRole};
    return {element->text(QAccessible::Name), element->text(QAccessible::Description),
            static_cast<bool>(element->state().invisible), element->role()};
}

class AccessibilityTest : public WindowFixture {};
} // namespace

TEST_F(AccessibilityTest, ElementsReadWhatTheyShowAndWhatTheyAre)
{
    // The title covers both uses of the ampersand: a doubled one is read as a single "&", a lone
    // one marks a shortcut and is dropped, which gives "Save & Load Now".
    writeStepFile("#1\r\nSave && Load &Now\r\nline\r\n#2\r\nSecond\r\n#3\r\n");
    TMain& main = show();
    struct Expected {
        const char* name;
        QWidget* widget;
        Read read;
    };
    // The result panel and its label are expected invisible, as no result has been shown yet.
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
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main.Panel1)->text(QAccessible::Value), QStringLiteral("2"));
    EXPECT_EQ(ReadAloud(main.Panel2).name, QStringLiteral("R&D step"));

    // One byte is read as two hex digits, so 0x0F keeps its leading zero, and showing it makes
    // both panel and label visible.
    ShowResult(main, 0x0F);
    EXPECT_EQ(ReadAloud(main.P_result).name, QStringLiteral("0F"));
    EXPECT_FALSE(ReadAloud(main.P_result).invisible);
    EXPECT_FALSE(ReadAloud(main.Label1).invisible);

    // The result label names the result panel for readers that follow relations.
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(main.P_result);
    const auto labels = result->relations(QAccessible::Label);
    // Stops the test here on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), main.Label1);
}
