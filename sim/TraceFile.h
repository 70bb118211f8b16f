// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ScopedHook.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

// Asks where to save the trace (a file dialog for VCD files); an empty name when the
// user cancels.
QString AskTraceFileName(QWidget* parent);

// Replaces what AskTraceFileName does (tests answer without a dialog) and returns the
// asker it replaces; an empty function stands for the dialog.
using TraceFileAsker = std::function<QString(QWidget* parent)>;
TraceFileAsker SetTraceFileAsker(TraceFileAsker asker);
// An asker for the life of the object, and the previous one again after it.
using ScopedTraceFileAsker = ScopedHook<TraceFileAsker, SetTraceFileAsker>;

// Writes the text to the file whole, or throws a Fault naming the file and the
// reason; a file that was there stays as it was when the write fails.
void SaveTraceFile(const QString& path, const std::string& text);
