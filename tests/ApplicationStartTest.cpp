#include "ApplicationStart.h"
#include "Hauptunit.h"
#include "MessageBoxes.h"
#include "PortIo.h"
#include "TempWorkDir.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
TEST(ApplicationStart, RunsUnderTheTitleVelmoraUntilTheMainWindowCloses)
{
    TempWorkDir workDir;
    QCoreApplication::setApplicationName("something else");
    UsePortBus(nullptr); // every port access refused: the report shows the title
    QStringList captions;
    SetErrorBoxHandler([&captions](const QString& caption, const QString&) { captions << caption; });
    bool mainWindowWasShown = false;
    int ticks = 0;
    // Closes the main window once it is on screen, as the user would; gives up after
    // a few seconds so that a window that never comes up fails the test.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (++ticks > 250)
            QCoreApplication::exit(99);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* main = qobject_cast<TMain*>(widget);
            if (main && main->windowHandle() && main->windowHandle()->isVisible()) {
                mainWindowWasShown = true;
                main->close();
            }
        }
    });
    closer.start(20);
    EXPECT_EQ(RunApplication(*qApp), 0);
    SetErrorBoxHandler(nullptr);
    EXPECT_TRUE(mainWindowWasShown);
    EXPECT_EQ(QCoreApplication::applicationName(), "Velmora");
    EXPECT_EQ(captions, QStringList{"Velmora"});
}
} // namespace
