#include "hardware/InstalledBus.h"
#include "hardware/SystemPortBus.h"
#include "ui/ApplicationStart.h"

#include <QApplication>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees the program name alone, so none of
    // its own options (-reverse, -style, ...) can change the program.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    const InstalledBus<SystemPortBus> ports;
    return RunApplication(application);
}
