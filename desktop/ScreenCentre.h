// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred on its screen's available
// area, the frame known before the window first comes up.
void CentreOnScreen(QWidget& window);
