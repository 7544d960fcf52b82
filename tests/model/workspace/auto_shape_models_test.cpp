// Automatic-shape models: the five shapes in 3-D and three in 2-D with their profiles, definitions and
// volumes or areas, the new model's row, ordinal, colour and window, the rebuild in place (in the
// model's own frame) and a generation that yields no surface.
#include "model/workspace/auto_shape_models.h"

#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/workspace/auto_shape_checks.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

const double O[3] = {0, 0, 0}, U[3] = {1, 0, 0}, V[3] = {0, 1, 0};

class AutoShapeModels : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        MDI_Init(MDI);
        import_windows_fixture::Record_Windows(&titles);
        saved_ = AutoShape;
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        MDI_Init(MDI);
        MODL_Clear(MODL);
        AutoShape = saved_;
        Project::TearDown();
    }
    std::vector<std::string> titles;
    Scoped_Hook_Recorder recorder;

private:
    AutoShape_Record saved_;
};

// One shape as the dialog leaves it, made through the routine its shape maps onto.
struct Shape_Case {
    const char* name;
    std::int32_t shape, mode, dimension;
    double x1, x2, y2, radius, sweep1, sweep2;
    std::int32_t source;
    double points[4][3];
    double exact; // volume of the exact solid, or area of the exact profile
    double size[4];
};

bool Make(const Shape_Case& c) {
    const double y1 = 0;
    switch (c.shape) {
    case 4:
        return AutoShape_Add_WSP_1(c.radius, c.mode, c.dimension, c.sweep1, c.sweep2, O, U, V);
    case 5:
        return AutoShape_Add_WSP_2(c.x1, y1, c.x2, c.y2, c.mode, c.dimension, c.sweep1, c.sweep2, O, U, V);
    default:
        return AutoShape_Add_WSP(c.x1, y1, c.x2, c.y2, c.mode, c.dimension, c.sweep1, c.sweep2, O, U, V);
    }
}

