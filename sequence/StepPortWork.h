// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// What a diagnostic step leaves for the window once its port work is done.
struct StepPortOutcome {
    std::optional<std::uint8_t> shown; // the byte the step shows as its result
    bool endsPass = false;             // the last step: Next is disabled
};

// The port work of a step as it is reached: patterns on the data lines, the shifts
// into the two chains, the control lines and the reads. Steps without port work,
// and any other number, leave the port as it is.
StepPortOutcome DoStepPortWork(std::int32_t step);
