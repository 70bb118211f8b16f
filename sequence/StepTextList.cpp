// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/StepTextList.h"

#include "sequence/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {
// Whether a line starts at the byte at (not the first of the text, and before its
// end): after an LF, or after a CR that no LF follows. This is the whole rule of CR
// LF, LF or CR ending a line; a line end as the last byte starts no line, as nothing
// follows it. Bitwise, without a branch, so that a loop of it is vectorised.
bool StartsLine(const char* at)
{
    const char before = at[-1];
    return (before == '\n') | ((before == '\r') & (at[0] != '\n'));
}

// The index is built by a scan that counts the lines starting in blocks of this many
// bytes, vectorised, and looks closer only in a block where a line to be noted
// starts: one block in four or fewer, and never two noted lines in one block. So the
// scan keeps up with the 1 GB/s load that bench/StepFileBench.cpp asks for.
constexpr qsizetype ScanBlock = 64;
static_assert(StepTextList::IndexStride >= 4 * ScanBlock);

// The lines that start at the bytes from `from` on, no more than a ScanBlock of them.
qsizetype LinesStartingIn(const char* from, qsizetype length)
{
    std::uint8_t starts = 0; // a narrow sum takes more bytes a step
    for (qsizetype offset = 0; offset < length; ++offset)
        starts += StartsLine(from + offset) ? 1 : 0;
    return starts;
}

struct BlockScan {
    qsizetype starts; // lines that start at one of its bytes
    bool holdsNul;
};

// The ScanBlock bytes from block on, in one vectorised pass.
BlockScan ScanBlockAt(const char* block)
{
    std::uint8_t starts = 0;
    std::uint8_t nuls = 0;
    for (qsizetype offset = 0; offset < ScanBlock; ++offset) {
        starts += StartsLine(block + offset) ? 1 : 0;
        nuls |= block[offset] == '\0' ? 1 : 0;
    }
    return {starts, nuls != 0};
}

// A walk to a line passes over whole pieces of this many bytes as long as the line
// sought does not start in them, and looks at the bytes one by one only in the piece
// where it does.
constexpr qsizetype WalkPiece = 16;

// The n-th place, counted from 0, where a line starts from `from` on; it lies before
// end.
const char* NthLineStart(const char* from, const char* end, qsizetype n)
{
    for (qsizetype starts = 0; end - from >= WalkPiece && (starts = LinesStartingIn(from, WalkPiece)) <= n;
         from += WalkPiece)
        n -= starts;
    for (;; ++from)
        if (StartsLine(from) && n-- == 0)
            return from;
}

// The byte that ends the line's characters (CR or LF), or end.
const char* LineEnd(const char* start, const char* end)
{
    return std::find_if(start, end, [](char c) { return c == '\r' || c == '\n'; });
}
} // namespace

StepTextList::StepTextList(QByteArray bytes) : text(std::move(bytes))
{
    if (text.isEmpty() || text.front() == '\0') {
        text = QByteArray();
        return;
    }
    // Line 0 starts at byte 0; the scan finds where the others start, from byte 1 on,
    // and where a NUL ends the text.
    noted.push_back(0);
    count = 1;
    const char* const begin = text.constData();
    qsizetype at = 1;
    for (; at + ScanBlock <= text.size(); at += ScanBlock) {
        const BlockScan scan = ScanBlockAt(begin + at);
        if (scan.holdsNul)
            break;
        takeLines(begin + at, scan.starts);
    }
    if (const void* const nul = std::memchr(begin + at, '\0', static_cast<std::size_t>(text.size() - at)))
        text.truncate(static_cast<const char*>(nul) - begin);
    const char* const rest = text.constData() + at; // truncating a shared text copies it
    takeLines(rest, LinesStartingIn(rest, text.size() - at));
}

void StepTextList::takeLines(const char* block, qsizetype starts)
{
    const qsizetype beforeNoted = (IndexStride - count % IndexStride) % IndexStride;
    if (starts > beforeNoted)
        noted.push_back(NthLineStart(block, textEnd(), beforeNoted) - text.constData());
    count += starts;
}

QString StepTextList::line(qsizetype index) const
{
    if (index < 0 || index >= count)
        throw std::out_of_range("no such step text line");
    const char* const start = text.constData() + startOf(index);
    return DecodeWindows1252(QByteArrayView(start, LineEnd(start, textEnd())));
}

qsizetype StepTextList::startOf(qsizetype index) const
{
    qsizetype from = index - index % IndexStride;
    qsizetype start = noted[static_cast<std::size_t>(index / IndexStride)];
    if (lastIndex <= index && lastIndex > from) {
        from = lastIndex;
        start = lastStart;
    }
    if (from < index)
        start = NthLineStart(text.constData() + start + 1, textEnd(), index - from - 1) - text.constData();
    lastIndex = index;
    lastStart = start;
    return start;
}
