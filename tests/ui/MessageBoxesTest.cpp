// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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
} // namespace
