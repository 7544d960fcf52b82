// The processor's instruction sets that the picture writers choose a faster form of the same steps
// by, asked once at start by each.
#pragma once

// Whether the processor runs AVX2 and the system keeps its registers; false off x86-64.
bool OS_Processor_Has_AVX2();
