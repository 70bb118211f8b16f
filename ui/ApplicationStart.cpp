#include "ui/ApplicationStart.h"

#include "ui/Hauptunit.h"
#include "ui/Info.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QIcon>

void PresentApplication()
{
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
