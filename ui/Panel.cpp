#include "Panel.h"

#include <QPainter>

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Panel::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    text = caption;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette().button());
    painter.setPen(palette().light().color());
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().dark().color());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    const QRect inside = area.adjusted(1, 1, -1, -1);
    painter.setPen(palette().buttonText().color());
    // drawText clips to the rectangle: a long caption is cut at both edges.
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}
