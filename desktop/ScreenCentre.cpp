// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ScreenCentre.h"

#include "desktop/WindowFrame.h"

// Shifts a copy of the frame's rectangle and passes on its corner alone, so the size stays.
void CentreOnScreen(QWidget& window)
{
    WindowFrame frame(window);
    QRect centred = frame.rect();
    centred.moveCenter(frame.availableArea().center());
    frame.moveTo(centred.topLeft());
}
