// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// A file opened for reading without blocking and without becoming the controlling
// terminal, read whole as long as it is a regular file.
class RegularFile {
public:
    explicit RegularFile(const QByteArray& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The size of the open file; empty when it could not be opened or is not a
    // regular file.
    std::optional<qsizetype> size() const;

    // The bytes from the file's offset to its end, or to its first NUL byte (kept),
    // which ends a text: nothing after it is read or held. They are read into one
    // buffer made for the expected number (the size the file had, up to a limit) and
    // grown while the file holds more; empty when a read fails.
    std::optional<QByteArray> readToEnd(qsizetype expected) const;

private:
    // Bytes read, 0 at the end, -1 on an error.
    qsizetype readSome(char* buffer, qsizetype size) const;

    int fd;
};
