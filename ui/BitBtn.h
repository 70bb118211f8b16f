// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button that paints a picture beside its caption. With no margin the picture
// stands left of the caption and both are centred together, a fixed spacing apart;
// with a margin the picture stands that far from the left edge and the caption is
// centred in the rest of the button. A disabled button shows its disabled picture.
class BitBtn : public QPushButton {
    Q_OBJECT
public:
    static constexpr int Spacing = 4;
    static constexpr int NoMargin = -1;

    explicit BitBtn(const QString& caption, QWidget* parent = nullptr);

    // Without a disabled picture the style greys the picture out.
    void setPictures(const QPixmap& picture, const QPixmap& disabledPicture = QPixmap());
    void setPictureMargin(int margin);

    // The picture for the button's current state.
    QPixmap shownPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement {
        QRect picture;
        QRect caption;
        Qt::Alignment captionAlignment;
    };
    Placement place(const QSize& pictureSize) const;

    QPixmap picture;
    QPixmap disabledPicture;
    int pictureMargin = NoMargin;
};
