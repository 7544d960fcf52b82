// The section settings copy: the saved record comes back bit for bit after the live one was edited.
#include "model/post_view/section_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool Section_Settings_Same_Bits(const Section_Settings& a, const Section_Settings& b) {
    return a.Display_1 == b.Display_1 && a.Kind == b.Kind && a.Flag == b.Flag && a.Option == b.Option &&
           a.Option_Word == b.Option_Word && a.Option_2 == b.Option_2 && a.Option_Byte == b.Option_Byte &&
           a.Display_2 == b.Display_2 && std::memcmp(a.Range, b.Range, sizeof a.Range) == 0 &&
           std::memcmp(a.Plane, b.Plane, sizeof a.Plane) == 0 &&
           std::memcmp(a.Box, b.Box, sizeof a.Box) == 0 &&
           std::memcmp(a.Corner, b.Corner, sizeof a.Corner) == 0;
}

TEST(Section_Settings, SaveEditAndCancelLeavesTheLiveSettingsAsTheyWere) {
    Section_Settings live;
    live.Kind = 2 | (3 << 16);
    live.Flag = 1, live.Option = 5, live.Option_Word = -7, live.Option_2 = 9, live.Option_Byte = 1;
    live.Display_1 = 11, live.Display_2 = 12;
    // Values a conversion would change: negative zero, a NaN with a payload, a denormal, extremes.
    double nan_payload;
    const std::uint64_t bits = 0x7FF0000000000123ull;
    std::memcpy(&nan_payload, &bits, sizeof bits);
    const double odd[] = {-0.0,
                          nan_payload,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max(),
                          0.1};
    for (int i = 0; i < 4; ++i) live.Range[i] = odd[i];
    for (int i = 0; i < 8; ++i) live.Plane[i] = odd[(i + 1) % 6];
    for (int i = 0; i < 6; ++i) live.Box[i] = odd[(i + 2) % 6];
    for (int i = 0; i < 12; ++i) live.Corner[i] = odd[(i + 3) % 6];
    const Section_Settings before = live;

    Section_Settings_Copy(live, Section_Settings_Saved); // the dialog opens
    EXPECT_TRUE(Section_Settings_Same_Bits(Section_Settings_Saved, before));
    live.Kind = 1 | (1 << 16); // the user changes the plane
    live.Range[3] = 42.0;
    live.Plane[0] = 1.0;
    live.Corner[11] = -3.0;
    Section_Settings_Copy(Section_Settings_Saved, live); // Cancel
    EXPECT_TRUE(Section_Settings_Same_Bits(live, before));
}

} // namespace
