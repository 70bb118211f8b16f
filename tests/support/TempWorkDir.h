// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>

// A fresh temporary folder made the working directory for the life of the object.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString path() const { return dir.path(); }
    // Writes the bytes to the named file in the folder.
    void write(const QString& name, const QByteArray& bytes) const;
    // Makes the named entry of the folder a directory, a symbolic link to the target
    // (which need not exist) or a FIFO.
    void makeDirectory(const QString& name) const;
    void makeSymlink(const QString& name, const QString& target) const;
    void makeFifo(const QString& name) const;

private:
    QTemporaryDir dir;
    QString previous;
};

// Sets the permissions of a file or folder; throws a std::runtime_error when it cannot.
void SetPermissions(const QString& path, QFileDevice::Permissions permissions);

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The bytes of a literal, embedded NULs included.
template <std::size_t N>
QByteArray Raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// The step text file that comes with the program.
QByteArray ShippedStepFile();
