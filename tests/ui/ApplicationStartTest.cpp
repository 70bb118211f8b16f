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

#include <algorithm>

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

TMain* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<TMain*>(widget);
        if (main && main->windowHandle() && main->windowHandle()->isVisible())
            return main;
    }
    return nullptr;
}

bool AnAboutBoxExists()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) { return qobject_cast<TAboutBox*>(widget); });
}

// Nothing of the about box shows before About is chosen: it is made then, and the
// same box comes up each time.
TEST(ApplicationStartTest, AboutBringsUpOneAboutBoxMadeWhenFirstChosen)
{
    TempWorkDir workDir;
    const ScopedPortBus noBus(nullptr);
    const ScopedErrorBoxHandler quiet([](const QString&, const QString&, const QString&) {});
    bool madeBeforeAbout = true;
    QList<TAboutBox*> shownBoxes; // the modal box each About brought up, while it lives
    int ticks = 0;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (++ticks > 250)
            QCoreApplication::exit(99);
        TMain* main = ShownMainWindow();
        if (!main)
            return;
        chooser.stop();
        madeBeforeAbout = AnAboutBoxExists();
        for (int time = 0; time < 2; ++time) {
            QTimer::singleShot(0, [&shownBoxes] {
                shownBoxes << qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
                if (shownBoxes.back())
                    shownBoxes.back()->close();
            });
            main->About1->trigger();
        }
        EXPECT_EQ(shownBoxes.size(), 2);
        EXPECT_NE(shownBoxes.value(0), nullptr) << "About brought up no about box";
        EXPECT_EQ(shownBoxes.value(1), shownBoxes.value(0)) << "the second About brought up another box";
        main->close();
    });
    chooser.start(20);
    EXPECT_EQ(RunApplication(*qApp), 0);
    EXPECT_FALSE(madeBeforeAbout);
}
} // namespace
