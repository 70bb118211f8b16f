// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sequence/StepTextList.h"

#include <cstdint>
#include <optional>

class SequenceView;

// The number of the step on display.
extern std::int32_t Step;
// The lines of the step text file; absent before start, when the file was missing,
// and after it has been freed at close.
extern std::optional<StepTextList> StepTexts;
// Index in StepTexts of the marker line of the step on display.
extern std::int32_t MarkerLine;

inline constexpr const char* StepFileName = "text.txt";

// The search for a step's end marker stops once it has appended the line at this
// index or beyond, so the markers of a step file lie below it.
inline constexpr std::int32_t LastSearchedLine = 1000;

// Step 1 on port row 1 with its lines reset (a refusal is reported, and the start goes
// on); loads the step texts and shows step 1.
void StartSequence(SequenceView& view);
// The action of the Next button: the next step's action and text.
void NextStep(SequenceView& view);
// After a port selection: lines reset and back to step 1, through the Next action.
void RestartSequence(SequenceView& view);
// Shows the step given by Step and MarkerLine.
void ShowStep(SequenceView& view);
// What the step does to the port as it is reached; steps 4 and 11 show the byte
// they read back, and step 14 ends the pass by disabling Next.
void StepAction(SequenceView& view, std::int32_t step);
// Shows a byte as two upper-case hexadecimal digits next to "Result:".
void ShowResult(SequenceView& view, std::uint8_t value);
// Check mark on the port item of the menu's row (row 1: LPT1), none on the others, and
// PortSet := the registers of the port at base.
void MarkAndSetPort(SequenceView& view, int row, std::uint16_t base);
// Frees the step texts; they are absent from then on.
void FreeStepTexts();
