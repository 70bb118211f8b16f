// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

// Lets the keyboard reach the menu bar as on every desktop: F10, or Alt pressed and
// released alone, makes the bar's first entry current and highlights it; the arrow
// keys then move through the bar and its drop-downs, Enter chooses, and
// Escape or F10 again gives the focus back to the element that had it. The bar gets
// a style of its own (which the bar owns) and its window a shortcut for F10.
void EnableMenuBarKeys(QMenuBar& bar);
