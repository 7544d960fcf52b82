// The surface copies into and out of the DXF profile-editing slot: what travels, what is reset and
// what the destination keeps.
#include "mesh/surface_model_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class T> void Surface_Model_Copy_Fill(Typed_Array<T>& a, int n, int start) {
    a.Alloc(n);
    for (int i = 1; i <= n; ++i) a(i) = static_cast<T>(start + i);
}

// A triangle of a die whose lists hold more room than its counts use, with set flags, a profile, loop
// lists, a rotation axis, a shape frame and grid settings of its own.
Model Die_Source() {
    Model s;
    s.Ref_P1[2] = 4, s.Ref_P2[1] = 9;
    s.Kind = MODEL_KIND_SURFACE, s.Layer_Exp = 3, s.Tag = 2, s.Dim = 3;
    s.Local_A[0] = 10, s.Local_B[1] = 360, s.Local_O[0] = 5, s.Local_U[2] = 1, s.Local_V[0] = 1;
    s.Grid_Mode = 1;
    for (int i = 0; i < 3; ++i) s.Grid_Count[i] = 11 + i, s.Flow_Count[i] = 21 + i;
    s.Grid_Aux[0] = 31, s.Grid_Aux[1] = 32;
    s.R1.nVal = 3;
    s.V3.nXYZ = s.V3.kXYZ = 3;
    Surface_Model_Copy_Fill(s.V3.XYZ, 12, 0), Surface_Model_Copy_Fill(s.V3.Edge, 4, 10),
        Surface_Model_Copy_Fill(s.V3.Face, 4, 20), Surface_Model_Copy_Fill(s.V3.Type, 4, 0);
    Surface_Model_Copy_Fill(s.V3.Item_Flag, 4, 0), Surface_Model_Copy_Fill(s.V3.Show, 4, 0);
    s.E2.nEdge = s.E2.kEdge = 3;
    Surface_Model_Copy_Fill(s.E2.Edge, 8, 0), Surface_Model_Copy_Fill(s.E2.Face, 8, 5),
        Surface_Model_Copy_Fill(s.E2.Angl, 4, 0), Surface_Model_Copy_Fill(s.E2.Type, 4, 0);
    Surface_Model_Copy_Fill(s.E2.Item_Flag, 4, 0), Surface_Model_Copy_Fill(s.E2.Show, 4, 0);
    s.T3.nFace = s.T3.kFace = 1;
    Surface_Model_Copy_Fill(s.T3.Face, 6, 0), Surface_Model_Copy_Fill(s.T3.Norm, 6, 40),
        Surface_Model_Copy_Fill(s.T3.Edge, 6, 0), Surface_Model_Copy_Fill(s.T3.Type, 2, 0);
    Surface_Model_Copy_Fill(s.T3.Item_Flag, 2, 0), Surface_Model_Copy_Fill(s.T3.Show, 2, 0);
    s.Q4.nFace = 2, s.T4.nPoly = 1, s.H8.nPoly = 1;
    s.Line.nLine = 2, s.Line.kLine = 3;
    Surface_Model_Copy_Fill(s.Line.Line_Val, 9, 100), Surface_Model_Copy_Fill(s.Line.Line_Idx, 12, 200);
    s.Line_Set.nSet = 1;
    Surface_Model_Copy_Fill(s.Line_Set.Set_Idx, 1, 0);
    s.Line_Point.nLinePt = 2;
    Surface_Model_Copy_Fill(s.Line_Point.Point_Vtx, 2, 0),
        Surface_Model_Copy_Fill(s.Line_Point.Point_Aux1, 2, 0),
        Surface_Model_Copy_Fill(s.Line_Point.Point_Aux2, 2, 0);
    s.Name.Set("Slot");
    s.Name_Flag = 1;
    s.Display_Word = Model_Word(4, 1);
    s.Label_Word = Model_Word(1, 1);
    s.Color[0] = 7, s.Color[3] = 128;
    s.Range[0] = -1, s.Range[5] = 6;
    s.Volume = 12.5, s.Measure_2 = 0.25;
    s.nMulti = 1, s.nNull = 2, s.nOpen = 3;
    return s;
}

