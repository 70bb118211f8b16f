#include "ui/MessageBoxes.h"

#include "ui/LineBreaks.h"
#include "ui/ScreenCentre.h"

#include <QMessageBox>

#include <utility>

namespace {
ErrorBoxHandler errorBoxHandler;

void ShowModalErrorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, WithLfLineBreaks(text), QMessageBox::NoButton);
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

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler)
{
    return std::exchange(errorBoxHandler, std::move(handler));
}
