#pragma once

#include <cstdint>

class SequenceView;

// What the step does to the port as it is reached.
void StepAction(SequenceView& view, std::int32_t step);
