// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sequence/StepTextList.h"

#include <QString>

// The step text file, read as the lines of 8-bit Windows-1252 text.

// True when the name is something other than a directory (a dangling link is not).
bool StepFileExists(const QString& name);

// The lines of the file (see StepTextList), read in one piece. Throws FileOpenFault
// when the file cannot be opened or read, or is not a regular file.
StepTextList LoadStepFile(const QString& name);
