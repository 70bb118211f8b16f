#include "WindowFixture.h"

#include "MessageBoxes.h"
#include "PortIo.h"
#include "Sequence.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

WindowFixture::WindowFixture()
{
    // The program-wide state as the program starts, whatever an earlier test left.
    Step = 0;
    MarkerLine = 0;
    UsePortBus(&bus);
    SetErrorBoxHandler([this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); });
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
}

WindowFixture::~WindowFixture()
{
    if (window && window->isVisible())
        window->close();
    window.reset();
    FreeStepTexts();
    SetErrorBoxHandler(nullptr);
    UsePortBus(nullptr);
}

TMain& WindowFixture::show()
{
    window = std::make_unique<TMain>();
    window->show();
    return *window;
}

void WindowFixture::clickNext()
{
    QTest::mouseClick(window->BT_next, Qt::LeftButton);
}

QStringList WindowFixture::description() const
{
    // Block by block, as the box holds them: its plain text would turn no-break
    // spaces into blanks.
    const QTextDocument* document = window->Memo1->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines == QStringList{QString()} ? QStringList{} : lines;
}

void WindowFixture::closeWindow()
{
    window->close();
}
