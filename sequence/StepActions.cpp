#include "StepActions.h"

#include "PortIo.h"
#include "PortSet.h"
#include "Sequence.h"
#include "SequenceView.h"
#include "ShiftChains.h"
#include "StatusRead.h"

void StepAction(SequenceView& view, std::int32_t step)
{
    switch (step) {
    case 2:
        PortOut(PortSet.DataPort, 0xF0);
        break;
    case 3:
        PortOut(PortSet.DataPort, 0x0F);
        break;
    case 4:
        // What the data register gives back of the 0x0F written in step 3.
        ShowResult(view, PortIn(PortSet.DataPort));
        break;
    case 5:
        SendHighChain(0x55);
        break;
    case 6:
        SendHighChain(0xAA);
        break;
    case 7:
        SendLowChain(0x55);
        break;
    case 8:
        SendLowChain(0xAA);
        break;
    case 10:
        ClearPortBits(PortSet.ControlPort, ControlInitAndUpperBits);
        break;
    case 11:
        SetPortBits(PortSet.ControlPort, ControlInit);
        ShowResult(view, ReadStatusByte());
        break;
    case 13:
        ClearPortBits(PortSet.ControlPort, ControlStrobe);
        break;
    case 14:
        // The end of the pass: only a new start of the program enables Next again.
        SetPortBits(PortSet.ControlPort, ControlStrobe);
        view.setNextEnabled(false);
        break;
    default:
        // Steps 1, 9 and 12 leave the port as it is; so does any other number.
        break;
    }
}