// A model that had its own surface, quadrilaterals, tetrahedra, hexahedra, results and settings.
Model Workspace_Destination() {
    Model d;
    d.Grid_Mode = -1;
    for (int i = 0; i < 3; ++i) d.Grid_Count[i] = -51 - i, d.Flow_Count[i] = -61 - i;
    d.R1.nVal = 4, d.R2.nVal = 4;
    Surface_Model_Copy_Fill(d.R1.Val1, 12, 0);
    d.V3.nXYZ = 8;
    Surface_Model_Copy_Fill(d.V3.XYZ, 24, 0), Surface_Model_Copy_Fill(d.V3.Show, 8, 0);
    d.Q4.nFace = d.Q4.kFace = 6;
    Surface_Model_Copy_Fill(d.Q4.Face, 24, 0);
    d.T4.nPoly = 2;
    Surface_Model_Copy_Fill(d.T4.Poly, 8, 0);
    d.H8.nPoly = 1;
    Surface_Model_Copy_Fill(d.H8.Poly, 8, 0);
    d.Name.Set("Upper die");
    d.Name_Flag = 0;
    d.Display_Word = Model_Word(-2, -1);
    d.Hatch = 1;
    return d;
}

using Copy_Routine = void (*)(const Model&, Model&);

struct Copy_Case {
    const char* name;
    Copy_Routine copy;
    bool counts_travel;  // vertex, edge and triangle counts are the source's
    bool settings_whole; // all nine grid settings are the source's, else only the last two
};

const Copy_Case COPIES[] = {
    {"to edit", Model_Copy_To_Edit, false, true},
    {"from edit", Model_Copy_From_Edit, true, false},
};

