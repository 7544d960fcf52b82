// The probe's node pick: which body word and node it stores for picks on workpieces, dies and cut
// sections, and the picks that clear it (a node outside the body or section, a body beyond its
// array, no body at all), with the pick-active flag 0 changing nothing.
#include "model/post_view/picked_node.h"

#include "mesh/model_record.h"
#include "model/post_view/node_readout.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/tools/pick_hits.h"
#include "platform/recorder.h"
#include "tests/post_view_fixture.h"

#include <gtest/gtest.h>

namespace {

void Picked_Node_Body(Model& m, int nodes) {
    Model_Resize_V3(m, nodes);
    m.V3.nXYZ = nodes;
    Model_Resize_R1(m, nodes);
    m.R1.nVal = nodes;
    for (int i = 1; i <= 3 * nodes; ++i) m.V3.XYZ(i) = i;
}

// Workpieces 1 (3 nodes) and 2 (20 nodes, its section 16), one upper and one lower die (5 nodes).
struct Picked_Node_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    void SetUp() override {
        post_view::Reset_Post_Records();
        PST_Resize_WPCS(PST.WPCS, 2);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        Picked_Node_Body(PST.WPCS(1), 3);
        Picked_Node_Body(PST.WPCS(2), 20);
        Picked_Node_Body(PST.UDIE(1), 5);
        Picked_Node_Body(PST.LDIE(1), 5);
        CUT_Resize_Array1(CUT.WPCS, 2);
        CUT.WPCS(2).V3.nXYZ = 16;
        PST.Variable = 40;
    }
    void TearDown() override { post_view::Reset_Post_Records(); }
};

} // namespace

TEST_F(Picked_Node_Test, APickStoresTheBodyWordAndNodeOrClearsIt) {
    constexpr std::int32_t BODY = PICK_SOURCE_BODY, SECTION = PICK_SOURCE_SECTION;
    struct Case {
        const char* what;
        std::int32_t workpiece, upper_die, lower_die, node;
        std::int32_t word, picked; // PST.Pick.Node and .Aux afterwards
    };
    const Case cases[] = {
        {"workpiece 2, node 15", Body_Word(2, BODY), Body_Word(0, BODY), Body_Word(0, BODY), 15,
         Model_Word(1002, 0), 15},
        {"workpiece 2's section, node 15", Body_Word(2, SECTION), 0, 0, 15, Model_Word(1002, 1), 15},
        {"upper die 1", 0, Body_Word(1, BODY), 0, 5, Model_Word(1, 0), 5},
        {"lower die 1", 0, 0, Body_Word(1, BODY), 2, Model_Word(-1, 0), 2},
        {"node 0", Body_Word(2, BODY), 0, 0, 0, 0, 0},
        {"node beyond the body", Body_Word(2, BODY), 0, 0, 21, 0, 0},
        {"node beyond the section", Body_Word(2, SECTION), 0, 0, 17, 0, 0},
        {"a section that was never cut", Body_Word(1, SECTION), 0, 0, 1, 0, 0},
        {"workpiece beyond the array", Body_Word(3, BODY), 0, 0, 1, 0, 0},
        {"lower die beyond the array", 0, 0, Body_Word(2, BODY), 1, 0, 0},
        {"no body", 0, 0, 0, 3, 0, 0},
        {"the workpiece goes before the die", Body_Word(1, BODY), Body_Word(1, BODY), 0, 3,
         Model_Word(1001, 0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.Pick = {1, Model_Word(1001, 0), 2};
        Pst_Readout_Node_Pick(1, c.workpiece, c.upper_die, c.lower_die, 0, c.node);
        EXPECT_EQ(PST.Pick.Node, c.word);
        EXPECT_EQ(PST.Pick.Aux, c.picked);
        EXPECT_EQ(PST.Pick.Flag, 1);
    }
    // A counted node shows its read-out.
    Pst_Readout_Node_Pick(1, Body_Word(2, BODY), 0, 0, 0, 15);
    EXPECT_NE(Pst_Node_Readout_Text().find("N15"), std::string::npos) << Pst_Node_Readout_Text();
}

TEST_F(Picked_Node_Test, WithThePickInactiveNothingChanges) {
    PST.Pick = {1, Model_Word(1001, 0), 2};
    Pst_Readout_Node_Pick(0, Body_Word(2, PICK_SOURCE_BODY), 0, 0, 0, 15);
    EXPECT_EQ(PST.Pick.Node, Model_Word(1001, 0));
    EXPECT_EQ(PST.Pick.Aux, 2);
    Pst_Clear_Pick();
    EXPECT_EQ(PST.Pick.Node, 0);
    EXPECT_EQ(PST.Pick.Aux, 0);
}
