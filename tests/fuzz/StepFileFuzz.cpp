// Any bytes as the step text file: the loader reads them, the splitter must give the
// same lines wherever its input is cut, no line may hold a line end or a NUL, and
// ShowStep walks 15 steps over the lines as the Next button would, on a view that
// shows nothing. Any other fault than the list-index fault, a crash, a leak or a
// hang is a finding.
#include "sequence/Sequence.h"
#include "sequence/SequenceFaults.h"
#include "sequence/StepFile.h"
#include "sequence/StepLines.h"
#include "tests/support/SilentView.h"

#include <QString>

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

// Cut at every byte: every place where a piece of the file's read may end.
QStringList SplitByteByByte(QByteArrayView text)
{
    StepLineSplitter splitter;
    for (qsizetype from = 0; from < text.size(); ++from)
        if (!splitter.feed(text.sliced(from, 1)))
            break;
    return splitter.finish();
}

bool HoldsNoLineEndOrNul(const QString& line)
{
    return !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')) && !line.contains(QChar(0));
}

// Steps 1 to 15 from the start, each shown where the one before left MarkerLine.
void WalkFifteenSteps(const QStringList& lines)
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
    const QStringList lines = LoadStepFile(file.hold(data, size));
    const QByteArrayView text(data, static_cast<qsizetype>(size));
    Require(SplitByteByByte(text) == lines, "the lines depend on where the input is cut");
    for (const QString& line : lines)
        Require(HoldsNoLineEndOrNul(line), "a line holds a line end or a NUL");
    WalkFifteenSteps(lines);
    return 0;
}
