// The legend the 3-D flow displays are built in: colour map 1 current, spanning 0 to 1 as the legend of
// field codes 10 and 11 does, on an empty post-processing record. The map and the current choice are
// put back, and the record emptied, afterwards.
#pragma once

#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <cstdint>

class Flow_Legend_Fixture : public testing::Test {
protected:
    void SetUp() override {
        saved_map_ = Color_Map[1];
        saved_current_ = Color_Map_Current;
        PST_Reset(PST);
        Color_Map_Current = 1;
        Color_Map[1].nStop = 6;
        Color_Map[1].Stop[1] = 0.0;
        Color_Map[1].Stop[6] = 1.0;
    }
    void TearDown() override {
        Color_Map[1] = saved_map_;
        Color_Map_Current = saved_current_;
        PST_Reset(PST);
    }

private:
    Color_Map_Record saved_map_;
    std::uint8_t saved_current_ = 0;
};
