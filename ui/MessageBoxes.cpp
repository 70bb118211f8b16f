#include "MessageBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {
ErrorBoxHandler errorBoxHandler;

void CentreOnScreen(QWidget& box)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
}

void ShowModalErrorBox(const QString& caption, const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Critical, caption, shown, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    // The box takes its final size as it is shown: centre it then.
    box.show();
    CentreOnScreen(box);
    box.exec();
}
} // namespace

void ShowErrorBox(const QString& caption, const QString& text)
{
    if (errorBoxHandler)
        errorBoxHandler(caption, text);
    else
        ShowModalErrorBox(caption, text);
}

void SetErrorBoxHandler(ErrorBoxHandler handler)
{
    errorBoxHandler = std::move(handler);
}
