// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxes.h"

#include "desktop/ScreenCentre.h"
#include "ui/LineBreaks.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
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

// How wide a line of the box's text may be: as Qt's message boxes reckon it, half the
// screen's width and no more than 500 px.
int LineWidth(const QWidget& box)
{
    return qMin(box.screen()->availableGeometry().width() / 2, 500);
}

void ShowModalErrorBox(const QString& caption, const QString& text, const QString& details)
{
    CentredMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::NoButton);
    // The box's texts come in lines broken at blanks alone, which its labels keep:
    // "I/O", a path or a command stays whole, where Qt's own wrapping would end a line
    // after a "/" or a hyphen.
    box.ensurePolished();
    const QFontMetrics metrics = box.fontMetrics();
    box.setTextFormat(Qt::PlainText);
    box.setText(WrappedAtBlanks(WithLfLineBreaks(text), metrics, LineWidth(box)));
    // The details name files and programs of the system: shown as they stand, never as
    // rich text (which would also follow links).
    if (!details.isEmpty()) {
        box.setInformativeText(Qt::convertFromPlainText(WrappedAtBlanks(details, metrics, LineWidth(box))));
        if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            informative->setWordWrap(false);
    }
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
