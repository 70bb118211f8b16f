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

DescriptionLayout::DescriptionLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF DescriptionLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<DescriptionLayout*>(this)->layOutBlock(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void DescriptionLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // Qt lays out again a block whose text changed and only clears the layouts of
    // blocks that came or went: a block at the change with lines was laid out by Qt.
    const QTextBlock changed = document()->findBlock(from);
    if (!changed.isValid())
        return;
    const int qtLines = changed.layout()->lineCount();
    if (qtLines > 0 && layOutBlock(changed) != qtLines)
        requestUpdate();
}

int DescriptionLayout::layOutBlock(const QTextBlock& block)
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
    return layout->lineCount();
}
