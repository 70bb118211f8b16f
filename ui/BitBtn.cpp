// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BitBtn.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// Shared by measuring in place() and drawing in paintEvent(), so that the width reserved for the
// caption fits the text as drawn.
constexpr int CaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;
}

BitBtn::BitBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
}

void BitBtn::setPictures(const QPixmap& enabledPicture, const QPixmap& disabledLook)
{
    picture = enabledPicture;
    disabledPicture = disabledLook;
    update();
}

// From 0 up, the margin fixes the picture's distance from the left edge; a negative value centres
// picture and caption as one group.
void BitBtn::setPictureMargin(int margin)
{
    pictureMargin = margin;
    update();
}

QPixmap BitBtn::shownPicture() const
{
    // A null picture returns early, so the style is never asked to grey out nothing. A disabled
    // look that was supplied wins over the generated one.
    if (isEnabled() || picture.isNull())
        return picture;
    if (!disabledPicture.isNull())
        return disabledPicture;
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

BitBtn::Placement BitBtn::place(const QSize& pictureSize) const
{
    const int top = (height() - pictureSize.height()) / 2;
    // The caption is centred in what the picture leaves free: with a width of 100, a margin of 4
    // and a picture 20 wide, it gets 76 pixels from x = 24.
    if (pictureMargin >= 0) {
        const int captionLeft = pictureMargin + pictureSize.width();
        return {QRect(QPoint(pictureMargin, top), pictureSize), QRect(captionLeft, 0, width() - captionLeft, height()),
                Qt::AlignCenter};
    }
    const int captionWidth = fontMetrics().size(CaptionFlags, text()).width();
    // The gap counts only between two things that are both there. A caption 40 wide without a
    // picture, on a button 100 wide, thus starts at exactly 30.
    const int gap = pictureSize.isEmpty() || text().isEmpty() ? 0 : Spacing;
    const int left = (width() - (pictureSize.width() + gap + captionWidth)) / 2;
    const int captionLeft = left + pictureSize.width() + gap;
    return {QRect(QPoint(left, top), pictureSize), QRect(captionLeft, 0, captionWidth, height()),
            Qt::AlignLeft | Qt::AlignVCenter};
}

void BitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style must draw the bare button only: text and icon left in the option could be laid out
    // its own way, beside what place() arranges.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common base part, such as state and palette; the rectangle is then
        // replaced by the style's focus area.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    // Stays at 0, 0 unless the button is down or checked; picture and caption move by the same
    // amount, so their spacing holds.
    QPoint shift;
    if (isDown() || isChecked())
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QPixmap shown = shownPicture();
    // Layout is in logical pixels: a 40 x 40 pixmap with a device pixel ratio of 2 takes up 20 x
    // 20.
    const Placement placement = place(shown.deviceIndependentSize().toSize());
    if (!shown.isNull())
        painter.drawPixmap(placement.picture.translated(shift), shown);
    style()->drawItemText(&painter, placement.caption.translated(shift), int(placement.captionAlignment) | CaptionFlags,
                          palette(), isEnabled(), text(), QPalette::ButtonText);
}
