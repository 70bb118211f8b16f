// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PinButton.h"

#include "desktop/AccessibleFactory.h"
#include "desktop/PinColours.h"
#include "desktop/PinReading.h"

#include <QKeyEvent>
#include <QPainter>

#include <optional>

namespace {
// Room around the pin for the focus ring.
constexpr int RingMargin = 3;
// Room between the number and the pin's edge.
constexpr int NumberPadding = 4;

// An input or a ground pin is text to a screen reader; an output is the toggle button
// that Qt makes of a checkable button.
class PinTextAccessible final : public QAccessibleWidget {
public:
    explicit PinTextAccessible(PinButton* pin) : QAccessibleWidget(pin, QAccessible::StaticText) {}
};

QAccessibleInterface* CreatePinAccessible(const QString& className, QObject* object)
{
    const auto* pin = qobject_cast<PinButton*>(object);
    // Null lets Qt go on to its other factories, which is how an output pin gets the ordinary
    // button interface.
    if (!pin || pin->description().role == PinRole::Output)
        return nullptr;
    return CreateAccessibleOf<PinButton, PinTextAccessible>(className, object);
}

std::optional<PinStep> StepOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return PinStep::Left;
    case Qt::Key_Right:
        return PinStep::Right;
    case Qt::Key_Up:
        return PinStep::Up;
    case Qt::Key_Down:
        return PinStep::Down;
    default:
        return std::nullopt;
    }
}
} // namespace

PinButton::PinButton(const PortPin& pin, QWidget* parent) : QAbstractButton(parent), pin(pin)
{
    QAccessible::installFactory(&CreatePinAccessible);
    setText(QString::number(this->pin.number));
    // From here on, checkable stands for output: showLevel() and nextCheckState() test it in place
    // of the role.
    setCheckable(this->pin.role == PinRole::Output);
    describe();
}

void PinButton::showLevel(bool level)
{
    // The constructor has already described the starting level, so an unchanged level leaves
    // nothing out of date.
    if (level == high)
        return;
    high = level;
    // The checked state follows the level shown. setChecked() does not pass through
    // nextCheckState(), so showing a level never sends a toggle request.
    if (isCheckable())
        setChecked(level);
    describe();
    update();
}

void PinButton::describe()
{
    const QString reading = PinReading(pin, high);
    setAccessibleName(reading);
    setToolTip(pin.role == PinRole::Output ? reading + QStringLiteral(": a click or Space drives it the other way")
                                           : reading);
}

QSize PinButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Measured on two digits whatever the pin's number, so that all pins are the same size. A font
    // 16 high with "88" 14 wide gives 16 + 8 = 24 across, and a side of 30 with the ring's
    // margins.
    const int diameter = std::max(metrics.height(), metrics.horizontalAdvance(QStringLiteral("88"))) + 2 * NumberPadding;
    const int side = diameter + 2 * RingMargin;
    return {side, side};
}

void PinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PinColours colours = ColoursOf(pin.role, high, palette());
    const QRectF body = QRectF(rect()).adjusted(RingMargin, RingMargin, -RingMargin, -RingMargin);
    painter.setPen(QPen(colours.outline, 1.5));
    painter.setBrush(colours.fill);
    // Inputs are rounded squares and other pins circles, so the shape tells them apart without the
    // colour.
    if (pin.role == PinRole::Input)
        painter.drawRoundedRect(body, body.width() / 5, body.height() / 5);
    else
        painter.drawEllipse(body);
    painter.setPen(colours.number);
    painter.drawText(body, Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // One pixel in with a pen 2 wide, the ring covers the outermost 2 pixels and stays clear
        // of the pin, which starts at 3.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), RingMargin * 2, RingMargin * 2);
    }
}

// Replaces the base's flip of the checked state: a click only asks, and the button changes when
// showLevel() brings the new level.
void PinButton::nextCheckState()
{
    // Qt calls this on every click, of a button that cannot be checked too.
    if (isCheckable())
        emit toggleRequested(pin.number);
}

void PinButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is ignored because arrow keys can carry it; with Shift, Ctrl or Alt the
    // key goes to the base.
    if (const std::optional<PinStep> step = StepOf(event->key()); step && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit stepRequested(*step);
        // Returning here keeps the base from moving the focus by its own arrow key rules.
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PinButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // Sent however the focus came, so that a clicked pin becomes the picture's Tab stop too.
    emit focusEntered(pin.number);
}
