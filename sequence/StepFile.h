#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

// The step text file, read as the lines of 8-bit Windows-1252 text.

// True when the name is something other than a directory (a dangling link is not).
bool StepFileExists(const QString& name);

// The file is read in pieces of this many bytes.
inline constexpr std::size_t StepFileChunkSize = 1 << 16;

// The lines of the file: CR LF, LF or CR end a line, a line end at the very end adds
// no further line, a NUL byte ends the text. Throws FileOpenFault when the file
// cannot be opened or read, or is not a regular file.
QStringList LoadStepFile(const QString& name);
