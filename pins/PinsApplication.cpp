// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PinsApplication.h"

#include "ui/Pictures.h"

#include <QApplication>
#include <QIcon>

// Gives the program its identity in Qt, shows the window and runs the event loop, which ends when
// the window closes or a termination signal comes.
void PresentPinsApplication()
{
    QApplication::setApplicationName(QStringLiteral("Velmora pins"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_PINS_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon(ProgramIconPicture()));
}

PinsApplication::PinsApplication(PortRows rows, std::size_t firstRow, PinsWindow::PortRelease release)
    : window(std::move(rows), firstRow, std::move(release))
{
    // The port is left before the loop is told to end. SIGINT, number 2, gives exit code 130, and
    // SIGTERM, 15, gives 143.
    QObject::connect(&termination, &TerminationSignals::received, &window, [this](int signalNumber) {
        window.leaveOnSignal();
        QCoreApplication::exit(128 + signalNumber);
    });
}

int PinsApplication::exec()
{
    window.show();
    return QApplication::exec();
}
