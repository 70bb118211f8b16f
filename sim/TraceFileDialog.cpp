// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TraceFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {
// A leading ~ stands for the home folder, as in the shell.
QString HomeExpanded(const QString& name)
{
    if (name == QStringLiteral("~") || name.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + name.mid(1);
    return name;
}
} // namespace

TraceFileDialog::TraceFileDialog(QWidget* parent, const QString& caption, const QString& proposedPath,
                                 const QString& filter)
    : QFileDialog(parent, caption, proposedPath, filter)
{
    // Qt's own dialog, which has the name field (the program also turns the desktop's
    // dialogs off before any dialog is made: see PresentApplication).
    setOption(DontUseNativeDialog);
    setAcceptMode(AcceptSave);
    connect(this, &QFileDialog::fileSelected, this, [this](const QString& file) { chosen = file; });
}

void TraceFileDialog::accept()
{
    QLineEdit* const field = nameField();
    const QString name = field ? field->text() : QString();
    const QFileInfo target(directory().filePath(HomeExpanded(name)));
    if (field && target.isDir()) {
        setDirectory(target.absoluteFilePath());
        field->clear();
    } else if (name.contains(QLatin1Char('"'))) {
        acceptQuotedName(target);
    } else {
        QFileDialog::accept();
    }
}

QLineEdit* TraceFileDialog::nameField() const
{
    const QString label = labelText(FileName);
    for (const QLabel* shown : findChildren<QLabel*>()) {
        if (shown->text() == label)
            return qobject_cast<QLineEdit*>(shown->buddy());
    }
    return nullptr;
}

void TraceFileDialog::acceptQuotedName(const QFileInfo& target)
{
    if (target.exists() && !mayReplace(target))
        return;
    // Told as QFileDialog tells a selection (a receiver given to open() hears of it so).
    const QString path = target.absoluteFilePath();
    emit filesSelected({path});
    emit fileSelected(path);
    done(Accepted);
}

bool TraceFileDialog::mayReplace(const QFileInfo& target)
{
    return QMessageBox::warning(this, windowTitle(),
                                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
