/*
 * Checks the body arrays of the two result records, SRF and PST, and the way an imported step
 * passes through SRF into the workspace. A table ties each array to its count and its resize, free
 * and delete functions, so one loop can cover them all. The records are shared by the whole
 * program, so the tests reset them first, and each round of the loop has to end with its array
 * released.
 */
#include "model/records/result_models.h"

#include "mesh/color_module.h"
#include "model/records/post_record.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One body array of a result module with its three bound operations and its count.
struct Body_Array_Case {
    std::string name;
    // References to the shared records, so the cases see each change the functions make.
    Model_Array& bodies;
    std::int32_t& count;
    std::function<void(Model_Array&, std::int32_t)> resize;
    std::function<void(Model_Array&)> free;
    std::function<void(Model_Array&, std::int32_t, std::int32_t)> remove;
    std::int16_t display_high; // transparency half of the display word of added bodies
};

std::vector<Body_Array_Case> Body_Array_Cases() {
    return {
        {"SRF.WPCS", SRF.WPCS, SRF.nWPCS, SRF_Resize_Workpiece, SRF_Free_Workpiece, SRF_Delete_Workpiece, -1},
        {"SRF.UDIE", SRF.UDIE, SRF.nUDIE, SRF_Resize_Upper_Die, SRF_Free_Upper_Die, SRF_Delete_Upper_Die, 1},
        {"SRF.LDIE", SRF.LDIE, SRF.nLDIE, SRF_Resize_Lower_Die, SRF_Free_Lower_Die, SRF_Delete_Lower_Die, 1},
        {"SRF.AUX", SRF.AUX, SRF.nAUX, SRF_Resize_AUX, SRF_Free_AUX, SRF_Delete_AUX, -1},
        {"PST.WPCS", PST.WPCS, PST.nWPCS, PST_Resize_WPCS, PST_Free_WPCS, PST_Delete_WPCS, -1},
        {"PST.UDIE", PST.UDIE, PST.nUDIE, PST_Resize_Upper_Die, PST_Free_Upper_Die, PST_Delete_Upper_Die, 1},
        {"PST.LDIE", PST.LDIE, PST.nLDIE, PST_Resize_Lower_Die, PST_Free_Lower_Die, PST_Delete_Lower_Die, 1},
        {"PST.AUX", PST.AUX, PST.nAUX, PST_Resize_Model_Array4, PST_Free_Model_Array4,
         PST_Delete_Model_Array4, -1},
    };
}

// Sum of every body-array count of both modules, to see that an operation touched only its own.
int Count_Sum() {
    // With all other arrays empty, the sum equals the count of the one array under test.
    return SRF.nWPCS + SRF.nUDIE + SRF.nLDIE + SRF.nAUX + PST.nWPCS + PST.nUDIE + PST.nLDIE + PST.nAUX;
}

} // namespace

TEST(ResultModels, EachBodyArrayKeepsItsOwnCountAndDisplayWord) {
    Init_Module_Color(0);
    // Both records must start empty, or the sums checked in the loop would include leftovers.
    SRF_Reset(SRF);
    PST_Reset(PST);
    for (Body_Array_Case& c : Body_Array_Cases()) {
        SCOPED_TRACE(c.name);
        c.resize(c.bodies, 2);
        ASSERT_EQ(c.bodies.Count(), 2);
        EXPECT_EQ(c.count, 2);
        EXPECT_EQ(Count_Sum(), 2); // no other array's count moved
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Model_Word_Low(c.bodies(i).Display_Word), 1);
            EXPECT_EQ(Model_Word_High(c.bodies(i).Display_Word), c.display_high);
            EXPECT_EQ(c.bodies(i).Color[1], 255); // the current colour
        }
        c.bodies(2).Name.Set("kept");
        c.resize(c.bodies, 5);
        EXPECT_EQ(c.count, 5);
        EXPECT_EQ(c.bodies(2).Name.View(), "kept");
        EXPECT_EQ(Model_Word_High(c.bodies(5).Display_Word), c.display_high);

        // Removing body 1 of five moves the others down by one, so "kept" goes from 2 to 1.
        c.remove(c.bodies, 1, 1);
        EXPECT_EQ(c.count, 4);
        EXPECT_EQ(c.bodies(1).Name.View(), "kept");
        // Only body 4 exists in this range, yet the whole request is ignored instead of being cut
        // to 4..4.
        c.remove(c.bodies, 4, 6); // outside: nothing
        EXPECT_EQ(c.count, 4);

        c.free(c.bodies);
        EXPECT_FALSE(c.bodies.Allocated());
        // The next round relies on this: its sum of 2 holds only if this array's count is back at
        // 0.
        EXPECT_EQ(c.count, 0);
        EXPECT_EQ(Count_Sum(), 0);
    }
}

TEST(ResultModels, ReadersMayKeepSpareBodiesBelowTheExtent) {
    PST_Reset(PST);
    PST_Resize_Upper_Die(PST.UDIE, 3);
    PST.nUDIE = 2; // the builder made two bodies
    // The array already has three bodies, so the resize must leave the lower count of 2 alone.
    PST_Resize_Upper_Die(PST.UDIE, 3);
    EXPECT_EQ(PST.nUDIE, 2);
    EXPECT_EQ(PST.UDIE.Count(), 3);
    PST_Free_Upper_Die(PST.UDIE);
    EXPECT_EQ(PST.nUDIE, 0);
    EXPECT_FALSE(PST.UDIE.Allocated());
}

TEST(ResultModels, ImportFillsCopiesAndEmptiesTheBuffer) {
    Init_Module_Color(0);
    SRF_Reset(SRF);
    SRF_Reset(SRF); // on an empty record: still empty
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE + SRF.nAUX, 0);

    // A step with one workpiece, two upper dies and no lower die.
    SRF.nWPCS = 1;
    // The count is already 1 while the array is still unallocated; the resize must allocate all
    // the same.
    SRF_Resize_Workpiece(SRF.WPCS, SRF.nWPCS);
    SRF_Resize_Upper_Die(SRF.UDIE, 2);
    SRF_Resize_Lower_Die(SRF.LDIE, 0);
    EXPECT_EQ(SRF.nWPCS, 1);
    EXPECT_EQ(SRF.nUDIE, 2);
    EXPECT_EQ(SRF.nLDIE, 0);
    EXPECT_EQ(SRF.nAUX, 0);
    Model& w = SRF.WPCS(1);
    w.V3.nXYZ = 4;
    Model_Resize_V3(w, 4);
    // Four points with three coordinates each make 12 values; the last one is set to show that the
    // copy reaches the end.
    w.V3.XYZ(12) = 7.5;
    w.Name.Set("Workpiece");

    // Drops models left in the shared workspace, so that the copy goes into a fresh one.
    WSP_Free_Model(WSP.Model);
    WSP_Resize_Model(WSP.Model, 1);
    SRF_Copy_Model(SRF.WPCS(1), WSP.Model(1));
    // Emptied before the copy is examined: the workspace model must hold its own coordinates and
    // not share those of the buffer.
    SRF_Reset(SRF);

    for (Model_Array* a : {&SRF.WPCS, &SRF.UDIE, &SRF.LDIE, &SRF.AUX}) EXPECT_FALSE(a->Allocated());
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE + SRF.nAUX, 0);
    ASSERT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.Model(1).Name.View(), "Workpiece");
    ASSERT_EQ(WSP.Model(1).V3.XYZ.Count(), 12);
    EXPECT_EQ(WSP.Model(1).V3.XYZ(12), 7.5);
    // Leaves the shared workspace without models for whatever test runs next.
    WSP_Free_Model(WSP.Model);
}
