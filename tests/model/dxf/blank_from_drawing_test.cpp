// Workpieces of a 2-D project made from imported profiles: copied, recognised as a primitive and
// named after it, or left as the profile when nothing is recognised.
#include "model/dxf/blank_from_drawing.h"

#include "model/assembly/auto_process_2d.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/dxf/profile_primitives.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "tests/model/traced_shapes_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A DXF profile named "Billet" with the editor's integers 100, 1, 0, 100 at every point.
Model Blank_From_Drawing_Profile(const std::vector<traced_shapes_fixture::Pt>& pts) {
    Model m = traced_shapes_fixture::Profile(pts);
    // The name doubles as a marker: it survives in the workpiece when nothing is recognised and
    // gives way to the primitive's name otherwise.
    m.Name.Set("Billet");
    return m;
}

// The project, the 2-D process, the DXF record and the profile roles are all global, so they are
// cleared before and after each test; otherwise profiles or roles of one test would reach the
// next.
class Blank_From_Drawing : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        DXF_Free(DXF);
        DXF_Profile_Role.Free();
    }
};

TEST_F(Blank_From_Drawing, RecognisedInTwoDimensionalProjectsOnly) {
    struct Case {
        std::string what;
        std::int32_t type; // PRJ.Info.Type
        Model profile;
        std::int32_t kind;
        // For kind 1 these are two opposite corners of the rectangle, as in 5, 0 and 25, 50. For
        // the discs the first is the radius and the rest are 0. Cases that stay a plain profile
        // leave them empty, and they are not compared.
        std::array<double, 4> values; // Local_A[0..2], Local_B[0]
        std::string name;
    };
    // The third number of a point is its corner radius. The half disc is a 10 x 20 box with both
    // outer corners rounded by 10, so the two arcs meet at (10, 10) and form one half circle about
    // (0, 10). The full disc rounds all four corners of a 20 x 20 box by 10; a single radius of 0
    // is enough to stop the recognition.
    const std::vector<Case> cases = {
        {"rectangle on the axis",
         2,
         Blank_From_Drawing_Profile({{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}}),
         1,
         {0, 0, 20, 50},
         "Circular Cylinder"},
        {"rectangle clear of the axis, die-analysis kind",
         -2,
         Blank_From_Drawing_Profile({{5, 0, 0}, {25, 0, 0}, {25, 50, 0}, {5, 50, 0}}),
         1,
         {5, 0, 25, 50},
         "Cylindrical Pipe"},
        {"rectangle across the axis",
         2,
         Blank_From_Drawing_Profile({{-10, 0, 0}, {10, 0, 0}, {10, 50, 0}, {-10, 50, 0}}),
         1,
         {-10, 0, 10, 50},
         "Cube"},
        {"half disc",
         2,
         Blank_From_Drawing_Profile({{0, 0, 0}, {10, 0, 10}, {10, 20, 10}, {0, 20, 0}}),
         2,
         {10, 0, 0, 0},
         "Sphere"},
        {"full disc",
         2,
         Blank_From_Drawing_Profile({{-10, 0, 10}, {10, 0, 10}, {10, 20, 10}, {-10, 20, 10}}),
         3,
         {10, 0, 0, 0},
         "Sphere"},
        {"full disc with a sharp corner",
         2,
         Blank_From_Drawing_Profile({{-10, 0, 10}, {10, 0, 10}, {10, 20, 0}, {-10, 20, 10}}),
         MODEL_KIND_2D,
         {},
         "Billet"},
        {"trapezoid",
         2,
         Blank_From_Drawing_Profile({{0, 0, 0}, {20, 0, 0}, {15, 50, 0}, {0, 50, 0}}),
         MODEL_KIND_2D,
         {},
         "Billet"},
        {"rectangle in a 3-D project",
         3,
         Blank_From_Drawing_Profile({{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}}),
         MODEL_KIND_2D,
         {},
         "Billet"},
    };
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        Model workpiece;
        // An earlier name in the target shows that the workpiece is renamed in either outcome.
        workpiece.Name.Set("old");
        PRJ_Profile_To_Workpiece(c.profile, workpiece);
        EXPECT_EQ(workpiece.Kind, c.kind) << c.what;
        EXPECT_EQ(workpiece.Name.View(), c.name) << c.what;
        // The points are the profile's whatever was recognised.
        ASSERT_EQ(workpiece.Line.nLine, 4) << c.what;
        // Four points of three values each: x, y and corner radius.
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(workpiece.Line.Line_Val(k), c.profile.Line.Line_Val(k)) << c.what << " value " << k;
        if (c.kind == MODEL_KIND_2D) continue;
        const double got[4] = {workpiece.Local_A[0], workpiece.Local_A[1], workpiece.Local_A[2],
                               workpiece.Local_B[0]};
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(got[k], c.values[k]) << c.what << " value " << k;
    }
}

// The automatic 2-D process makes its stage-1 workpiece through the recognition; dies are copied
// as they are.
TEST_F(Blank_From_Drawing, AutomaticProcessRecognisesTheWorkpieceOnly) {
    PRJ.Info.Type = 2;
    DXF_Resize_Model(DXF_Model, 2);
    DXF_Model(1) = Blank_From_Drawing_Profile({{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}});
    DXF_Set_Profile_Role(1, 1, -1); // stage 1, workpiece
    // This is also a rectangle starting on the axis, a shape that the recognition would turn into
    // kind 1. That it stays a 2-D profile named Punch shows that dies do not pass through the
    // recognition.
    DXF_Model(2) = Blank_From_Drawing_Profile({{0, 60, 0}, {20, 60, 0}, {20, 70, 0}, {0, 70, 0}});
    DXF_Model(2).Name.Set("Punch");
    DXF_Set_Profile_Role(2, 1, 1); // stage 1, upper die
    // The checks below read stage 1 of the process built here, so a failed build must end the
    // test.
    ASSERT_TRUE(PRJ_Auto_Process_2D_Model());
    EXPECT_EQ(PRJ_WPCS(1).Kind, 1);
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "Circular Cylinder");
    EXPECT_EQ(PRJ_UDIE(1).Kind, MODEL_KIND_2D);
    EXPECT_EQ(PRJ_UDIE(1).Name.View(), "Punch");
}

} // namespace
