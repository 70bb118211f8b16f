#include "ApplicationStart.h"
#include "Info.h"
#include "Pictures.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {
bool SamePixels(const QImage& shown, const QImage& expected)
{
    return shown.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

TEST(ApplicationStart, PresentsTheProgramByNameVersionAndIcon)
{
    PresentApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Velmora"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(VELMORA_EXPECTED_VERSION));
    const QImage icon = ProgramIconPicture().toImage();
    EXPECT_TRUE(SamePixels(QApplication::windowIcon().pixmap(icon.size()).toImage(), icon));
    // Windows have no icon of their own: they show the application's.
    TAboutBox box;
    EXPECT_TRUE(SamePixels(box.windowIcon().pixmap(icon.size()).toImage(), icon));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
}