TEST_F(AutoShapeModels, ShapesGiveTheirProfilesAndVolumes) {
    const Shape_Case cases[] = {
        {"Circular Cylinder",
         1,
         1,
         3,
         0,
         10,
         30,
         0,
         0,
         -360,
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 30, 0}, {0, 30, 0}},
         PI_R8 * 100 * 30,
         {0, 0, 10, 30}},
        {"Circular Cylinder",
         1,
         1,
         3,
         0,
         10,
         30,
         0,
         0,
         -90,
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 30, 0}, {0, 30, 0}},
         PI_R8 * 100 * 30 / 4,
         {0, 0, 10, 30}},
        {"Cylindrical Pipe",
         2,
         1,
         3,
         4,
         10,
         30,
         0,
         0,
         -360,
         1,
         {{4, 0, 0}, {10, 0, 0}, {10, 30, 0}, {4, 30, 0}},
         PI_R8 * (100 - 16) * 30,
         {4, 0, 10, 30}},
        {"Cube",
         3,
         2,
         3,
         0,
         10,
         30,
         0,
         5,
         0,
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 30, 0}, {0, 30, 0}},
         10 * 30 * 5,
         {0, 0, 10, 30}},
        {"Sphere",
         4,
         1,
         3,
         0,
         0,
         0,
         5,
         0,
         -360,
         2,
         {{0, 0, 0}, {5, 0, 5}, {5, 10, 5}, {0, 10, 0}},
         4.0 / 3 * PI_R8 * 125,
         {5, 5, 5, 5}},
        {"Elliptic Cylinder",
         5,
         1,
         3,
         10,
         4,
         30,
         0,
         0,
         -360,
         3,
         {{0, 0, 0}, {10, 0, 0}, {10, 30, 0}, {0, 30, 0}},
         PI_R8 * 10 * 4 * 30,
         {10, 0, 4, 30}},
        // Two-dimensional work: the flat profile, its area, neither compacted nor outlined.
        {"Circular Cylinder",
         1,
         0,
         2,
         0,
         10,
         30,
         0,
         0,
         0,
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 30, 0}, {0, 30, 0}},
         300,
         {0, 0, 10, 30}},
        {"Cylindrical Pipe",
         2,
         0,
         2,
         4,
         10,
         30,
         0,
         0,
         0,
         1,
         {{4, 0, 0}, {10, 0, 0}, {10, 30, 0}, {4, 30, 0}},
         180,
         {4, 0, 10, 30}},
        {"Sphere",
         4,
         0,
         2,
         0,
         0,
         0,
         5,
         0,
         0,
         2,
         {{0, 0, 0}, {5, 0, 5}, {5, 10, 5}, {0, 10, 0}},
         PI_R8 * 25 / 2,
         {5, 5, 5, 5}},
    };
    for (const Shape_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " mode " << c.mode << " sweep " << c.sweep2);
        Init_Module_WSP(0);
        MDI_Init(MDI);
        ASSERT_TRUE(Make(c));
        ASSERT_EQ(WSP.nModel, 1);
        const Model& m = WSP_Model(1);
        EXPECT_EQ(m.Kind, c.source);
        EXPECT_EQ(m.Tag, c.mode);
        EXPECT_EQ(m.Dim, c.dimension);
        const double size[4] = {m.Local_A[0], m.Local_A[1], m.Local_A[2], m.Local_B[0]};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(size[k], c.size[k]) << k;
        EXPECT_EQ(m.Local_B[1], c.sweep1);
        EXPECT_EQ(m.Local_B[2], c.sweep2);
        // A revolution empties the work record first, the profile's corner list with it; a flat
        // profile and an extrusion keep it.
        if (c.mode == 1) {
            EXPECT_EQ(m.Line.nLine, 0);
            EXPECT_EQ(m.Line.Line_Val.Count(), 0);
        } else {
            ASSERT_EQ(m.Line.nLine, 4);
        }
        for (int k = 0; k < m.Line.nLine; ++k) {
            for (int j = 0; j < 3; ++j) EXPECT_EQ(m.Line.Line_Val(3 * k + j + 1), c.points[k][j]) << k;
            EXPECT_EQ(m.Line.Line_Idx(4 * k + 1), 100);
            EXPECT_EQ(m.Line.Line_Idx(4 * k + 2), 1);
            EXPECT_EQ(m.Line.Line_Idx(4 * k + 3), 0);
            EXPECT_EQ(m.Line.Line_Idx(4 * k + 4), 100);
        }
        // Inscribed facets: never more than the exact solid, short of it by the faceting error only.
        EXPECT_LE(m.Volume, c.exact * (1 + 1e-9));
        EXPECT_GE(m.Volume, c.exact * (1 - 0.01));
        ASSERT_GT(m.V3.nXYZ, 0);
        bool all_merged = true;
        for (int i = 1; i <= m.V3.nXYZ; ++i) all_merged = all_merged && m.V3.Type(i) == 1;
        if (c.dimension == 3) {
            // Compacted and outlined: a closed, manifold surface.
            EXPECT_TRUE(all_merged);
            EXPECT_EQ(m.nOpen, 0);
            EXPECT_EQ(m.nMulti, 0);
            EXPECT_EQ(m.nNull, 0);
        } else {
            EXPECT_FALSE(all_merged); // the generator's own node types are still there
            EXPECT_EQ(m.Range[4], 0);
            EXPECT_EQ(m.Range[5], 0);
        }
        ASSERT_EQ(WSP.WSP_List.nList, 1);
        EXPECT_EQ(WSP.WSP_List.Name(1).View(), c.name);
        EXPECT_EQ(WSP.WSP_List.Kind(1), 30);
        EXPECT_EQ(WSP.WSP_List.Index(1), 1);
        EXPECT_EQ(WSP.WSP_List.Note(1).View(), "Auto shape");
        EXPECT_EQ(WSP.WSP_List.Type(1).View(), "Model");
        EXPECT_EQ(MODL.V3.nXYZ, 0); // the work record is left empty
    }
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The new row names its body by the body's place; its window opens titled after the shape; the
// colour follows the body count through the 48-entry palette.
TEST_F(AutoShapeModels, NewModelRowOrdinalColourAndWindow) {
    struct Case {
        int earlier; // bodies and rows there before
        std::int32_t earlier_kind;
        int palette;
    };
    const Case cases[] = {{0, 30, 1},  {2, 30, 3},  {2, 31, 3}, {47, 30, 48},
                          {48, 30, 1}, {49, 30, 1}, {50, 30, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier << " earlier rows of kind " << c.earlier_kind);
        Init_Module_WSP(0);
        MDI_Init(MDI);
        titles.clear();
        WSP_Resize_Model(WSP_Model, c.earlier);
        for (int i = 1; i <= c.earlier; ++i)
            WSP_List_Append_Row("MODL", i == 1 ? c.earlier_kind : 30, i, "", "");
        WSP_List_Append_Row("S45C", 50, 1, "", "");
        const std::int32_t mode = 1, dimension = 3;
        const double zero = 0, radius = 2, height = 3, sweep = -360;
        ASSERT_TRUE(AutoShape_Add_WSP(zero, zero, radius, height, mode, dimension, zero, sweep, O, U, V));
        const std::int32_t n = c.earlier + 1, row = c.earlier + 2;
        ASSERT_EQ(WSP.nModel, n);
        ASSERT_EQ(WSP.WSP_List.nList, row);
        EXPECT_EQ(WSP.WSP_List.Kind(row), 30);
        EXPECT_EQ(WSP.WSP_List.Index(row), n);
        const Model& m = WSP_Model(n);
        EXPECT_EQ(m.Name.View(), "");
        EXPECT_EQ(m.Display_Word, Model_Word(1, -1));
        const std::uint32_t entry = Body_Color_Table(c.palette);
        EXPECT_EQ(m.Color[0], entry & 0xFF);
        EXPECT_EQ(m.Color[1], (entry >> 8) & 0xFF);
        EXPECT_EQ(m.Color[2], (entry >> 16) & 0xFF);
        // A new body's settings: grid mode 1, counts 100 and 20, element counts 100, no layers.
        EXPECT_EQ(m.Grid_Mode, 1);
        EXPECT_EQ(m.Grid_Count[2], 100);
        EXPECT_EQ(m.Flow_Count[0], 20);
        EXPECT_EQ(m.Grid_Aux[0], 100);
        EXPECT_EQ(m.Grid_Aux[1], 100);
        EXPECT_EQ(m.Layer_Exp, 0);
        EXPECT_EQ(titles, std::vector<std::string>{"Workspace->Model: Circular Cylinder"});
        ASSERT_EQ(MDI.nMDI, 1);
        EXPECT_EQ(MDI.MDI_Table(1).Index, n);
        EXPECT_EQ(WSP.SelRow, 0); // the window's opening selected the new row
    }
}

