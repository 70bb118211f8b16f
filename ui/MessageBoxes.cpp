#include "ui/MessageBoxes.h"

#include "ui/LineBreaks.h"
#include "ui/ScreenCentre.h"

#include <QMessageBox>
#include <QTextDocument>

#include <utility>

namespace {
ErrorBoxHandler errorBoxHandler;

void ShowModalErrorBox(const QString& caption, const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, caption, WithLfLineBreaks(text), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    // The details name files and programs of the system: shown as they stand, never as
    // rich text (which would also follow links).
    if (!details.isEmpty())
        box.setInformativeText(Qt::convertFromPlainText(details));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    // The box takes its final size as it is shown: centre it then.
    box.show();
    CentreOnScreen(box);
    box.exec();
}
} // namespace

void ShowErrorBox(const QString& caption, const QString& text, const QString& details)
{
    if (errorBoxHandler)
        errorBoxHandler(caption, text, details);
    else
        ShowModalErrorBox(caption, text, details);
}

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler)
{
    return std::exchange(errorBoxHandler, std::move(handler));
}
