// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's save dialog takes the name in its name field as it stands: quotes are
// part of the name, a folder's name opens the folder and empties the field, a leading ~
// is the home folder, and only a file that is there by that very name brings the
// question whether to replace it.
#include "sim/TraceFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
// Answers every question box that comes up while the object lives, with the given
// button, and notes its text; closes any other modal window, noting its title, so that
// a test never waits on one.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer) : answer(answer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { answerOpenBox(); });
        timer.start(10);
    }

    QStringList asked;

private:
    void answerOpenBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* button = box ? box->button(answer) : nullptr;
        asked << (box ? box->text() : QStringLiteral("unexpected window: ") + modal->windowTitle());
        if (button)
            button->click();
        else
            modal->close();
    }

    QMessageBox::StandardButton answer;
    QTimer timer;
};

struct NameCase {
    const char* typed;
    QMessageBox::StandardButton answer; // to a question whether to replace a file
    const char* chosen;                 // in the folder; "" when the dialog stays open
    const char* question;               // "" when none is asked
    const char* shownFolder;            // the folder shown afterwards, in the folder
    const char* nameLeft;               // the name field afterwards
};

constexpr const char* ExistingQuestion = "my trace.vcd already exists.\nDo you want to replace it?";
constexpr const char* QuotedQuestion = "\"quoted.vcd\" already exists.\nDo you want to replace it?";

class TraceFileDialogTest : public ::testing::Test {
protected:
    // The folder "top" holds the files my trace.vcd and "quoted.vcd" (its quotes in
    // its name), the folder "sub" and the home folder "home".
    TraceFileDialogTest() : previousHome(qgetenv("HOME"))
    {
        QFile existing(inFolder("my trace.vcd"));
        QFile quoted(inFolder(R"("quoted.vcd")"));
        if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("top")) || !existing.open(QIODevice::WriteOnly)
            || !quoted.open(QIODevice::WriteOnly) || !QDir(inFolder("")).mkdir(QStringLiteral("sub"))
            || !QDir(inFolder("")).mkdir(QStringLiteral("home")))
            throw std::runtime_error("cannot make the folder of the test");
        qputenv("HOME", QFile::encodeName(inFolder("home")));
    }
    ~TraceFileDialogTest() override { qputenv("HOME", previousHome); }

    // The name in the folder "top"; "../x" leaves it.
    QString inFolder(const char* name) const
    {
        return QDir::cleanPath(folder.filePath(QStringLiteral("top/") + QString::fromUtf8(name)));
    }

    QTemporaryDir folder;
    QByteArray previousHome;
};
} // namespace

// The dialog as the program makes it, with the name typed over the one proposed in the
// field that has the focus when it comes up, and Return pressed there, as the user does.
TEST_F(TraceFileDialogTest, TakesTheTypedNameAsItStands)
{
    const NameCase cases[] = {
        {R"("my trace.vcd")", QMessageBox::No, R"("my trace.vcd")", "", ".", R"("my trace.vcd")"},
        {R"("a" "b")", QMessageBox::No, R"("a" "b")", "", ".", R"("a" "b")"},
        {"~/x.vcd", QMessageBox::No, "home/x.vcd", "", ".", "~/x.vcd"},
        {R"("~/x.vcd")", QMessageBox::No, R"("~/x.vcd")", "", ".", R"("~/x.vcd")"},
        {"sub/x.vcd", QMessageBox::No, "sub/x.vcd", "", ".", "sub/x.vcd"},
        {"sub", QMessageBox::No, "", "", "sub", ""},
        {"~", QMessageBox::No, "", "", "home", ""},
        {"..", QMessageBox::No, "", "", "..", ""},
        {"my trace.vcd", QMessageBox::No, "", ExistingQuestion, ".", "my trace.vcd"},
        {"my trace.vcd", QMessageBox::Yes, "my trace.vcd", ExistingQuestion, ".", "my trace.vcd"},
        {R"("quoted.vcd")", QMessageBox::No, "", QuotedQuestion, ".", R"("quoted.vcd")"},
        {R"("quoted.vcd")", QMessageBox::Yes, R"("quoted.vcd")", QuotedQuestion, ".", R"("quoted.vcd")"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TraceFileDialog dialog(nullptr, QStringLiteral("Save trace"), inFolder("velmora-trace.vcd"),
                               QStringLiteral("Value change dumps (*.vcd);;All files (*)"));
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* nameEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(nameEdit, nullptr);
        ASSERT_EQ(nameEdit->text(), QStringLiteral("velmora-trace.vcd"));
        nameEdit->clear();
        QTest::keyClicks(nameEdit, QString::fromUtf8(c.typed));
        QuestionAnswerer answerer(c.answer);
        QTest::keyClick(nameEdit, Qt::Key_Return);

        const bool stayedOpen = *c.chosen == '\0';
        EXPECT_EQ(dialog.isVisible(), stayedOpen);
        EXPECT_EQ(dialog.result(), stayedOpen ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(dialog.chosenPath().toStdString(), stayedOpen ? std::string() : inFolder(c.chosen).toStdString());
        EXPECT_EQ(answerer.asked.join(QLatin1Char('|')).toStdString(), c.question);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), inFolder(c.shownFolder).toStdString());
        EXPECT_EQ(nameEdit->text().toStdString(), c.nameLeft);
    }
}
