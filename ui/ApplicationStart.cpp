#include "ApplicationStart.h"

#include "Hauptunit.h"
#include "Info.h"
#include "Pictures.h"

#include <QApplication>
#include <QIcon>

void PresentApplication()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon(ProgramIconPicture()));
}

int RunApplication(QApplication& application)
{
    PresentApplication();
    TMain Main;
    TAboutBox AboutBox(&Main);
    Main.setAboutBox(AboutBox);
    Main.show();
    return application.exec();
}
