// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

// The layout of the description box's text. Lines wrap at the box width: at word
// boundaries where the text has any, anywhere inside a run too long for a line. It
// breaks each line as Qt's word-or-anywhere wrap does, in time linear in the length
// of a block: Qt's wrap measures a line's first unbreakable run to its end before it
// falls back to breaking anywhere, so every line of a long run would cost the whole
// rest of that run. A line that starts inside a run of more characters than the line
// is pixels wide is broken anywhere from the start, which gives the same line.
//
// The box's own wrap mode (the document's default) should be QTextOption::WrapAnywhere,
// which is linear too: it is the wrap of any layout that Qt's own code would still make.
class DescriptionLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit DescriptionLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // Lays the block out line by line and tells the views when the document's line count
    // changed.
    void layOutBlock(const QTextBlock& block);

    // The document's block count as Qt's plain text layout last saw it: a change that
    // keeps it and stays inside one block is one that layout lays out at once.
    int blockCount;
};
