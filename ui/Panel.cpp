#include "ui/Panel.h"

#include "ui/PanelAccessibility.h"

#include <QAccessible>
#include <QPainter>

namespace {
// Draws a one-pixel bevel along the edge of the area.
void DrawBevel(QPainter& painter, const QRect& area, Panel::Bevel bevel, const QPalette& palette)
{
    const QColor light = palette.light().color();
    const QColor dark = palette.dark().color();
    const bool raised = bevel == Panel::Bevel::Raised;
    painter.setPen(raised ? light : dark);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}
} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    InstallPanelAccessibility();
    setFocusPolicy(Qt::NoFocus);
}

void Panel::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    text = caption;
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString Panel::shownCaption() const
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == QLatin1Char('&') && ++index == text.size())
            break;
        shown += text[index];
    }
    return shown;
}

void Panel::setBevels(Bevel outer, Bevel inner)
{
    outerBevel = outer;
    innerBevel = inner;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = rect();
    painter.fillRect(inside, palette().button());
    for (const Bevel bevel : {outerBevel, innerBevel}) {
        if (bevel == Bevel::None)
            continue;
        DrawBevel(painter, inside, bevel, palette());
        inside.adjust(1, 1, -1, -1);
    }
    painter.setPen(palette().buttonText().color());
    // drawText clips to the rectangle: a long caption is cut at both edges.
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}
