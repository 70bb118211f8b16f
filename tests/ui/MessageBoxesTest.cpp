// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
struct SeenBox {
    bool found = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre;
    int textWidth = 0;    // the width the box's text takes
    int literalWidth = 0; // the width of its characters, markup and all, on one line
    QString details;      // the informative text as the box shows it
    bool detailsWrap = true;     // whether its label wraps the lines further
    int detailsWidth = 0;        // the width of its label
    int widestDetailsLine = 0;   // of the lines, in its label's font
    bool insideScreen = false;
};

// Looks at the modal box once it is up, then presses its only button.
void InspectAndCloseModalBox(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.found = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                seen.textWidth = label->sizeHint().width();
                seen.literalWidth = label->fontMetrics().horizontalAdvance(box->text());
            }
        }
        seen.details = QTextDocumentFragment::fromHtml(box->informativeText()).toPlainText();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != box->informativeText())
                continue;
            seen.detailsWrap = label->wordWrap();
            seen.detailsWidth = label->contentsRect().width();
            for (const QString& line : seen.details.split(QLatin1Char('\n')))
                seen.widestDetailsLine = qMax(seen.widestDetailsLine, label->fontMetrics().horizontalAdvance(line));
        }
        seen.insideScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.centre = box->frameGeometry().center();
        box->buttons().front()->click();
    });
}

TEST(MessageBoxesTest, ErrorBoxIsModalCentredWithAnErrorIconAndOneOk)
{
    const ScopedErrorBoxHandler modal(nullptr);
    SeenBox seen;
    InspectAndCloseModalBox(seen);
    ShowErrorBox("Fehler", "first\rsecond\rthird");
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, "Fehler");
    EXPECT_EQ(seen.text, "first\nsecond\nthird"); // each lone CR breaks the line
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2);
}

TEST(MessageBoxesTest, ErrorBoxShowsMarkupAsTextInItsMessageAndItsDetails)
{
    const ScopedErrorBoxHandler modal(nullptr);
    SeenBox seen;
    InspectAndCloseModalBox(seen);
    const QString details = QStringLiteral("LPT1 @378: <a href=\"file:///etc\">held</a> & busy.\nsecond line");
    ShowErrorBox("Velmora", "<b>not bold</b>", details);
    ASSERT_TRUE(seen.found);
    // Shown as markup, the text would take the width of "not bold" in bold alone.
    EXPECT_GT(seen.literalWidth, 0);
    EXPECT_GE(seen.textWidth, seen.literalWidth);
    EXPECT_EQ(seen.details, details);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // closed again
}
// Refusal reasons as the port code gives them, with "I/O", paths, commands and
// hyphens: the box shows every word whole, in lines broken at blanks that its label
// does not wrap again and that fit it, and it stays on the screen. The last is longer
// than a line of the box in any font (more than 1000 px at 5 px a character).
TEST(MessageBoxesTest, ErrorBoxBreaksItsLinesAtBlanksAlone)
{
    const QString reasons[] = {
        QStringLiteral("LPT1 @378: the kernel knows no port at 378, and direct port I/O does not exist on this "
                       "kernel (ENOSYS).\nvelmora-ports tells more."),
        QStringLiteral("LPT2 @278: the kernel drives it as parport1, but /dev/parport1 is missing.\nLoad it with sudo "
                       "modprobe ppdev.\nvelmora-ports tells more."),
        QStringLiteral("LPT1 @378: Velmora cannot tell whether another program holds the port: "
                       "/proc/sys/dev/parport/parport0/devices/active cannot be read (a read-only file system); "
                       "Velmora does not claim a port it cannot check."),
    };
    const ScopedErrorBoxHandler modal(nullptr);
    for (const QString& reason : reasons) {
        SeenBox seen;
        InspectAndCloseModalBox(seen);
        ShowErrorBox("Velmora", "Privilegierte Anweisung.", reason);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.details.split(QRegularExpression("\\s+")), reason.split(QRegularExpression("\\s+")))
            << seen.details.toStdString();
        if (&reason == &reasons[2]) {
            EXPECT_TRUE(seen.details.contains(QLatin1Char('\n'))) << "one line";
        }
        EXPECT_FALSE(seen.detailsWrap);
        EXPECT_LE(seen.widestDetailsLine, seen.detailsWidth) << "a line is cut";
        EXPECT_TRUE(seen.insideScreen);
    }
}
} // namespace
