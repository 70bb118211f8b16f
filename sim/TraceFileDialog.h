// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QFileInfo;
class QLineEdit;

// The save dialog of the trace: Qt's own file dialog, which takes the name in its name
// field as it stands. QFileDialog itself reads quotes there as separators of several
// names ("a" "b"), so that "my trace.vcd", typed with its quotes, would name
// my trace.vcd (and ask whether to replace it, when that file is there); and it keeps
// a folder's name in the field once it has opened the folder. Here a name that is a
// folder opens it and leaves the field empty, a leading ~ stands for the home folder,
// and a file that exists by that very name is replaced only once the user agrees.
class TraceFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // Proposes the file at proposedPath: its folder shown, its name in the name field.
    TraceFileDialog(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter);

    // The file that the user accepted: the name as typed, in the folder shown unless
    // the name is an absolute path or starts at the home folder. Empty until the
    // dialog is accepted.
    QString chosenPath() const { return chosen; }

protected:
    void accept() override;

private:
    // The field that the dialog labels as the one for the file name; none where Qt
    // lays its dialog out otherwise, and QFileDialog then reads the name itself.
    QLineEdit* nameField() const;
    // Accepts a name with quotes, which QFileDialog would split, as it stands.
    void acceptQuotedName(const QFileInfo& target);
    bool mayReplace(const QFileInfo& target);

    QString chosen;
};
