#include "base/message_box.h"
#include "mesh/model_record.h"
#include "mesh/modl_tools.h"
#include "model/bodies/auto_grid.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using Counts = std::array<std::int32_t, 4>;

// A flat rectangle x0..x1, y0..y1 as two triangles whose corners are stored in a scrambled order,
// finished with the range and the area as the surface tools leave them.
void Make_Rectangle(Model& m, double x0, double y0, double x1, double y1) {
    const double xyz[4][3] = {{x1, y1, 0}, {x0, y0, 0}, {x0, y1, 0}, {x1, y0, 0}};
    Model_Resize_V3(m, 4);
    for (int v = 0; v < 4; ++v) {
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v + 1 + k) = xyz[v][k];
        m.V3.Type(v + 1) = 1;
    }
    m.V3.nXYZ = m.V3.kXYZ = 4;
    const int faces[2][3] = {{2, 4, 1}, {2, 1, 3}}; // both counter-clockwise
    Model_Resize_T3(m, 2);
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 3; ++k) m.T3.Face(3 * f + 1 + k) = faces[f][k];
        m.T3.Type(f + 1) = 1;
    }
    m.T3.nFace = m.T3.kFace = 2;
    WSP_Range(m);
    WSP_Volume(m);
}

// Documents 1 to 4: project workpiece 1, workspace model 1, project upper die 1, project workpiece 2
// (beyond the workpieces).
class AutoGrid_Project : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        WSP_Resize_Model(WSP_Model, 1);
        Make_Rectangle(PRJ_WPCS(1), 0, 0, 10, 40);
        Make_Rectangle(PRJ_UDIE(1), 0, 0, 10, 40);
        Make_Rectangle(WSP_Model(1), 0, 0, 10, 40);
        MDI_Resize(MDI.MDI_Table, 4);
        const std::int32_t docs[4][3] = {{MDI_KIND_PROJECT, 30, 1},
                                         {MDI_KIND_WORKSPACE, 30, 1},
                                         {MDI_KIND_PROJECT, 34, 1},
                                         {MDI_KIND_PROJECT, 31, 2}};
        for (int d = 1; d <= 4; ++d) {
            MDI.MDI_Table(d).Kind = docs[d - 1][0];
            MDI.MDI_Table(d).Sub_Kind = docs[d - 1][1];
            MDI.MDI_Table(d).Index = docs[d - 1][2];
        }
    }
    void TearDown() override { Init_Modules(1); }

    static Counts Defaults(Counts c, std::int32_t doc, int keep) {
        AutoGrid_Defaults(c.data(), doc, keep);
        return c;
    }
};

Counts Rule_On(double dx, double dy, double area, Counts start = {7, 7, 7, 7}) {
    Model m;
    m.Range[1] = dx;
    m.Range[3] = dy;
    m.Volume = area;
    AutoGrid_Rule(m, start.data());
    return start;
}

} // namespace

TEST_F(AutoGrid_Project, WorkedExampleTenByFortyOfAreaFourHundred) {
    ASSERT_DOUBLE_EQ(PRJ_WPCS(1).Volume, 400.0); // the area of the triangles, whatever their order
    EXPECT_EQ(Defaults({0, 0, 0, 0}, 1, 1), (Counts{64, 256, 16, 63}));
    EXPECT_EQ(Defaults({-1, -1, -1, -1}, 1, 0), (Counts{64, 256, 16, 63}));
}

TEST(AutoGrid_Rule, Figures) {
    struct Case {
        double dx, dy, area;
        Counts want;
    } const cases[] = {
        {40, 10, 400, {256, 64, 63, 16}},      // the worked example turned: x the longer side
        {10, 10, 100, {256, 256, 32, 32}},     // a square: 1000 cells of side 0.316
        {10, 200, 2000, {13, 256, 7, 141}},    // exactly 20 times: still 256
        {10, 201, 2010, {25, 512, 7, 142}},    // beyond 20 times: 512 along the longer side
        {64.5, 256, 1000, {65, 256, 65, 256}}, // halves round away from zero
        {1000, 1, 1000, {512, 1, 1000, 1}},    // the shorter side's lines never drop below 1
        {10, 40, 0, {64, 256, 7, 7}},          // no area: the grid counts stay
        {10, 40, -400, {64, 256, 7, 7}},       // a clockwise profile's negative area: the grid counts stay
        {0, 40, 400, {7, 7, 7, 7}},            // no width: nothing changes
        {10, 1e-13, 400, {7, 7, 7, 7}},        // a height below the tolerance
        {1e6,
         1e6,
         1e-12,
         {256, 256, 2147483647, 2147483647}}, // counts beyond 32 bits are held at the largest
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rule_On(c.dx, c.dy, c.area), c.want) << c.dx << " x " << c.dy << " area " << c.area;
}

TEST(AutoGrid_Rule, RangeThatIsNotANumberChangesNothing) {
    EXPECT_EQ(Rule_On(std::numeric_limits<double>::quiet_NaN(), 10, 100), (Counts{7, 7, 7, 7}));
    EXPECT_EQ(Rule_On(10, 10, std::numeric_limits<double>::quiet_NaN()), (Counts{256, 256, 7, 7}));
}

