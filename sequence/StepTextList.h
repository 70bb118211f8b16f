// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The lines of a step text, held as its 8-bit bytes once, with a note of where every
// IndexStride-th line starts (8 bytes for 256 lines). A line is found by walking on
// from the note before it, or from the line found last when that is nearer (the
// sequence reads its lines in order), and decoded from Windows-1252 as it is read.
// As line() keeps the line found last, one list is read by one thread at a time.
// The bytes held once and the sparse index keep a load's peak memory within the one and
// a half times the file size that bench/StepFileBench.cpp allows.
//
// CR LF, LF or CR end a line, a line end at the very end adds no further line, an
// empty line is a line, and a NUL byte ends the text.
class StepTextList {
public:
    // Lines from one note of the index to the next.
    static constexpr qsizetype IndexStride = 256;

    // No lines.
    StepTextList() = default;
    explicit StepTextList(QByteArray bytes);

    qsizetype size() const { return count; }
    bool isEmpty() const { return count == 0; }
    // Line index, which must be below size(); throws std::out_of_range otherwise.
    QString line(qsizetype index) const;

private:
    // Counts the lines that start in a block of the text, `starts` of them, and notes
    // the one among them that the index takes.
    void takeLines(const char* block, qsizetype starts);
    // Where line index starts, found from the note before it or from the line found
    // last, which it becomes.
    qsizetype startOf(qsizetype index) const;
    const char* textEnd() const { return text.constData() + text.size(); }

    QByteArray text;
    std::vector<qsizetype> noted; // noted[k]: where line k * IndexStride starts
    qsizetype count = 0;
    // The line found last, and where it starts.
    mutable qsizetype lastIndex = 0;
    mutable qsizetype lastStart = 0;
};
