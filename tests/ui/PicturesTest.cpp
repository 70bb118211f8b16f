// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {
// Each test turns a picture function's pixmap into an ARGB32 image and compares it pixel by pixel
// with a rule, with another picture or with an icon file. The tests pick entries of the one table
// by position, 0 for the dart, 1 for its disabled look and 3 for the program icon, so reordering
// the table changes what they check. Transparent pixels are reduced to the value 0 wherever
// colours are collected, which lets whole colour sets be compared.
struct PictureCase {
    const char* name;
    // Held as a function because a QPixmap needs a running QGuiApplication, which does not exist
    // yet when the static table is filled.
    std::function<QPixmap()> load;
    QSize size;
};

const PictureCase Pictures[] = {
    {"dart", DartPicture, QSize(16, 16)},
    {"disabled dart", DisabledDartPicture, QSize(16, 16)},
    {"door", DoorPicture, QSize(20, 20)},
    {"program icon", ProgramIconPicture, QSize(32, 32)},
};

QImage Loaded(const PictureCase& picture)
{
    // One fixed format lets pixel values of different images be compared directly, alpha included.
    return picture.load().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A fully transparent pixel counts as 0 whatever colour its hidden channels hold, so transparency
// adds at most one entry to the set.
QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(qAlpha(image.pixel(x, y)) == 0 ? 0u : image.pixel(x, y));
    return colours;
}

bool Opaque(const QImage& image, int x, int y)
{
    // The bounds test comes first because callers ask for x - 1 and y - 1: at the left or top edge
    // that is -1, which counts as not opaque.
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
}
} // namespace

TEST(PicturesTest, HaveTheirSizeAtMostSixteenColoursAndATransparentBottomLeft)
{
    for (const PictureCase& picture : Pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = Loaded(picture);
        EXPECT_EQ(image.size(), picture.size);
        const QSet<QRgb> colours = Colours(image);
        // The transparent entry is one of the sixteen.
        EXPECT_LE(colours.size(), 16);
        EXPECT_GE(colours.size(), 3) << "a picture, not a blot";
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(qAlpha(image.pixel(x, y)) == 0 || qAlpha(image.pixel(x, y)) == 255)
                    << "half-transparent pixel at " << x << "," << y;
    }
}

// The disabled look is the dart's outline in grey, with a white copy one pixel
// down and right showing where the grey does not cover it.
TEST(PicturesTest, DisabledDartIsTheDartsOutlineEmbossedInGreyAndWhite)
{
    const QImage dart = Loaded(Pictures[0]);
    const QImage disabled = Loaded(Pictures[1]);
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = 0; y < dart.height(); ++y)
        for (int x = 0; x < dart.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            // The order of the branches decides the overlap: an opaque dart pixel at (4,5) makes
            // (5,6) white only if the dart itself is not opaque at (5,6).
            if (Opaque(dart, x, y))
                EXPECT_EQ(disabled.pixel(x, y), grey);
            else if (Opaque(dart, x - 1, y - 1))
                EXPECT_EQ(disabled.pixel(x, y), white);
            else
                EXPECT_EQ(qAlpha(disabled.pixel(x, y)), 0);
        }
}

TEST(PicturesTest, DartBarbsAreBlueAboveAndNavyBelowARedShaft)
{
    const QImage dart = Loaded(Pictures[0]);
    // Rows 0 to 6, row 7 and rows 8 to 15 cover the 16 rows without overlap, and each set must
    // match exactly, so one stray colour in a band fails.
    const QSet<QRgb> upper = Colours(dart.copy(0, 0, 16, 7));
    const QSet<QRgb> middle = Colours(dart.copy(0, 7, 16, 1));
    const QSet<QRgb> lower = Colours(dart.copy(0, 8, 16, 8));
    EXPECT_EQ(upper, (QSet<QRgb>{0u, qRgb(0, 0, 0xFF)}));
    EXPECT_EQ(middle, (QSet<QRgb>{0u, qRgb(0xFF, 0, 0)}));
    EXPECT_EQ(lower, (QSet<QRgb>{0u, qRgb(0, 0, 0x80)}));
}

// The icon files that the build makes for Windows and for the desktop show the
// program icon pixel for pixel, transparent where it is; the larger desktop icons
// repeat each of its pixels as a square.
TEST(PicturesTest, IconFilesHoldTheProgramIcon)
{
    const QImage icon = Loaded(Pictures[3]);
    QList<std::pair<QString, int>> files{{QString::fromUtf8(VELMORA_ICON_ICO), icon.width()}};
    for (const QString& size : QString::fromUtf8(VELMORA_ICON_SIZES).split(u','))
        files.append({QStringLiteral(VELMORA_ICON_DIR "/%1/" VELMORA_DESKTOP_ID ".png").arg(size), size.toInt()});
    // The ICO counts as one, so at least two desktop sizes must be listed.
    ASSERT_GT(files.size(), 2);
    for (const auto& [file, size] : files) {
        SCOPED_TRACE(file.toStdString());
        const QImage made = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // A file that cannot be read gives an empty image and ends the test here, before any pixel
        // is asked for.
        ASSERT_EQ(made.size(), QSize(size, size));
        // Whole-number division: the sizes must be multiples of the icon's width. At size 64 the
        // scale is 2, and pixel (5,3) is compared with icon pixel (2,1).
        const int scale = size / icon.width();
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x) {
                const QRgb expected = icon.pixel(x / scale, y / scale);
                if (qAlpha(expected) == 0)
                    ASSERT_EQ(qAlpha(made.pixel(x, y)), 0) << "pixel " << x << "," << y;
                else
                    ASSERT_EQ(made.pixel(x, y), expected) << "pixel " << x << "," << y;
            }
    }
}
