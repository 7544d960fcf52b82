#include "model/records/tool_module.h"
#include "model/tools/positioner_pair_drop.h"
#include "tests/mesh/positioner_oracle.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace positioner_test;

namespace {

struct Pair {
    Model A, B;
};

// Two unit squares a gap of 2 apart along y, flat in z = 0.
Pair Flat_Pair() { return {Flat_Rectangle(0, 3, 1, 4), Flat_Rectangle(0, 0, 1, 1)}; }

// A box 3 above a small square plate.
Pair Solid_Pair() {
    return {To_Model(Box_With_Fine_Bottom({-1, 3, -1}, {1, 5, 1}, 4)),
            To_Model(Square_Y(-0.25, 0.25, 0, -0.25, 0.25, {0, 1, 0}))};
}

} // namespace

// The pair goes to the flat driver when both models are flat, else to the solid one, with the
// positioner's direction and tolerance.
TEST(PositionerPairDrop, ChoosesTheDriverAndReadsTheToolRecord) {
    Scoped_Hook_Recorder hooks;
    struct Case {
        const char* name;
        std::function<Pair()> make;
        std::array<double, 3> direction;
        double tolerance;
        double travel; // HUGE_R8: no contact; -7: left as it came in
    } cases[] = {
        // The flat squares' triangles lie across -y: only the flat driver, through their edges, meets.
        {"flat pair along -y: the flat driver", Flat_Pair, {0, -1, 0}, -0.001, 2.0},
        {"flat pair along +y from below",
         [] {
             return Pair{Flat_Rectangle(0, 0, 1, 1), Flat_Rectangle(0, 3, 1, 4)};
         },
         {0, 1, 0},
         -0.001,
         2.0},
        // The flat square's triangles face along z, so the solid driver finds no face across -y.
        {"one model not flat: the solid driver",
         [] {
             Pair p = Flat_Pair();
             p.B = To_Model(Box_With_Fine_Bottom({0, 0, 0}, {1, 1, 0.5}, 2));
             return p;
         },
         {0, -1, 0},
         -0.001,
         HUGE_R8},
        {"solid pair", Solid_Pair, {0, -1, 0}, -0.001, 3.0},
        {"solid pair with the tolerance box on", Solid_Pair, {0, -1, 0}, 0.2, 3.2},
        {"the tolerance box off: its value is not used", Solid_Pair, {0, -1, 0}, -0.2, 3.0},
        {"flat pair along z: no contact", Flat_Pair, {0, 0, -1}, -0.001, HUGE_R8},
        {"a zero direction: no contact", Solid_Pair, {0, 0, 0}, -0.001, HUGE_R8},
        {"a target without triangles: travel untouched",
         [] {
             Pair p = Solid_Pair();
             p.B.T3.nFace = 0;
             return p;
         },
         {0, -1, 0},
         -0.001,
         -7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Init(Tool);
        std::copy(c.direction.begin(), c.direction.end(), Tool.Positioner_State.Direction);
        Tool.Positioner_State.Tolerance = c.tolerance;
        const Pair p = c.make();
        double travel = -7.0;
        std::int32_t found = -1;
        Positioner_Pair_Drop(p.A, p.B, travel, found);
        if (c.travel == HUGE_R8 || c.travel == -7.0) {
            EXPECT_EQ(found, 0);
            EXPECT_EQ(travel, c.travel);
        } else {
            EXPECT_GT(found, 0);
            EXPECT_NEAR(travel, c.travel, 1e-9);
        }
        EXPECT_EQ(Tool.Positioner_State.Direction[1], c.direction[1]);
    }
    Tool_Init(Tool);
}