TEST(SurfaceModelCopy, TheSurfaceTravelsAndThePlacementIsReset) {
    const Model s = Die_Source();
    for (const Copy_Case& c : COPIES) {
        SCOPED_TRACE(c.name);
        Model d = Workspace_Destination();
        c.copy(s, d);

        EXPECT_EQ(d.V3.nXYZ, c.counts_travel ? 3 : 0);
        EXPECT_EQ(d.E2.nEdge, c.counts_travel ? 3 : 0);
        EXPECT_EQ(d.T3.nFace, c.counts_travel ? 1 : 0);

        // Whole source lengths, spare room included; flags one per item and all cleared.
        struct Length {
            const char* what;
            int got, want;
        };
        const Length lengths[] = {
            {"V3.XYZ", d.V3.XYZ.Count(), 12},
            {"V3.Type", d.V3.Type.Count(), 4},
            {"V3.Item_Flag", d.V3.Item_Flag.Count(), 3},
            {"V3.Show", d.V3.Show.Count(), 3},
            {"E2.Face", d.E2.Face.Count(), 8},
            {"E2.Angl", d.E2.Angl.Count(), 4},
            {"E2.Show", d.E2.Show.Count(), 3},
            {"T3.Norm", d.T3.Norm.Count(), 6},
            {"T3.Type", d.T3.Type.Count(), 2},
            {"T3.Show", d.T3.Show.Count(), 1},
            {"Line_Val", d.Line.Line_Val.Count(), 9},
            {"Line_Idx", d.Line.Line_Idx.Count(), 12},
            {"Set_Idx", d.Line_Set.Set_Idx.Count(), 0},
            {"Point_Vtx", d.Line_Point.Point_Vtx.Count(), 0},
            {"Point_Aux2", d.Line_Point.Point_Aux2.Count(), 0},
            // Lists the copy leaves alone.
            {"Q4.Face", d.Q4.Face.Count(), 24},
            {"T4.Poly", d.T4.Poly.Count(), 8},
            {"H8.Poly", d.H8.Poly.Count(), 8},
            {"R1.Val1", d.R1.Val1.Count(), 12},
        };
        for (const Length& l : lengths) EXPECT_EQ(l.got, l.want) << l.what;
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(d.V3.XYZ(i), i);
        EXPECT_EQ(d.V3.Face(4), 24);
        EXPECT_EQ(d.E2.Face(8), 13);
        EXPECT_EQ(d.T3.Norm(6), 46);
        EXPECT_EQ(d.Line.Line_Val(9), 109);
        EXPECT_EQ(d.Line.Line_Idx(12), 212);
        for (std::int8_t f : d.V3.Item_Flag) EXPECT_EQ(f, 0);
        for (std::int8_t f : d.V3.Show) EXPECT_EQ(f, 0);
        for (std::int8_t f : d.E2.Item_Flag) EXPECT_EQ(f, 0);
        for (std::int8_t f : d.E2.Show) EXPECT_EQ(f, 0);
        for (std::int8_t f : d.T3.Item_Flag) EXPECT_EQ(f, 0);
        for (std::int8_t f : d.T3.Show) EXPECT_EQ(f, 0);

        EXPECT_EQ(d.Line.nLine, 2);
        EXPECT_EQ(d.Line_Set.nSet, 0);
        EXPECT_EQ(d.Line_Point.nLinePt, 0);
        EXPECT_EQ(d.Q4.nFace, 0);
        EXPECT_EQ(d.T4.nPoly, 0);
        EXPECT_EQ(d.H8.nPoly, 0);
        EXPECT_EQ(d.R1.nVal, 0);
        EXPECT_EQ(d.R2.nVal, 0);

        EXPECT_EQ(d.Kind, MODEL_KIND_SURFACE);
        EXPECT_EQ(d.Layer_Exp, 3);
        EXPECT_EQ(d.Tag, 2);
        EXPECT_EQ(d.Dim, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.Ref_P1[i], 0.0);
            EXPECT_EQ(d.Ref_P2[i], 0.0);
            EXPECT_EQ(d.Local_A[i], 0.0);
            EXPECT_EQ(d.Local_B[i], 0.0);
            EXPECT_EQ(d.Local_O[i], 0.0);
            EXPECT_EQ(d.Local_U[i], i == 0 ? 1.0 : 0.0);
            EXPECT_EQ(d.Local_V[i], i == 1 ? 1.0 : 0.0);
        }

        // The automatic grid counts (members 2, 3, 5, 6) go into the slot, never back out of it.
        EXPECT_EQ(d.Grid_Mode, c.settings_whole ? 1 : -1);
        const int slot_grid[4] = {11, 12, 21, 22}, own_grid[4] = {-51, -52, -61, -62};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Model_AutoGrid(d, k), c.settings_whole ? slot_grid[k - 1] : own_grid[k - 1]) << k;
        EXPECT_EQ(d.Grid_Count[2], c.settings_whole ? 13 : -53);
        EXPECT_EQ(d.Flow_Count[2], c.settings_whole ? 23 : -63);
        EXPECT_EQ(d.Grid_Aux[0], 31);
        EXPECT_EQ(d.Grid_Aux[1], 32);

        // The destination's own identity and display.
        EXPECT_EQ(d.Name.View(), "Upper die");
        EXPECT_EQ(d.Name_Flag, 0);
        EXPECT_EQ(d.Display_Word, Model_Word(-2, -1));
        EXPECT_EQ(d.Hatch, 1);

        EXPECT_EQ(d.Label_Word, Model_Word(1, 1));
        EXPECT_EQ(d.Color[0], 7);
        EXPECT_EQ(d.Color[3], 128);
        EXPECT_EQ(d.Range[0], -1);
        EXPECT_EQ(d.Range[5], 6);
        EXPECT_EQ(d.Volume, 12.5);
        EXPECT_EQ(d.Measure_2, 0.25);
        EXPECT_EQ(d.nMulti, 1);
        EXPECT_EQ(d.nNull, 2);
        EXPECT_EQ(d.nOpen, 3);
    }
}

