#include "ApplicationStart.h"
#include "PortIo.h"
#include "SystemPortBus.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SystemPortBus ports;
    UsePortBus(&ports);
    return RunApplication(application);
}
