// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The contrast ratio of two colours as the Web Content Accessibility Guidelines reckon
// it, from 1 (the same) to 21 (black on white): (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, the lighter's over the darker's. Text needs 4.5 or more.
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast that text needs to be readable.
inline constexpr double ReadableContrast = 4.5;