// A rebuilt model keeps what the user gave it and where it lies; the frame handed in comes back as
// the identity, the model keeps its own.
TEST_F(AutoShapeModels, RegenerationKeepsTheModelInItsFrame) {
    struct Case {
        const char* what;
        double matrix[16];      // the move the model had before the rebuild
        double range[6];        // the sphere of radius 5 rebuilt in the moved frame
        double second_point[2]; // the corner (5, 0) placed in the frame
    };
    const Case cases[] = {
        {"identity", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {-5, 5, 0, 10, -5, 5}, {5, 0}},
        {"moved by (20, 0, 7)",
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 20, 0, 7, 1},
         {15, 25, 0, 10, 2, 12},
         {25, 0}},
        // (x, y) -> (y, -x): the local y axis becomes the world x axis.
        {"turned about z", {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 10, -5, 5, -5, 5}, {0, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Module_WSP(0);
        MDI_Init(MDI);
        const std::int32_t mode = 1, dimension = 3;
        const double zero = 0, radius = 10, height = 30, sweep = -360;
        ASSERT_TRUE(AutoShape_Add_WSP(zero, zero, radius, height, mode, dimension, zero, sweep, O, U, V));
        Model& m = WSP_Model(1);
        m.Name.Set("Punch");
        m.Name_Flag = 1;
        m.Display_Word = Model_Word(-2, 1);
        m.Color[0] = 7, m.Color[1] = 8, m.Color[2] = 9, m.Color[3] = 10;
        m.Layer_Exp = 3;
        m.Grid_Count[0] = -40;
        m.Grid_Aux[0] = 12, m.Grid_Aux[1] = 34;
        // The matrices above are written row after row; the transform reads them column after column.
        double M[16];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) M[i + 4 * j] = c.matrix[4 * i + j];
        Model_Transform(m, M, MODEL_TRANSFORM_ROTATE);
        const double keep_o[3] = {m.Local_O[0], m.Local_O[1], m.Local_O[2]};

        double origin[3], axis1[3], axis2[3];
        std::copy(m.Local_O, m.Local_O + 3, origin);
        std::copy(m.Local_U, m.Local_U + 3, axis1);
        std::copy(m.Local_V, m.Local_V + 3, axis2);
        const double r = 5, sphere_sweep = -360;
        ASSERT_TRUE(AutoShape_Regenerate_1(r, mode, dimension, zero, sphere_sweep, origin, axis1, axis2, m));

        EXPECT_EQ(origin[0], 0);
        EXPECT_EQ(origin[1], 0);
        EXPECT_EQ(origin[2], 0);
        EXPECT_EQ(axis1[0], 1);
        EXPECT_EQ(axis1[1], 0);
        EXPECT_EQ(axis1[2], 0);
        EXPECT_EQ(axis2[0], 0);
        EXPECT_EQ(axis2[1], 1);
        EXPECT_EQ(axis2[2], 0);
        EXPECT_EQ(m.Name.View(), "Punch");
        EXPECT_EQ(m.Name_Flag, 1);
        EXPECT_EQ(m.Display_Word, Model_Word(-2, 1));
        EXPECT_EQ(m.Color[0], 7);
        EXPECT_EQ(m.Color[3], 10);
        EXPECT_EQ(m.Layer_Exp, 3);
        EXPECT_EQ(m.Grid_Count[0], -40);
        EXPECT_EQ(m.Grid_Aux[0], 12);
        EXPECT_EQ(m.Grid_Aux[1], 34);
        EXPECT_EQ(m.Kind, 2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m.Local_O[i], keep_o[i]);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(m.Range[i], c.range[i], 0.05) << i;
        EXPECT_NEAR(m.Volume, 4.0 / 3 * PI_R8 * 125, 0.01 * 4.0 / 3 * PI_R8 * 125);
        EXPECT_EQ(m.nOpen, 0);
        // A revolved body keeps no profile: the revolution empties the work record first. An
        // extruded one keeps its profile, placed in its frame's plane.
        EXPECT_EQ(m.Line.nLine, 0);
        std::copy(m.Local_O, m.Local_O + 3, origin);
        std::copy(m.Local_U, m.Local_U + 3, axis1);
        std::copy(m.Local_V, m.Local_V + 3, axis2);
        const std::int32_t extrusion = 2;
        const double side = 5, depth = 10;
        ASSERT_TRUE(AutoShape_Regenerate(zero, zero, side, 2 * side, extrusion, dimension, depth, zero,
                                         origin, axis1, axis2, m));
        ASSERT_EQ(m.Line.nLine, 4);
        EXPECT_NEAR(m.Line.Line_Val(4), c.second_point[0], 1e-12);
        EXPECT_NEAR(m.Line.Line_Val(5), c.second_point[1], 1e-12);
        EXPECT_EQ(m.Line.Line_Val(6), 0);
        EXPECT_EQ(WSP.nModel, 1);
        EXPECT_EQ(WSP.WSP_List.nList, 1);
    }
}

