// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PinColours.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {
// A dark palette as dark desktop themes give it: light text on dark grey.
QPalette DarkPalette()
{
    // Qt works out the remaining colours of the palette from this button colour; the lines below
    // then set those that must have a fixed value.
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return palette;
}

QPalette LightPalette()
{
    // The factory hands over ownership of the style. The palette is returned by value and outlives
    // it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

TEST(PinColoursTest, ContrastRatioIsTheGuidelinesOne)
{
    // Black and white give (1 + 0.05) / (0 + 0.05) = 21 in either order, and a colour on itself
    // gives 1. These are exact, hence the narrow tolerance; the figures below are rounded to two
    // decimals.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0, 1e-9);
    // The guidelines' own figures: grey 777777 on white just misses 4.5 : 1, 767676 passes.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(PinColoursTest, EveryPinsNumberIsReadableOnItsFillOnLightAndDarkPalettes)
{
    // Two palettes, three roles and two levels make twelve combinations; the text after each check
    // names the one that failed.
    for (const auto& [name, palette] : {std::pair{"light", LightPalette()}, std::pair{"dark", DarkPalette()}}) {
        for (const PinRole role : {PinRole::Output, PinRole::Input, PinRole::Ground}) {
            for (const bool high : {false, true}) {
                const PinColours colours = ColoursOf(role, high, palette);
                EXPECT_GE(ContrastRatio(colours.number, colours.fill), 4.5)
                    << name << " palette, " << RoleName(role) << (high ? ", high" : ", low");
            }
        }
    }
}

TEST(PinColoursTest, ReadableOnPicksWhicheverOfBlackAndWhiteStandsOutMore)
{
    // Even the grey where both do worst leaves 4.5 : 1 to the better one.
    for (int grey = 0; grey <= 255; ++grey) {
        const QColor background(grey, grey, grey);
        // Black and white do equally well where the luminance plus 0.05 is the root of 1.05 x
        // 0.05, about 0.229. Each then reaches about 4.58, so the limit of 4.5 holds for every
        // grey.
        EXPECT_GE(ContrastRatio(ReadableOn(background), background), 4.5) << grey;
    }
    EXPECT_EQ(ReadableOn(Qt::yellow), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(Qt::darkBlue), QColor(Qt::white));
}

TEST(PinColoursTest, AHighPinIsLitALowOneIsNotAndAGroundPinStandsApartFromBoth)
{
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        // The ground colour is taken once for the palette and compared with the fills of both
        // other roles.
        const QColor ground = ColoursOf(PinRole::Ground, false, palette).fill;
        for (const PinRole role : {PinRole::Output, PinRole::Input}) {
            // Lit pins have the same fill whatever the role or palette; only the low and ground
            // fills may differ.
            EXPECT_EQ(ColoursOf(role, true, palette).fill, LitColour());
            const QColor low = ColoursOf(role, false, palette).fill;
            EXPECT_NE(low, LitColour());
            // The ratio compares lightness, so a ground pin can be told from the others without
            // relying on hue.
            EXPECT_GE(ContrastRatio(ground, low), 1.5) << "a ground pin looks like a low one";
            EXPECT_GE(ContrastRatio(ground, LitColour()), 1.5) << "a ground pin looks like a high one";
        }
    }
}
} // namespace
