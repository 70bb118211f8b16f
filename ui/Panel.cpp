// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The part of a caption that can show in a width of that many pixels, centred and
// cut at both edges. A caption of more characters than twice the width loses the same
// number of characters at both ends, down to twice the width: each half left holds as
// many characters as the width has pixels, which fill half the width even where every
// two are a "&&" drawn as one "&" (a character is a pixel wide at the least). A cut
// that would part a "&" from the character it marks (after an odd run of "&") starts
// after that character. So the layout of a caption takes time and memory independent
// of its length; laid out whole, a caption of millions of characters is wider than
// the text engine can measure and comes out garbled.
QString ShowablePart(const QString& caption, int width)
{
    const qsizetype kept = 2 * qsizetype(qMax(width, 1));
    if (caption.size() <= kept)
        return caption;
    qsizetype cut = (caption.size() - kept) / 2;
    qsizetype marks = 0;
    while (marks < cut && caption[cut - 1 - marks] == QLatin1Char('&'))
        ++marks;
    cut += marks % 2;
    return caption.mid(cut, caption.size() - 2 * cut);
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
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     ShowablePart(text, inside.width()));
}
