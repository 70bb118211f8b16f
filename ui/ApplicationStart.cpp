// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ApplicationStart.h"

#include "ui/Hauptunit.h"
#include "ui/Info.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace {
// The program writes no files, and Qt's dialogs would: they keep their state (a file
// dialog's folder history, a colour dialog's colours) in the user's QtProject.conf,
// even when cancelled. Their settings go below /dev/null, a file, where no folder can
// be made: none are read or written there, and the system's are still read. The
// desktop's own dialogs (GTK's file chooser) write histories of their own, and a
// QFileDialog makes the desktop's dialog as soon as it is constructed, before any
// option of its own can turn that off: so Qt's own dialogs serve throughout.
void KeepDialogsFromWritingSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
} // namespace

void PresentApplication()
{
    KeepDialogsFromWritingSettings();
    // The name, not the display name: Qt appends a display name to every window's
    // caption, and the about box's caption is "About" alone. The display name
    // (the error report's caption) falls back to this name.
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon(ProgramIconPicture()));
}

int RunApplication(QApplication& application, const PortRows& rows, const BesideMainWindow& beside)
{
    PresentApplication();
    TMain Main(rows);
    TAboutBox AboutBox(&Main);
    Main.setAboutBox(AboutBox);
    // Placed before the windows beside it, which go by where it is.
    Main.placeOnScreen();
    if (beside)
        beside(Main);
    Main.show();
    return application.exec();
}
