#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

// Asks where to save the trace (a file dialog for VCD files); an empty name when the
// user cancels.
QString AskTraceFileName(QWidget* parent);

// Replaces what AskTraceFileName does (tests answer without a dialog); an empty
// function restores the dialog.
using TraceFileAsker = std::function<QString(QWidget* parent)>;
void SetTraceFileAsker(TraceFileAsker asker);

// Writes the text to the file whole, or throws a Fault naming the file and the
// reason; a file that was there stays as it was when the write fails.
void SaveTraceFile(const QString& path, const std::string& text);
