// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include "desktop/ScreenCentre.h"
#include "ui/LineBreaks.h"

#include <QMessageBox>
#include <QTextDocument>

#include <utility>

namespace {
ErrorBoxHandler errorBoxHandler;

// A message box takes its final size in its show event, before it comes up: it is
// centred then.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

void ShowModalErrorBox(const QString& caption, const QString& text, const QString& details)
{
    CentredMessageBox box(QMessageBox::Critical, caption, WithLfLineBreaks(text), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    // The details name files and programs of the system: shown as they stand, never as
    // rich text (which would also follow links).
    if (!details.isEmpty())
        box.setInformativeText(Qt::convertFromPlainText(details));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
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
