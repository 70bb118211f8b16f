// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortIo.h"
#include "tests/support/TempWorkDir.h"
#include "ui/ApplicationStart.h"
#include "ui/Hauptunit.h"
#include "ui/Info.h"
#include "ui/MessageBoxes.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
bool SamePixels(const QImage& shown, const QImage& expected)
{
    return shown.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// The name shows as the caption of the error report: RunsUnderTheTitleVelmora.
TEST(ApplicationStartTest, PresentsTheProgramByVersionAndIcon)
{
    PresentApplication();
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(VELMORA_EXPECTED_VERSION));
    const QImage icon = ProgramIconPicture().toImage();
    EXPECT_TRUE(SamePixels(QApplication::windowIcon().pixmap(icon.size()).toImage(), icon));
    // Windows have no icon of their own: they show the application's.
    TAboutBox box;
    EXPECT_TRUE(SamePixels(box.windowIcon().pixmap(icon.size()).toImage(), icon));
}

namespace {
TEST(ApplicationStartTest, RunsUnderTheTitleVelmoraUntilTheMainWindowCloses)
{
    TempWorkDir workDir;
    QCoreApplication::setApplicationName("something else");
    const ScopedPortBus noBus(nullptr); // every port access refused: the report shows the title
    QStringList captions;
    const ScopedErrorBoxHandler recording([&captions](const QString& caption, const QString&, const QString&) {
        captions << caption;
    });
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
    EXPECT_TRUE(mainWindowWasShown);
    EXPECT_EQ(QCoreApplication::applicationName(), "Velmora");
    // The refused port under the title, then the start goes on to the missing step file.
    EXPECT_EQ(captions, (QStringList{"Velmora", "Fehler"}));
}
} // namespace
