// A press in the two unit systems: only a hammer's load is a force, converted whenever a press moves
// to another unit system (a unit change, the library in N and mm, a press taken from the library).
#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/record_openers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Press Filled(int kind, int unit) {
    Press p;
    Press_Clear(p);
    p.PressModel = static_cast<std::int8_t>(kind);
    p.Unit = static_cast<std::uint8_t>(unit);
    p.nRow = 1;
    for (int k = 0; k < PRESS_TABLE_SIZE; ++k) p.PressTable[k] = 1.0 + k / 7.0;
    p.StrokeDistance = 12.5;
    return p;
}

TEST(PressSetUnit, OnlyAHammersLoadIsConverted) {
    struct Case {
        int kind, from, to;
        double factor; // of the load
    };
    const Case cases[] = {
        {3, 1, 2, 9.80665},     {3, 2, 1, 0.10197162129779283},
        {3, 2, 2, 1.0},         {3, 0, 1, 1.0},
        {3, 1, 0x102, 9.80665}, {1, 1, 2, 1.0},
        {2, 1, 2, 1.0},         {-2, 2, 1, 1.0},
        {4, 1, 2, 1.0},         {102, 2, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ": " << c.from << " to " << c.to);
        const Press before = Filled(c.kind, c.from);
        Press p = before;
        Press_Set_Unit(c.to, p);
        EXPECT_EQ(p.Unit, c.to & 0xFF);
        for (int k = 0; k < PRESS_TABLE_SIZE; ++k)
            ASSERT_EQ(p.PressTable[k], before.PressTable[k] * (k == PRESS_HAMMER_LOAD ? c.factor : 1.0)) << k;
        EXPECT_EQ(p.StrokeDistance, 12.5);
    }
}

TEST(PressSetUnit, AHammerLoadComesBackThroughBothUnits) {
    for (double load : {1.0, 2000.0, 123456.789, 0.0031}) {
        Press p = Filled(3, 1);
        p.PressTable[PRESS_HAMMER_LOAD] = load;
        Press_Set_Unit(2, p);
        Press_Set_Unit(1, p);
        EXPECT_EQ(p.Unit, 1);
        EXPECT_NEAR(p.PressTable[PRESS_HAMMER_LOAD], load, load * 1e-12) << load;
    }
}

class PressUnitsWorkspace : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        Init_Module_PRJ(0);
        Press_Clear(WSP_Press_Work);
        Press_Clear(LIB.Press);
    }
    void TearDown() override {
        WSP_Set_New_Record_Dialogs({});
        Init_Module_WSP(0);
        Init_Module_PRJ(0);
        Press_Clear(WSP_Press_Work);
        Press_Clear(LIB.Press);
    }
};

// A press taken from the library comes in the workspace's units; one whose file gave no unit keeps its
// values; a workspace without a unit system takes it as it is.
TEST_F(PressUnitsWorkspace, ALibraryPressIsTakenInTheWorkspaceUnits) {
    struct Case {
        int workspace, file, unit;
        double factor;
    };
    const Case cases[] = {{1, 2, 1, 0.10197162129779283}, {2, 2, 2, 1.0}, {1, 0, 1, 1.0}, {0, 2, 2, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workspace << ", file " << c.file);
        WSP.Info.Unit = c.workspace;
        Press library = Filled(3, c.file);
        library.Name.Set("Hammer 2t");
        library.FromLibrary = 1;
        library.StrokeDirection = 3.0;
        library.Spare_R8[0] = 8.0;
        Press work = Filled(4, 1);
        work.Spare_R8[0] = -1.0;
        WSP_Press_Take_Library(library, work);
        EXPECT_EQ(work.Unit, c.unit);
        EXPECT_DOUBLE_EQ(work.PressTable[PRESS_HAMMER_LOAD],
                         library.PressTable[PRESS_HAMMER_LOAD] * c.factor);
        EXPECT_EQ(work.PressTable[5], library.PressTable[5]);
        EXPECT_EQ(work.Name.View(), "Hammer 2t");
        EXPECT_EQ(work.FromLibrary, 1);
        EXPECT_EQ(work.PressModel, 3);
        EXPECT_EQ(work.StrokeDirection, 3.0);
        EXPECT_EQ(work.Spare_R8[0], -1.0);
    }
}

// A unit change of the workspace or the project converts the loads of the hammers not yet in it.
TEST_F(PressUnitsWorkspace, AUnitChangeConvertsTheHammerLoads) {
    WSP_Resize_Press(WSP.Press, WSP.nPress, 2);
    WSP.Press(1) = Filled(3, 1);
    WSP.Press(2) = Filled(3, 2);
    const double load = Filled(3, 1).PressTable[PRESS_HAMMER_LOAD];
    WSP.Info.Unit = 2;
    WSP_Convert_Units_Press();
    EXPECT_DOUBLE_EQ(WSP.Press(1).PressTable[PRESS_HAMMER_LOAD], load * 9.80665);
    EXPECT_EQ(WSP.Press(2).PressTable[PRESS_HAMMER_LOAD], load);
    EXPECT_EQ(WSP.Press(1).Unit, 2);

    PRJ.Press.Resize(1);
    PRJ.nPress = 1;
    PRJ.Press(1) = Filled(3, 2);
    PRJ.Info.Unit = 1;
    PRJ_Convert_Units_Press();
    EXPECT_DOUBLE_EQ(PRJ.Press(1).PressTable[PRESS_HAMMER_LOAD], load * 0.10197162129779283);
    EXPECT_EQ(PRJ.Press(1).Unit, 1);
}

// A press typed in by hand starts from what the dialog last held: those values are the workspace's,
// so the dialog's unit stamp on OK converts nothing of them.
TEST_F(PressUnitsWorkspace, APressByHandIsInTheWorkspaceUnits) {
    WSP.Info.Unit = 1;
    WSP_Press_Work = Filled(3, 2);
    std::vector<int> seen;
    WSP_New_Record_Dialogs d;
    d.Press = [&](Press& work) {
        seen.push_back(work.Unit);
        Press_Set_Unit(WSP.Info.Unit, work);
        return 1;
    };
    WSP_Set_New_Record_Dialogs(d);
    WSP_New_Press();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    ASSERT_EQ(WSP.nPress, 1);
    EXPECT_EQ(WSP.Press(1).PressTable[PRESS_HAMMER_LOAD], Filled(3, 2).PressTable[PRESS_HAMMER_LOAD]);
    EXPECT_EQ(WSP.Press(1).Unit, 1);
}

} // namespace
