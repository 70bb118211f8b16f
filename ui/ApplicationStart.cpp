#include "ApplicationStart.h"

#include "Hauptunit.h"

#include <QApplication>

int RunApplication(QApplication& application, const BesideMainWindow& beside)
{
    // The application title. Set as the name, not the display name, which the window
    // system would append to every other window's caption ("Fehler — Velmora").
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    TMain Main;
    if (beside)
        beside(Main);
    Main.show();
    return application.exec();
}