TEST_F(AutoShapeModels, NoSurfaceAddsNothingAndKeepsTheModel) {
    const std::int32_t mode = 1, dimension = 3;
    const double zero = 0, sweep = -360;
    EXPECT_FALSE(AutoShape_Add_WSP(zero, zero, zero, zero, mode, dimension, zero, sweep, O, U, V));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "The shape has no surface...!");
    EXPECT_EQ(recorder.Boxes[0].Style, 8208u);
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_EQ(MODL.V3.nXYZ, 0);

    const double radius = 10, height = 30;
    ASSERT_TRUE(AutoShape_Add_WSP(zero, zero, radius, height, mode, dimension, zero, sweep, O, U, V));
    Model& m = WSP_Model(1);
    const std::int32_t vertices = m.V3.nXYZ;
    const double volume = m.Volume;
    double origin[3] = {0, 0, 0}, axis1[3] = {1, 0, 0}, axis2[3] = {0, 1, 0};
    EXPECT_FALSE(AutoShape_Regenerate_1(zero, mode, dimension, zero, sweep, origin, axis1, axis2, m));
    EXPECT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(m.Kind, 1);
    EXPECT_EQ(m.V3.nXYZ, vertices);
    EXPECT_EQ(m.Volume, volume);
}

} // namespace
