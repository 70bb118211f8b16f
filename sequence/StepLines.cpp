/*
 * Splits text that arrives in pieces into decoded lines: feed() gathers bytes until a CR, LF or
 * NUL, and finish() adds an unterminated last line and hands over the list. The unfinished line
 * and afterCr outlive a call, so a line or a CR LF pair may span two pieces.
 */
#include "sequence/StepLines.h"

#include "sequence/Cp1252.h"

#include <algorithm>

namespace {
bool EndsLineOrText(char c)
{
    return c == '\0' || c == '\r' || c == '\n';
}
} // namespace

bool StepLineSplitter::feed(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const char* const end = data + bytes.size();
    while (!ended && data != end) {
        // The CR has already ended its line, so an LF right after it is dropped: "a\r\nb" gives a
        // and b with no empty line between.
        if (afterCr) {
            afterCr = false;
            if (*data == '\n') {
                ++data;
                continue;
            }
        }
        const char* stop = std::find_if(data, end, EndsLineOrText);
        current.append(data, stop - data);
        if (stop == end)
            break;
        if (*stop == '\0') {
            ended = true;
            break;
        }
        completeLine();
        afterCr = *stop == '\r';
        data = stop + 1;
    }
    return !ended;
}

QStringList StepLineSplitter::finish()
{
    if (!current.isEmpty())
        completeLine();
    return std::move(lines);
}

void StepLineSplitter::completeLine()
{
    lines.append(DecodeWindows1252(current));
    current.resize(0); // keeps the buffer for the next line
}
