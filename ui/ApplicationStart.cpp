#include "ApplicationStart.h"

#include "Hauptunit.h"

#include <QApplication>

int RunApplication(QApplication& application)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    TMain Main;
    Main.show();
    return application.exec();
}
