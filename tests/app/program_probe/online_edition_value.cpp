// The online edition, as a program built with QUELM_EDITION 1 has it: this definition takes the place
// of the library's own.
#include "model/records/online_module.h"

std::int32_t Edition = 1;
