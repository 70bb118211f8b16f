#include "ApplicationStart.h"

#include "Hauptunit.h"

#include <QApplication>

int RunApplication(QApplication& application, const BesideMainWindow& beside)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    TMain Main;
    if (beside)
        beside(Main);
    Main.show();
    return application.exec();
}
