// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DescriptionLayout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <climits>
#include <cmath>

namespace {
// The places in a block's text where a line may break, asked for at line starts that
// only move forward: each character is looked at once for the whole block.
class LineBreakScan {
public:
    explicit LineBreakScan(const QString& text) : finder(QTextBoundaryFinder::Line, text), length(text.size()) {}

    // The number of characters from a line start to the next place after it where a
    // line may break, or to the end of the text.
    qsizetype runFrom(qsizetype start)
    {
        if (next <= start) {
            next = start + 1;
            while (next < length && !mayBreakAt(next))
                ++next;
        }
        return next - start;
    }

private:
    bool mayBreakAt(qsizetype position)
    {
        finder.setPosition(position);
        return finder.isAtBoundary();
    }

    QTextBoundaryFinder finder;
    qsizetype length;
    qsizetype next = 0;
};

// The wrap for a line from the start on: anywhere when the run there cannot fit on
// the line even at one pixel a character, else at word boundaries or anywhere.
QTextOption::WrapMode WrapFrom(LineBreakScan& breaks, int start, qreal lineWidth)
{
    return static_cast<qreal>(breaks.runFrom(start)) > lineWidth ? QTextOption::WrapAnywhere
                                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere;
}
} // namespace

DescriptionLayout::DescriptionLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), blockCount(document->blockCount())
{
}

QRectF DescriptionLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<DescriptionLayout*>(this)->layOutBlock(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void DescriptionLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* text = document();
    const QTextBlock changed = text->findBlock(from);
    const bool inOneBlock = changed.isValid() && text->blockCount() == blockCount &&
                            changed == text->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
    if (!inOneBlock) {
        // Blocks came or went, or the change spans blocks: Qt clears the layouts of the
        // blocks it touched, and they are laid out again when shown.
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        blockCount = text->blockCount();
        return;
    }
    // Where Qt would lay the changed block out at once with the box's own wrap, this
    // layout does, and repaints the block alone where its height stays.
    const qreal height = changed.layout()->lineCount() > 0 ? blockBoundingRect(changed).height() : -1;
    layOutBlock(changed);
    if (blockBoundingRect(changed).height() == height)
        emit updateBlock(changed);
    else
        requestUpdate();
}

void DescriptionLayout::layOutBlock(const QTextBlock& block)
{
    QTextDocument* text = document();
    const qreal margin = text->documentMargin();
    // The width the box gives its text (wider only where a single character is wider).
    const qreal width = frameBoundingRect(text->rootFrame()).width();
    const qreal lineWidth = (width > 0 ? width : qreal(INT_MAX)) - 2 * margin;
    QTextLayout* layout = block.layout();
    QTextOption option = text->defaultTextOption();
    LineBreakScan breaks(block.text());
    qreal top = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        option.setWrapMode(WrapFrom(breaks, line.textStart(), lineWidth));
        layout->setTextOption(option);
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(margin, top));
        top += line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
    }
    layout->endLayout();

    const int documentLines = text->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (text->lineCount() != documentLines)
        emit documentSizeChanged(documentSize());
}
