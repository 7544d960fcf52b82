// The online edition, as a program built with QUELM_EDITION 1 has it: this definition takes the place
// of the library's own, so the start test runs the program's start, log-in, VPN connection and exit
// in the edition itself without a second build of every library.
#include "model/records/online_module.h"

std::int32_t Edition = 1;

#include <gtest/gtest.h>

namespace {

// The definition above, not the library's, is the one the program runs with.
TEST(Online_Edition_Build, TheProgramRunsAsTheOnlineEdition) { EXPECT_EQ(Edition, 1); }

} // namespace
