// The powers of two the cores field offers, how stored and typed counts move onto them, and how the
// field steps between them.
#include "model/process/core_steps.h"

#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// From 2 up: one core is offered only by a machine of one processor.
TEST(Core_Steps, OfferStopsAtTheLargestPowerNotAboveTheProcessors) {
    const struct {
        int processors;
        std::vector<int> offered;
    } cases[] = {
        {1, {1}},  {2, {2}}, {3, {2}}, {6, {2, 4}}, {12, {2, 4, 8}}, {16, {2, 4, 8, 16}},
        {0, {1}}, // no processor count yet
        {-4, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processors);
        EXPECT_EQ(Core_Steps_Offered(c.processors), c.offered);
        EXPECT_EQ(Core_Steps_Largest(c.processors), c.offered.back());
    }
    // The largest count an int can hold still ends at a power of two an int holds.
    EXPECT_EQ(Core_Steps_Largest(INT32_MAX), 1 << 30);
}

TEST(Core_Steps, StoredCountsMoveToAnOfferedPower) {
    const struct {
        long long cores;
        int processors;
        int shown;
    } cases[] = {
        {8, 8, 8},    {3, 8, 4},   {5, 8, 4}, {6, 8, 8}, {16, 8, 8}, {2, 8, 2},
        {6, 6, 4}, // 6 is nearer 8 on the log scale, but 8 is above the processors
        {12, 16, 16}, {12, 12, 8}, {5, 6, 4}, {1, 8, 2}, {0, 8, 2},  {-3, 8, 2}, // below 2 reads as 2
        {1, 2, 2},    {7, 1, 1},   {0, 0, 1}, {-3, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cores) + " of " + std::to_string(c.processors));
        EXPECT_EQ(Core_Steps_Value(c.cores, c.processors), c.shown);
    }
}

TEST(Core_Steps, StepsMoveOnePowerAndStopAtTheEnds) {
    const struct {
        int value, steps, processors, to;
    } cases[] = {
        {2, 1, 16, 4},   {4, 1, 16, 8},    {8, 1, 16, 16}, {16, 1, 16, 16}, // top end
        {16, -1, 16, 8}, {4, -1, 16, 2},   {2, -1, 16, 2},                  // bottom end
        {4, 1, 6, 4},    {2, 1, 6, 4},                                      // 8 is never offered for 6
        {2, 10, 16, 16}, {16, -10, 16, 2},                                  // page steps
        {3, 1, 8, 8},    {1, 1, 8, 4},     {0, -1, 8, 2},                   // from an unoffered value
        {1, 1, 1, 1},    {1, -1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.steps) + " of " +
                     std::to_string(c.processors));
        EXPECT_EQ(Core_Steps_Step(c.value, c.steps, c.processors), c.to);
    }
}

TEST(Core_Steps, TypedTexts) {
    const struct {
        const char* text;
        Core_Text_State state;
        int becomes; // with 2 as the value before the typing, 8 processors
    } cases[] = {
        {"4", Core_Text_State::Acceptable, 4},
        {" 8 ", Core_Text_State::Acceptable, 8},
        {"1", Core_Text_State::Intermediate, 2},
        {"3", Core_Text_State::Intermediate, 4},
        {"16", Core_Text_State::Intermediate, 8},
        {"0", Core_Text_State::Intermediate, 2},
        {"99999999999999999999999", Core_Text_State::Intermediate, 8},
        {"", Core_Text_State::Intermediate, 2},
        {"-1", Core_Text_State::Invalid, 2},
        {"4a", Core_Text_State::Invalid, 2},
        {"2.5", Core_Text_State::Invalid, 2},
        {"abc", Core_Text_State::Invalid, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Core_Steps_Text_State(c.text, 8), c.state);
        EXPECT_EQ(Core_Steps_From_Text(c.text, 2, 8), c.becomes);
    }
}

TEST(Core_Steps, ProcessorsComeFromTheRecordElseTheSystem) {
    Process record;
    record.Control.Processors = 6;
    EXPECT_EQ(Core_Steps_Processors(record), 6);
    record.Control.Processors = 0;
    EXPECT_EQ(Core_Steps_Processors(record), static_cast<int>(OS_Processor_Count()));
    EXPECT_GE(Core_Steps_Processors(record), 1);
}

} // namespace
