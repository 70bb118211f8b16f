#include "StepActions.h"

void StepAction(SequenceView&, std::int32_t)
{
}
