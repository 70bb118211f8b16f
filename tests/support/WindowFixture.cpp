// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowFixture.h"

#include "tests/support/ProgramState.h"
#include "ui/Panel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Puts up the main window for a test, works it by clicks and reads back what it displays.
// Constructor and destructor both reset the program-wide state, and the methods that click, read
// or close need show() to have made the window first. The step text made here ends in a bare "#15"
// after the fourteen full steps.
QByteArray FullPassStepFile()
{
    QByteArray text;
    for (int step = 1; step <= 14; ++step)
        text += "#" + QByteArray::number(step) + "\r\nTitle " + QByteArray::number(step) + "\r\nWhat step " +
                QByteArray::number(step) + " shows\r\n";
    return text + "#15\r\n";
}

WindowFixture::WindowFixture()
{
    ResetProgramState();
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
}

WindowFixture::~WindowFixture()
{
    if (window && window->isVisible())
        window->close();
    // The box was made with a pointer to the window, so it goes first; both go before the state is
    // reset.
    aboutBox.reset();
    window.reset();
    ResetProgramState();
}

TMain& WindowFixture::show(const PortRows& rows, const std::function<void(TMain&)>& beforeShow)
{
    aboutBox.reset(); // the box belongs to the window it was made for
    window = std::make_unique<TMain>(rows);
    aboutBox = std::make_unique<TAboutBox>(window.get());
    window->setAboutBox(*aboutBox);
    if (beforeShow)
        beforeShow(*window);
    window->show();
    return *window;
}

void WindowFixture::clickNext()
{
    QTest::mouseClick(window->BT_next, Qt::LeftButton);
}

void WindowFixture::walkTo(int step)
{
    // A caption that is no number counts as 0 and is clicked past; the bound ends the loop if the
    // step never comes.
    for (int clicks = 0; clicks < 14 && window->Panel1->caption().toInt() < step; ++clicks)
        clickNext();
    // A failure here leaves walkTo only; the calling test goes on.
    ASSERT_EQ(window->Panel1->caption(), QString::number(step));
}

QStringList WindowFixture::description() const
{
    // Block by block, as the box holds them: its plain text would turn no-break
    // spaces into blanks.
    const QTextDocument* document = window->Memo1->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // An empty document still has one empty block, which counts as no lines.
    return lines == QStringList{QString()} ? QStringList{} : lines;
}

void WindowFixture::closeWindow()
{
    window->close();
}
