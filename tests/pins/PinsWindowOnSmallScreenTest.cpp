// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// On a 960 x 540 screen (1920 x 1080 at scale 2), with the desktop's font and with one
// twice as large: the window comes up with its frame inside the screen's available area,
// none of its parts covers another or is squeezed below the size it needs, and what
// does not fit is reached by scrolling.
#include "pins/PinsContent.h"
#include "tests/support/GeometryPrinters.h"
#include "tests/support/PinsWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <vector>

namespace {
class PinsWindowOnSmallScreenTest : public PinsWindowFixture, public ::testing::WithParamInterface<double> {
protected:
    PinsWindowOnSmallScreenTest()
    {
        QFont font = desktopFont;
        font.setPointSizeF(font.pointSizeF() * GetParam());
        QApplication::setFont(font);
    }
    ~PinsWindowOnSmallScreenTest() override { QApplication::setFont(desktopFont); }

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The window's parts where they stand in the scrolled content.
    std::vector<QWidget*> parts() const
    {
        std::vector<QWidget*> all = window->content->portViews();
        all.push_back(window->content->portStatus);
        return all;
    }

    const QFont desktopFont = QApplication::font();
};

TEST_P(PinsWindowOnSmallScreenTest, TheFrameStaysInsideAndThePartsNeitherCoverNorSqueezeEachOther)
{
    ASSERT_EQ(area(), QRect(0, 0, 960, 540));
    PinsWindow& shown = show();
    EXPECT_TRUE(area().contains(shown.frameGeometry())) << ::testing::PrintToString(shown.frameGeometry());
    const std::vector<QWidget*> all = parts();
    for (std::size_t index = 0; index < all.size(); ++index) {
        QWidget* part = all[index];
        const QSize needed = part->minimumSizeHint();
        EXPECT_GE(part->width(), needed.width()) << part->metaObject()->className();
        EXPECT_GE(part->height(), needed.height()) << part->metaObject()->className();
        for (std::size_t other = index + 1; other < all.size(); ++other) {
            const QRect a(part->mapTo(shown.centralWidget(), QPoint()), part->size());
            const QRect b(all[other]->mapTo(shown.centralWidget(), QPoint()), all[other]->size());
            EXPECT_FALSE(a.intersects(b)) << part->metaObject()->className() << " and "
                                          << all[other]->metaObject()->className();
        }
    }
    const auto* scroll = static_cast<QScrollArea*>(shown.centralWidget());
    const QSize content = scroll->widget()->size();
    const QSize room = scroll->viewport()->size();
    EXPECT_EQ(content.width() > room.width(), scroll->horizontalScrollBar()->maximum() > 0);
    EXPECT_EQ(content.height() > room.height(), scroll->verticalScrollBar()->maximum() > 0)
        << "what does not fit is reached by scrolling";
}

INSTANTIATE_TEST_SUITE_P(Fonts, PinsWindowOnSmallScreenTest, ::testing::Values(1.0, 2.0));
} // namespace
