#include "ui/ScreenCentre.h"

#include "ui/WindowFrame.h"

// Recentres the frame's rectangle, not the client area's, and hands WindowFrame the resulting
// top-left corner to move to.
void CentreOnScreen(QWidget& window)
{
    WindowFrame frame(window);
    QRect centred = frame.rect();
    centred.moveCenter(frame.availableArea().center());
    frame.moveTo(centred.topLeft());
}
