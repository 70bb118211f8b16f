// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes Windows-1252 text. The five bytes with no character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, as Windows does.
QString DecodeWindows1252(QByteArrayView bytes);
