// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text with every CR LF and every lone CR turned into LF, the only line break
// that Qt's plain-text widgets draw.
QString WithLfLineBreaks(const QString& text);
