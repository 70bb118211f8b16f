/*
 * Does a step's port work first, then shows any byte it yielded and disables Next when the pass
 * ends.
 */
#include "StepActions.h"

#include "Sequence.h"
#include "SequenceView.h"
#include "StepPortActions.h"

void StepAction(SequenceView& view, std::int32_t step)
{
    const StepPortOutcome outcome = StepPortAction(step);
    if (outcome.shown)
        ShowResult(view, *outcome.shown);
    if (outcome.endsPass)
        view.setNextEnabled(false);
}
