// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/Sequence.h"

#include "hardware/Fault.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "sequence/SequenceFaults.h"
#include "sequence/SequenceView.h"
#include "sequence/StepFile.h"
#include "sequence/StepPortWork.h"

std::int32_t Step = 0;
std::optional<StepTextList> StepTexts;
std::int32_t MarkerLine = 0;

namespace {
const QString MissingFileText = QStringLiteral(
    "The file text.txt does not exists!\rI can not display messages for you.\rSorry. Close the programm please.");

// Line i of the step texts, or the list-index fault when there is no such line.
QString StepLine(std::int32_t index)
{
    if (index < 0 || index >= StepTexts->size())
        throw ListIndexFault(index);
    return StepTexts->line(index);
}

void LoadStepTexts()
{
    // The list exists, empty, before the file is read: when the file cannot be opened
    // the fault leaves an empty list behind, and every later Next meets the list-index
    // fault instead of a missing list.
    StepTexts.emplace();
    *StepTexts = LoadStepFile(QString::fromLatin1(StepFileName));
}
} // namespace

void MarkAndSetPort(SequenceView& view, int row, std::uint16_t base)
{
    view.markPortItem(row);
    SetPortSet(base);
}

void StartSequence(SequenceView& view)
{
    Step = 1;
    MarkAndSetPort(view, 1, TableRow(1).base);
    view.processPendingEvents();
    view.stepPortWorkBegins(Step);
    // A port that the system refuses is reported at once, and the start goes on, so
    // that the step texts are there on a port that works.
    try {
        ResetLines();
    } catch (const PortAccessFault& refusal) {
        view.reportFault(refusal);
    }
    if (!StepFileExists(QString::fromLatin1(StepFileName))) {
        view.showMissingFileBox(MissingFileText);
        return;
    }
    LoadStepTexts();
    MarkerLine = 0;
    ShowStep(view);
}

void NextStep(SequenceView& view)
{
    Step = Step + 1;
    view.setResultCaption(QString());
    view.setResultVisible(false);
    view.setResultLabelVisible(false);
    view.stepPortWorkBegins(Step);
    StepAction(view, Step);
    ShowStep(view);
}

void RestartSequence(SequenceView& view)
{
    view.stepPortWorkBegins(1);
    ResetLines();
    Step = 0;
    MarkerLine = 0;
    NextStep(view);
}

void ShowStep(SequenceView& view)
{
    view.setStepNumber(QString::number(Step));
    if (!StepTexts)
        return;
    const QString marker = QLatin1Char('#') + QString::number(Step + 1);
    view.setStepTitle(StepLine(MarkerLine + 1));
    view.clearDescription();
    std::int32_t line = MarkerLine + 2;
    for (;;) {
        if (StepLine(line) == marker) {
            MarkerLine = MarkerLine + 2;
            return;
        }
        view.appendDescription(StepLine(line));
        line = line + 1;
        MarkerLine = MarkerLine + 1;
        if (line > LastSearchedLine)
            return;
    }
}

void ShowResult(SequenceView& view, std::uint8_t value)
{
    view.setResultCaption(QString::asprintf("%02X", value));
    view.setResultVisible(true);
    view.setResultLabelVisible(true);
}

void StepAction(SequenceView& view, std::int32_t step)
{
    const StepPortOutcome outcome = DoStepPortWork(step);
    if (outcome.shown)
        ShowResult(view, *outcome.shown);
    if (outcome.endsPass)
        view.setNextEnabled(false);
}

void FreeStepTexts()
{
    StepTexts.reset();
}
