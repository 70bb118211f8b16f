#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// Splits 8-bit step text into lines as its bytes arrive, so that a large file is never
// held twice: CR LF, LF or CR end a line, a line end at the very end adds no further
// line, an empty line is a line, and a NUL byte ends the text. Each line is decoded
// from Windows-1252 as soon as it is complete.
class StepLineSplitter {
public:
    // Takes the next bytes; false once a NUL byte has ended the text, after which
    // further bytes are ignored.
    bool feed(QByteArrayView bytes);

    // The end of the text: a line in progress counts, an empty one does not. Hands
    // over the lines; the splitter is spent.
    QStringList finish();

private:
    void completeLine();

    QStringList lines;
    QByteArray current;
    bool afterCr = false;
    bool ended = false;
};