// Which documents the rule runs for, and what the signs of the stored counts make of it.
TEST_F(AutoGrid_Project, DefaultsByDocumentAndSigns) {
    struct Case {
        Counts start;
        std::int32_t doc;
        int keep;
        Counts want;
    } const cases[] = {
        {{0, 0, 0, 0}, 1, 1, {64, 256, 16, 63}},              // project workpiece: recomputed
        {{-64, -256, -16, -63}, 1, 1, {-64, -256, -16, -63}}, // user defined: kept
        {{10, -5, 3, 4}, 1, 1, {-10, -5, -3, -4}},            // one negative makes all user defined
        {{0, 0, 0, 0}, 2, 1, {0, 0, 0, 0}},                   // workspace model: shown as stored
        {{0, 0, 0, 0}, 2, 0, {100, 100, 20, 20}},             // ... and its defaults are the plain ones
        {{0, 0, 0, 0}, 3, 1, {0, 0, 0, 0}},                   // an upper die is no workpiece
        {{5, 5, 5, 5}, 4, 1, {5, 5, 5, 5}},                   // ordinal beyond the workpieces
        {{5, 5, 5, 5}, 0, 1, {5, 5, 5, 5}},                   // no document
        {{5, 5, 5, 5}, 9, 0, {100, 100, 20, 20}},             // a document beyond the table
        {{std::numeric_limits<std::int32_t>::min(), 1, 1, 1}, 1, 1, {-2147483647, -1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Defaults(c.start, c.doc, c.keep), c.want) << "doc " << c.doc << " keep " << c.keep;
}

TEST_F(AutoGrid_Project, SlenderWorkpieceGetsFiveHundredTwelveLinesOnItsLongerSide) {
    Make_Rectangle(PRJ_WPCS(1), 0, 0, 2, 50);
    EXPECT_EQ(Defaults({0, 0, 0, 0}, 1, 1), (Counts{20, 512, 6, 158}));
}

TEST(AutoGrid_Check_Input, ReadsEachFieldAsAWholeNumberAndSignsByTheMode) {
    struct Case {
        std::array<std::string, 4> fields;
        bool automatic;
        Counts want;
    } const cases[] = {
        {{"64", "256", "16", "63"}, false, {-64, -256, -16, -63}},
        {{"64", "256", "16", "63"}, true, {64, 256, 16, 63}},
        {{" 5", "+3", "\t4", "0"}, true, {5, 3, 4, 0}},
        {{" 5", "+3", "\t4", "0"}, false, {-5, -3, -4, 0}},
    };
    Scoped_Hook_Recorder hooks;
    for (const Case& c : cases) {
        Counts got{1, 1, 1, 1};
        EXPECT_TRUE(AutoGrid_Check_Input(c.fields, c.automatic, got.data()));
        EXPECT_EQ(got, c.want) << c.fields[0] << " " << c.fields[1] << " " << c.fields[2] << " "
                               << c.fields[3];
    }
    EXPECT_TRUE(hooks.Boxes.empty());
}

// A count that is no whole number of 0 or more is refused naming its group and row; nothing is
// stored.
TEST(AutoGrid_Check_Input, TextsThatAreNoCountsAreRefusedNamingTheField) {
    struct Case {
        std::array<std::string, 4> fields;
        int field;
        const char* message;
    } const cases[] = {
        {{"-5", "1", "1", "1"}, 0, "Flow Lines (horizontal) must be a whole number of 0 or more."},
        {{"1", "12abc", "1", "1"}, 1, "Flow Lines (Vertical) must be a whole number of 0 or more."},
        {{"1", "1", "2.9", "1"}, 2, "Regular Grid (horizontal) must be a whole number of 0 or more."},
        {{"1", "1", "1", "abc"}, 3, "Regular Grid (Vertical) must be a whole number of 0 or more."},
        {{"1", "1", "1", "99999999999"}, 3, "Regular Grid (Vertical) must be a whole number of 0 or more."},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder hooks;
        Counts got{9, 9, 9, 9};
        int refused = -1;
        EXPECT_FALSE(AutoGrid_Check_Input(c.fields, true, got.data(), &refused));
        EXPECT_EQ(got, (Counts{9, 9, 9, 9}));
        EXPECT_EQ(refused, c.field);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, c.message);
    }
}

// The first empty field in field order names the message; nothing is stored.
TEST(AutoGrid_Check_Input, FirstEmptyFieldIsReportedAlone) {
    struct Case {
        std::array<std::string, 4> fields;
        const char* message;
    } const cases[] = {
        {{"", "1", "", "1"}, "Enter the Number of horizontal Flow Lines..!"},
        {{"1", "", "1", ""}, "Enter the Number of Vertical Flow Lines..!"},
        {{"1", "1", "", ""}, "Enter the Number of horizontal Grids..!"},
        {{"1", "1", "1", ""}, "Enter the Number of Vertical Grids..!"},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder hooks;
        Counts got{9, 9, 9, 9};
        EXPECT_FALSE(AutoGrid_Check_Input(c.fields, true, got.data()));
        EXPECT_EQ(got, (Counts{9, 9, 9, 9}));
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, c.message);
        EXPECT_EQ(hooks.Boxes[0].Style, 8208u);
    }
}

TEST(AutoGrid_Text, EveryLanguage) {
    struct Case {
        int language;
        const char* caption;
        const char* horizontal;
    };
    const Case cases[] = {
        {0, "AutoGrid...", " horizontal"}, {1, "AutoGrid...", " horizontal"},
        {2, "AutoGrid...", " horizontal"}, {3, "AutoGrid...", " horizontal"},
        {4, "AutoGrid...", " horizontal"}, {5, "자동격자 설정", " 가로방향"},
        {6, "AutoGrid...", " horizontal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoGrid_Text(AutoGrid_Text_Id::Caption, c.language), c.caption) << c.language;
        EXPECT_EQ(AutoGrid_Text(AutoGrid_Text_Id::Horizontal, c.language), c.horizontal) << c.language;
    }
}