TEST(SurfaceModelCopy, AGroupTheSourceHasNoItemsOfIsReleasedInTheDestination) {
    enum Emptied { VERTICES, EDGES, TRIANGLES, POINTS };
    const Emptied groups[] = {VERTICES, EDGES, TRIANGLES, POINTS};
    for (const Copy_Case& c : COPIES) {
        for (Emptied g : groups) {
            SCOPED_TRACE(std::string(c.name) + " group " + std::to_string(g));
            // The emptied group still has lists in the source: its count alone decides.
            Model s = Die_Source();
            if (g == VERTICES) s.V3.nXYZ = 0;
            if (g == EDGES) s.E2.nEdge = 0;
            if (g == TRIANGLES) s.T3.nFace = 0;
            if (g == POINTS) s.Line.nLine = 0;
            // A destination that already holds every list.
            Model d = Die_Source();
            d.Name.Set("Workpiece");
            c.copy(s, d);

            const bool v = g != VERTICES, e = g != EDGES, t = g != TRIANGLES, p = g != POINTS;
            struct Held {
                const char* what;
                bool got, want;
            };
            const Held held[] = {
                {"V3.XYZ", d.V3.XYZ.Allocated(), v},
                {"V3.Edge", d.V3.Edge.Allocated(), v},
                {"V3.Face", d.V3.Face.Allocated(), v},
                {"V3.Type", d.V3.Type.Allocated(), v},
                {"V3.Item_Flag", d.V3.Item_Flag.Allocated(), v},
                {"V3.Show", d.V3.Show.Allocated(), v},
                {"E2.Edge", d.E2.Edge.Allocated(), e},
                {"E2.Face", d.E2.Face.Allocated(), e},
                {"E2.Angl", d.E2.Angl.Allocated(), e},
                {"E2.Type", d.E2.Type.Allocated(), e},
                {"E2.Item_Flag", d.E2.Item_Flag.Allocated(), e},
                {"E2.Show", d.E2.Show.Allocated(), e},
                {"T3.Face", d.T3.Face.Allocated(), t},
                {"T3.Norm", d.T3.Norm.Allocated(), t},
                {"T3.Edge", d.T3.Edge.Allocated(), t},
                {"T3.Type", d.T3.Type.Allocated(), t},
                {"T3.Item_Flag", d.T3.Item_Flag.Allocated(), t},
                {"T3.Show", d.T3.Show.Allocated(), t},
                {"Line_Val", d.Line.Line_Val.Allocated(), p},
                {"Line_Idx", d.Line.Line_Idx.Allocated(), p},
            };
            for (const Held& h : held) EXPECT_EQ(h.got, h.want) << h.what;
            if (g == POINTS) {
                EXPECT_EQ(d.Line.nLine, 0);
                EXPECT_EQ(d.Line.kLine, 0);
            }
        }
    }
}

TEST(SurfaceModelCopy, ListsOfTheAskedLengthKeepTheirStorageAndGetFreshValues) {
    for (const Copy_Case& c : COPIES) {
        SCOPED_TRACE(c.name);
        Model s = Die_Source();
        Model d = Workspace_Destination();
        c.copy(s, d);
        const double* xyz = d.V3.XYZ.Data();
        const std::int32_t* face = d.T3.Face.Data();
        const std::int8_t* show = d.T3.Show.Data();
        const double* line = d.Line.Line_Val.Data();

        // The drawing sets facing flags, the edit moves a vertex; a second copy of the same shape.
        d.T3.Show(1) = -1;
        d.V3.Item_Flag(2) = 1;
        s.V3.XYZ(1) = -7;
        c.copy(s, d);

        EXPECT_EQ(d.V3.XYZ.Data(), xyz);
        EXPECT_EQ(d.T3.Face.Data(), face);
        EXPECT_EQ(d.T3.Show.Data(), show);
        EXPECT_EQ(d.Line.Line_Val.Data(), line);
        EXPECT_EQ(d.V3.XYZ(1), -7);
        EXPECT_EQ(d.T3.Show(1), 0);
        EXPECT_EQ(d.V3.Item_Flag(2), 0);
    }
}

} // namespace
