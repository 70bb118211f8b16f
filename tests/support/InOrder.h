// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sequence/StepTextList.h"

#include <QStringList>

// The lines of the list, read from the first to the last.
inline QStringList InOrder(const StepTextList& list)
{
    QStringList lines;
    for (qsizetype index = 0; index < list.size(); ++index)
        lines.append(list.line(index));
    return lines;
}
