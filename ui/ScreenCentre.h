#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred on its screen's available
// area, the frame known before the window first comes up.
void CentreOnScreen(QWidget& window);
