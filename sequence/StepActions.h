#pragma once

#include <cstdint>

class SequenceView;

// What the step does to the port as it is reached; steps 4 and 11 show the byte
// they read back, and step 14 ends the pass by disabling Next.
void StepAction(SequenceView& view, std::int32_t step);
