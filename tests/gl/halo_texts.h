// The texts of a frame list as a person reads them: a halo text is nine text items, eight copies in
// the halo colour around the text and then the text itself; each becomes one entry with where it
// stands, its font and its two colours.
#pragma once

#include "gl/frame_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

struct Halo_Text {
    std::string text;
    double x, y;
    Frame_Font font;
    int size;
    std::uint8_t text_rgb[3], halo_rgb[3];
    double halo; // offset of the halo copies
};

inline std::vector<Halo_Text> Halo_Texts(const Frame_List& list) {
    std::vector<const Frame_Item*> items;
    for (const Frame_Item& i : list.Items)
        if (i.What == Frame_Item::Kind::Text) items.push_back(&i);
    EXPECT_EQ(items.size() % 9, 0u);
    std::vector<Halo_Text> out;
    for (std::size_t k = 8; k < items.size(); k += 9) {
        const Frame_Item& t = *items[k];
        const Frame_Item& h = *items[k - 8];
        out.push_back({list.Texts[static_cast<std::size_t>(t.Text)],
                       t.Position[0],
                       t.Position[1],
                       t.Font,
                       t.Font_Size,
                       {t.Color[0], t.Color[1], t.Color[2]},
                       {h.Color[0], h.Color[1], h.Color[2]},
                       std::fabs(h.Position[0] - t.Position[0])});
    }
    return out;
}
