// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TraceFileDialog.h"

#include "hardware/Fault.h"

#include <QDir>
#include <QFileInfo>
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
    // The name field, by the object name that Qt's form gives it.
    nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameEdit)
        throw Fault("The save dialog has no name field");
}

void TraceFileDialog::accept()
{
    const QString name = nameEdit->text();
    if (name.isEmpty())
        return;
    const QFileInfo target(directory().filePath(HomeExpanded(name)));
    if (target.isDir()) {
        setDirectory(target.absoluteFilePath());
        nameEdit->clear();
        return;
    }
    if (target.exists() && !mayReplace(target))
        return;
    chosen = target.absoluteFilePath();
    QDialog::accept();
}

bool TraceFileDialog::mayReplace(const QFileInfo& target)
{
    return QMessageBox::warning(this, windowTitle(),
                                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
