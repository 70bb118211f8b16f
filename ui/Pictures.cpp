// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QString>

#include <stdexcept>

namespace {
// Builds the resource path from the bare name, so "Dart" loads :/pictures/Dart.xpm. The functions
// below pass their fixed names through here; a picture that cannot be loaded throws with its path,
// so no caller gets a null pixmap.
QPixmap CompiledPicture(const char* name)
{
    const QString path = QStringLiteral(":/pictures/") + QLatin1String(name) + QStringLiteral(".xpm");
    QPixmap picture(path);
    if (picture.isNull())
        throw std::logic_error("picture missing from the program: " + path.toStdString());
    return picture;
}
} // namespace

QPixmap DartPicture()
{
    return CompiledPicture("Dart");
}

QPixmap DisabledDartPicture()
{
    return CompiledPicture("DartDisabled");
}

QPixmap DoorPicture()
{
    return CompiledPicture("Door");
}

QPixmap ProgramIconPicture()
{
    return CompiledPicture("ProgramIcon");
}
