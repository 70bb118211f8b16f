// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real main window and about box on a simulated port, for the script that
// takes the README's screenshots (scripts/screenshots). Start it in the folder that
// holds text.txt; with --kernel-ports PROC_ROOT, the port menu takes its card rows
// from the kernel's list under PROC_ROOT/sys/dev/parport, as the program does from
// /proc. It shows the main window, then answers every command line read from
// standard input with "ready X Y WIDTH HEIGHT", the frame of the window on top (with
// an open menu, of both), once that window is painted:
//   step N   click Next until step N is on display
//   about    choose About; the box stays up until "close"
//   close    click the about box's Close button
//   ports    open the Hardware /Portadress menu
//   quit     close the main window and end
#include "hardware/InstalledBus.h"
#include "hardware/SimulatedBus.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "ui/ApplicationStart.h"
#include "ui/Hauptunit.h"
#include "ui/Info.h"
#include "ui/Panel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
void ReportReady(QWidget& window, QWidget* popup = nullptr)
{
    if (!QTest::qWaitForWindowExposed(&window) || (popup && !QTest::qWaitForWindowExposed(popup)))
        std::cerr << "velmora_screenshot_driver: the window never came up\n";
    QTest::qWait(500); // lets the window manager and the window finish drawing
    const QRect frame = popup ? window.frameGeometry().united(popup->frameGeometry()) : window.frameGeometry();
    std::cout << "ready " << frame.x() << ' ' << frame.y() << ' ' << frame.width() << ' ' << frame.height()
              << std::endl;
}

class Driver {
public:
    Driver(TMain& main, TAboutBox& about) : main(main), about(about) {}

    // Runs one command; false for an unknown one.
    bool run(const std::string& command)
    {
        if (command.rfind("step ", 0) == 0)
            return clickToStep(QString::fromStdString(command.substr(5)));
        if (command == "about") {
            QTimer::singleShot(0, &about, [this] { ReportReady(about); });
            main.About1->trigger();
            return true;
        }
        if (command == "close") {
            about.OKButton->click();
            QTimer::singleShot(0, &main, [this] { ReportReady(main); });
            return true;
        }
        if (command == "ports") {
            main.MainMenu1->setActiveAction(main.HardwarePort1->menuAction());
            QTimer::singleShot(0, &main, [this] { ReportReady(main, main.HardwarePort1); });
            return true;
        }
        if (command == "quit") {
            main.close();
            return true;
        }
        return false;
    }

private:
    bool clickToStep(const QString& step)
    {
        for (int clicks = 0; main.Panel1->caption() != step; ++clicks) {
            if (clicks > 20 || !main.BT_next->isEnabled())
                return false;
            main.BT_next->click();
        }
        ReportReady(main);
        return true;
    }

    TMain& main;
    TAboutBox& about;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype kernelPorts = arguments.indexOf(QStringLiteral("--kernel-ports"));
    const PortRows rows =
        kernelPorts > 0 ? MenuPortRows(ParportDirectory(arguments.value(kernelPorts + 1).toStdString(), "/dev").ports())
                        : PortTable();
    const InstalledBus<SimulatedBus> port;
    PresentApplication();
    TMain Main(rows);
    TAboutBox AboutBox(&Main);
    Main.setAboutBox(AboutBox);
    Main.show();
    ReportReady(Main);

    Driver driver(Main, AboutBox);
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string command;
        if (!std::getline(std::cin, command)) {
            input.setEnabled(false);
            Main.close();
            return;
        }
        if (!driver.run(command)) {
            std::cerr << "velmora_screenshot_driver: cannot do '" << command << "'\n";
            std::cout << "failed" << std::endl;
        }
    });
    return application.exec();
}
