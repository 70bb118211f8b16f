// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorPicture.h"

#include "desktop/PinButton.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// The connector's proportions, all from the size of a pin's button, so that the picture
// grows with the font.
struct ConnectorPicture::Measures {
    double side;   // a pin's button
    double pitch;  // from one pin to the next in a row
    double rows;   // from the upper row to the lower
    double margin; // between the outer pins and the shell
    double lean;   // how far each side of the D leans in over its height
    double flange; // the flange beside the shell, with its screw hole
    double border; // the flange above and below the shell

    double shellTop() const { return (UpperRowPins - 1) * pitch + side + 2 * margin + lean; }
    // The lean counts once: the two sides each come in by half of it at mid-height. With side 20,
    // pitch 24, margin 8 and lean 12 the top is 288 + 20 + 16 + 12 = 336 wide.
    double shellHeight() const { return rows + side + 2 * margin; }
    QSizeF whole() const { return {shellTop() + 2 * flange, shellHeight() + 2 * border}; }
};

ConnectorPicture::ConnectorPicture(QWidget* parent) : QWidget(parent)
{
    for (const PortPin& description : PortPins()) {
        auto* button = new PinButton(description, this);
        // Click focus keeps the button out of the Tab chain; only the current pin gets strong
        // focus, which makes the whole picture one Tab stop.
        button->setFocusPolicy(Qt::ClickFocus);
        // Pin n sits at index n - 1, as pin() expects; at() throws for a number outside 1 to 25.
        buttons.at(static_cast<std::size_t>(description.number - 1)) = button;
        connect(button, &PinButton::toggleRequested, this, &ConnectorPicture::toggleRequested);
        // The number is captured by value because the lambda outlives the loop.
        connect(button, &PinButton::stepRequested, this,
                [this, number = description.number](PinStep towards) { step(number, towards); });
        connect(button, &PinButton::focusEntered, this, &ConnectorPicture::makeCurrent);
    }
    pin(current)->setFocusPolicy(Qt::StrongFocus);
    // Needs the array filled: the measures come from the first button, and each button is then
    // placed.
    placePins();
}

void ConnectorPicture::setFace(ConnectorFace face)
{
    if (face == shownFace)
        return;
    // The current pin and the focus stay with the same pin, which only moves to its mirrored
    // place.
    shownFace = face;
    placePins();
    update();
}

void ConnectorPicture::showLevels(PortLevels levels)
{
    for (PinButton* button : buttons)
        button->showLevel(LevelOfPin(levels, button->description().number));
}

ConnectorPicture::Measures ConnectorPicture::measures() const
{
    // One button's hint serves for all, since the hint depends on the font and not on the pin's
    // number.
    const double side = buttons[0]->sizeHint().width();
    // A whole pitch keeps the gaps along a row even once positions are rounded to pixels.
    const double pitch = std::round(side * 1.2);
    return {side, pitch, std::round(side * 1.1), std::round(side * 0.4), pitch / 2, std::round(side * 1.5),
            std::round(side * 0.35)};
}

QSize ConnectorPicture::sizeHint() const
{
    const QSizeF whole = measures().whole();
    // The two extra pixels leave room for the outline, whose pen is 1.5 wide and straddles the
    // edge.
    return {static_cast<int>(std::ceil(whole.width())) + 2, static_cast<int>(std::ceil(whole.height())) + 2};
}

QPointF ConnectorPicture::origin() const
{
    const QSizeF whole = measures().whole();
    // Centres the drawing in a larger widget; in a smaller one it starts at 0 and is cut off at
    // the right and bottom.
    return {std::max(0.0, (width() - whole.width()) / 2), std::max(0.0, (height() - whole.height()) / 2)};
}

void ConnectorPicture::placePins()
{
    const Measures m = measures();
    const QPointF topLeft = origin();
    const double centre = topLeft.x() + m.whole().width() / 2;
    const double upperRow = topLeft.y() + m.border + m.margin + m.side / 2;
    const int side = static_cast<int>(m.side);
    for (PinButton* button : buttons) {
        const QPointF slot = PinSlot(button->description().number, shownFace);
        // Slot 6, the middle of the upper row, falls on the centre on either face. With a pitch of
        // 24, slot 0 lies 144 to the left of it.
        const QPointF at(centre + (slot.x() - (UpperRowPins - 1) / 2.0) * m.pitch, upperRow + slot.y() * m.rows);
        button->setGeometry(static_cast<int>(std::lround(at.x() - m.side / 2)),
                            static_cast<int>(std::lround(at.y() - m.side / 2)), side, side);
    }
}

void ConnectorPicture::paintEvent(QPaintEvent*)
{
    // The same measures and origin as in placePins(), so that the shell fits round the buttons.
    const Measures m = measures();
    const QRectF whole(origin(), m.whole());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(whole, m.border, m.border);
    painter.setBrush(palette().color(QPalette::Window));
    const double hole = m.side * 0.7;
    for (const double x : {whole.left() + m.flange / 2, whole.right() - m.flange / 2})
        painter.drawEllipse(QPointF(x, whole.center().y()), hole / 2, hole / 2);
    const double top = whole.top() + m.border;
    const double bottom = top + m.shellHeight();
    const double left = whole.left() + m.flange;
    const double right = whole.right() - m.flange;
    QPainterPath shell;
    shell.addPolygon(QPolygonF{{left, top}, {right, top}, {right - m.lean, bottom}, {left + m.lean, bottom}});
    // addPolygon leaves the outline open; closing it draws the left side.
    shell.closeSubpath();
    painter.drawPath(shell);
}

void ConnectorPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePins();
}

void ConnectorPicture::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A new font changes the buttons' hints and so this widget's. The layout is told, and the
        // pins are placed at once because a resize may not follow.
        updateGeometry();
        placePins();
    }
}

void ConnectorPicture::makeCurrent(int number)
{
    if (number == current)
        return;
    // The old pin must leave the Tab chain before current is overwritten, or two pins would be Tab
    // stops.
    pin(current)->setFocusPolicy(Qt::ClickFocus);
    current = number;
    pin(current)->setFocusPolicy(Qt::StrongFocus);
    emit currentPinChanged(current);
}

void ConnectorPicture::step(int from, PinStep towards)
{
    if (const std::optional<int> beside = PinBeside(from, towards, shownFace)) {
        // Made current before it takes the focus, so the focusEntered that follows finds nothing
        // to change and currentPinChanged is sent once. Past a row's end nothing happens.
        makeCurrent(*beside);
        pin(*beside)->setFocus(Qt::OtherFocusReason);
    }
}
