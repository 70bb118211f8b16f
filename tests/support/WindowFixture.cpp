#include "WindowFixture.h"

#include "MessageBoxes.h"
#include "PortIo.h"
#include "Panel.h"
#include "Sequence.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
    Step = 0;
    MarkerLine = 0;
    FreeStepTexts();
    UsePortBus(&bus);
    SetErrorBoxHandler([this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); });
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
}

WindowFixture::~WindowFixture()
{
    if (window && window->isVisible())
        window->close();
    aboutBox.reset();
    window.reset();
    FreeStepTexts();
    SetErrorBoxHandler(nullptr);
    UsePortBus(nullptr);
}

TMain& WindowFixture::show()
{
    aboutBox.reset(); // the box belongs to the window it was made for
    window = std::make_unique<TMain>();
    aboutBox = std::make_unique<TAboutBox>(window.get());
    window->setAboutBox(*aboutBox);
    window->show();
    return *window;
}

void WindowFixture::clickNext()
{
    QTest::mouseClick(window->BT_next, Qt::LeftButton);
}

void WindowFixture::walkTo(int step)
{
    for (int clicks = 0; clicks < 14 && window->Panel1->caption().toInt() < step; ++clicks)
        clickNext();
    ASSERT_EQ(window->Panel1->caption(), QString::number(step));
}

QStringList WindowFixture::description() const
{
    const QString text = window->Memo1->toPlainText();
    return text.isEmpty() && window->Memo1->document()->blockCount() <= 1 ? QStringList{} : text.split(QLatin1Char('\n'));
}

void WindowFixture::closeWindow()
{
    window->close();
}
