// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the step text file: the loader reads them; the lines, each followed by
// its line end, must make up the text up to its first NUL; lines read backwards or
// jumping about must be the lines read in order; and ShowStep walks 15 steps over the
// lines as the Next button would, on a view that shows nothing. Any other fault than
// the list-index fault, a crash, a leak or a hang is a finding.
#include "sequence/Cp1252.h"
#include "sequence/Sequence.h"
#include "sequence/SequenceFaults.h"
#include "sequence/StepFile.h"
#include "sequence/StepTextList.h"
#include "tests/support/InOrder.h"
#include "tests/support/SilentView.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Counts what ShowStep appends to the description and shows nothing.
class NullView final : public SilentView {
public:
    void clearDescription() override { appended = 0; }
    void appendDescription(const QString&) override { ++appended; }

    int appended = 0;
};

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// A file in memory holding the input, named through /proc so that the loader opens
// and reads it as it would text.txt.
class InputFile {
public:
    InputFile() : fd(::memfd_create("text.txt", MFD_CLOEXEC))
    {
        if (fd < 0)
            throw std::runtime_error("memfd_create failed");
    }
    ~InputFile() { ::close(fd); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    QString hold(const std::uint8_t* data, std::size_t size) const
    {
        Require(::ftruncate(fd, 0) == 0 && ::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size),
                "cannot write the input file");
        return QStringLiteral("/proc/self/fd/%1").arg(fd);
    }

private:
    int fd;
};

bool HoldsNoLineEndOrNul(const QString& line)
{
    return !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')) && !line.contains(QChar(0));
}

// Each line, then CR LF, LF or CR after it, gives the text up to its first NUL again;
// no line holds a line end or a NUL, and only the last line may go without a line
// end, and then it is not empty.
bool RebuildTheText(const QStringList& lines, QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = DecodeWindows1252(nul < 0 ? bytes : bytes.first(nul));
    qsizetype at = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (!HoldsNoLineEndOrNul(line) || text.mid(at, line.size()) != line)
            return false;
        at += line.size();
        if (at == text.size())
            return index + 1 == lines.size() && !line.isEmpty();
        if (text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n'))
            at += 2;
        else if (text[at] == QLatin1Char('\r') || text[at] == QLatin1Char('\n'))
            at += 1;
        else
            return false;
    }
    return at == text.size();
}

// Lines read backwards in steps of 17 from the last (each found from the index note
// before it, at every place within a stride in turn), and 64 lines in steps of 263
// (more than a stride) round the list, each way from a fresh list.
bool ReadsTheSameInAnyOrder(const QStringList& lines, const StepTextList& backwards, const StepTextList& jumping)
{
    for (qsizetype index = lines.size() - 1; index >= 0; index -= 17)
        if (backwards.line(index) != lines[index])
            return false;
    const qsizetype jumps = std::min(lines.size(), qsizetype(64));
    for (qsizetype step = 0, index = 0; step < jumps; ++step, index = (index + 263) % lines.size())
        if (jumping.line(index) != lines[index])
            return false;
    return true;
}

// Steps 1 to 15 from the start, each shown where the one before left MarkerLine.
void WalkFifteenSteps(const StepTextList& lines)
{
    StepTexts = lines;
    MarkerLine = 0;
    NullView view;
    for (Step = 1; Step <= 15; ++Step) {
        try {
            ShowStep(view);
        } catch (const ListIndexFault&) {
        }
        Require(view.appended <= 999, "a step showed more description lines than the index bound allows");
    }
    StepTexts.reset();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const InputFile file;
    const QString name = file.hold(data, size);
    const StepTextList list = LoadStepFile(name);
    const QStringList lines = InOrder(list);
    Require(RebuildTheText(lines, QByteArrayView(data, static_cast<qsizetype>(size))),
            "the lines and their line ends do not make up the text");
    Require(ReadsTheSameInAnyOrder(lines, LoadStepFile(name), LoadStepFile(name)),
            "a line read out of order differs from the line read in order");
    WalkFifteenSteps(list);
    return 0;
}
