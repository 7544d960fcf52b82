// Bodies of a result step taken into the workspace: from the result-import buffer (a step chosen in a
// result file) and from the step the post view shows. Names and their numbering, what a copied body
// keeps, the colour cycle, damaged and empty bodies left out, and all or nothing.
#include "model/workspace/result_step_models.h"

#include "base/message_box.h"
#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/fatal.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"
#include "tests/model/workspace_rows_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A closed tetrahedral surface with every list of V3, E2 and T3 filled and linked; `spare` unused
// entries behind each list (a list longer than its count).
Model Tetra_Surface(int spare = 0) {
    Model m;
    m.Kind = MODEL_KIND_SURFACE;
    m.Dim = 3;
    m.Layer_Exp = 2;
    m.Tag = 7;
    m.Grid_Mode = 9;
    m.Local_O[0] = 5;
    m.V3.nXYZ = m.V3.kXYZ = 4;
    m.E2.nEdge = m.E2.kEdge = 6;
    m.T3.nFace = m.T3.kFace = 4;
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    const std::vector<int> v_edge = {1, 1, 2, 3}, v_face = {1, 1, 1, 2};
    const std::vector<int> edges = {1, 2, 1, 3, 1, 4, 2, 3, 2, 4, 3, 4};
    const std::vector<int> e_face = {1, 2, 1, 3, 2, 3, 1, 4, 2, 4, 3, 4};
    const std::vector<int> faces = {1, 3, 2, 1, 2, 4, 1, 4, 3, 2, 3, 4};
    const std::vector<int> f_edge = {2, 4, 1, 1, 5, 3, 3, 6, 2, 4, 6, 5};
    const double s = 0.5773502691896258;
    const std::vector<double> norm = {0, 0, -1, 0, -1, 0, -1, 0, 0, s, s, s};
    const auto fill_r = [&](Array_R8& a, const std::vector<double>& v) {
        a.Alloc(static_cast<int>(v.size()) + spare);
        for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int>(i) + 1) = v[i];
    };
    const auto fill_i = [&](Array_I4& a, const std::vector<int>& v) {
        a.Alloc(static_cast<int>(v.size()) + spare);
        for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int>(i) + 1) = v[i];
    };
    fill_r(m.V3.XYZ, xyz);
    fill_i(m.V3.Edge, v_edge);
    fill_i(m.V3.Face, v_face);
    fill_i(m.V3.Type, {1, 1, 1, 1});
    fill_i(m.E2.Edge, edges);
    fill_i(m.E2.Face, e_face);
    fill_r(m.E2.Angl, {1, 2, 3, 4, 5, 6});
    fill_i(m.E2.Type, {1, 1, 2, 1, 1, 1});
    fill_i(m.T3.Face, faces);
    fill_r(m.T3.Norm, norm);
    fill_i(m.T3.Edge, f_edge);
    fill_i(m.T3.Type, {1, 1, 1, 1});
    // Bytes a copy must not carry over.
    m.V3.Item_Flag.Alloc(4);
    m.V3.Item_Flag(1) = 1;
    m.T3.Show.Alloc(4);
    m.T3.Show(2) = -1;
    m.Range[1] = m.Range[3] = m.Range[5] = 1;
    m.Volume = 1.0 / 6;
    m.Measure_2 = 0.25;
    m.nMulti = 1, m.nNull = 2, m.nOpen = 3;
    m.Label_Word = Model_Word(1, 1);
    m.Name.Set("body of the reader");
    return m;
}

// A 2-D die body of a 2-D result: the same triangles seen as a region and four outline points.
Model Region_Body() {
    Model m = Tetra_Surface();
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    m.Line.nLine = 4;
    m.Line.Line_Val.Alloc(12);
    m.Line.Line_Idx.Alloc(16);
    for (int i = 1; i <= 12; ++i) m.Line.Line_Val(i) = 0.5 * i;
    for (int i = 1; i <= 16; ++i) m.Line.Line_Idx(i) = i;
    m.Line_Set.nSet = 2;
    m.Line_Set.Set_Idx.Alloc(2);
    return m;
}

// A hexahedral workpiece as the post view holds it: the unit cube's eight corners and its six boundary
// quadrilaterals, no triangles.
Model Cube_Of_Quads() {
    Model m;
    m.Kind = MODEL_KIND_VOLUME;
    m.Dim = 3;
    m.V3.nXYZ = m.V3.kXYZ = 8;
    m.V3.XYZ.Alloc(24);
    const double p[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                            {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (int v = 0; v < 8; ++v)
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v + k + 1) = p[v][k];
    const int q[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5}, {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    const double n[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    m.Q4.nFace = m.Q4.kFace = 6;
    m.Q4.Face.Alloc(24);
    m.Q4.Norm.Alloc(18);
    m.Q4.Type.Alloc(6);
    for (int j = 0; j < 6; ++j) {
        for (int k = 0; k < 4; ++k) m.Q4.Face(4 * j + k + 1) = q[j][k];
        for (int k = 0; k < 3; ++k) m.Q4.Norm(3 * j + k + 1) = n[j][k];
        m.Q4.Type(j + 1) = 1;
    }
    return m;
}

void Put(Model_Array& bodies, std::int32_t& count, const std::vector<Model>& list) {
    Model_Array_Resize(bodies, count, static_cast<std::int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) bodies(static_cast<int>(i) + 1) = list[i];
}

void Fill_SRF(const std::vector<Model>& w, const std::vector<Model>& u, const std::vector<Model>& l) {
    Put(SRF.WPCS, SRF.nWPCS, w);
    Put(SRF.UDIE, SRF.nUDIE, u);
    Put(SRF.LDIE, SRF.nLDIE, l);
}

void Fill_PST(const std::vector<Model>& w, const std::vector<Model>& u, const std::vector<Model>& l) {
    Put(PST.WPCS, PST.nWPCS, w);
    Put(PST.UDIE, PST.nUDIE, u);
    Put(PST.LDIE, PST.nLDIE, l);
}

// The shown step: step number `step`, stage 1, whose model list holds the given entries (kind, body,
// display word, colour).
struct Stage_Entry {
    int kind, body;
    std::int32_t display;
    std::uint8_t r, g, b, alpha;
};
void Shown_Step(std::int32_t step, const std::vector<Stage_Entry>& entries) {
    PST_Resize_Step_Directory(PST.Step, 2);
    PST.Step.nStep = 2;
    PST.Step.Current = 2;
    PST.Step.Step_Number(2) = step;
    PST.Step.Stage_Word(2) = Model_Word(1, 0);
    PST_Resize_PROC(PST.PROC, 1);
    PST_Stage& s = PST.PROC(1);
    PST_Resize_Model_List(s.Models, static_cast<int>(entries.size()));
    s.nMODL = static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PST_Stage_Model& e = s.Models(static_cast<int>(i) + 1);
        e.Kind = entries[i].kind;
        e.Index = entries[i].body;
        e.Display_Word = entries[i].display;
        e.Display_Word_3 = Model_Word(0, 1);
        e.Color[0] = entries[i].r, e.Color[1] = entries[i].g, e.Color[2] = entries[i].b;
        e.Flag = entries[i].alpha;
        for (int k = 0; k < 6; ++k) e.Range[k] = k % 2 ? 2 : -1;
    }
}

const std::string LEFT_OUT = "Damaged bodies of the result step that were not added to the workspace: ";

class ResultStepModels : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        WSP_Set_List_View_Sinks([] {}, [this](std::int32_t row) { selected.push_back(row); }, [] {});
        import_windows_fixture::Record_Windows(&windows);
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        PRE_Set_Window_Acts({});
        Reset();
    }
    static void Reset() {
        Init_Module_WSP(0);
        // No analysis kind chosen: the workspace takes bodies of either dimension.
        WSP.Info.Type = 0;
        Init_Module_PST(0);
        Init_Module_SRF(0);
        Init_Module_MODL(0);
        Init_Module_Color(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
    }
    // Two bodies and three library rows in the workspace before the import.
    static void Earlier_Rows() {
        WSP_Resize_Model(WSP_Model, 2);
        workspace_rows_fixture::Add_Row(30, 1, "a", "STL File", "Model");
        workspace_rows_fixture::Add_Row(50, 1, "steel");
        workspace_rows_fixture::Add_Row(31, 2, "b", "STL File", "Model");
        workspace_rows_fixture::Add_Row(70, 1, "f");
        workspace_rows_fixture::Add_Row(60, 1, "p");
    }
    static std::string Row_Name(int entry) { return std::string(WSP.WSP_List.Name(entry).View()); }
    static std::string Model_Name(int model) { return std::string(WSP_Model(model).Name.View()); }

    std::vector<std::string> windows;
    std::vector<std::int32_t> selected;
};

TEST_F(ResultStepModels, BodiesOfAChosenStepJoinTheWorkspaceModelsNumberedAcrossRowsWithinGroups) {
    Scoped_Hook_Recorder rec;
    Earlier_Rows();
    Fill_SRF({Tetra_Surface(), Tetra_Surface()}, {Tetra_Surface()}, {Tetra_Surface()});

    EXPECT_EQ(WSP_Models_From_SRF("/runs/forge/part.q3dsrf"), 4);

    // A model is numbered across the groups, its row (and its window) within the body's own group.
    const std::vector<std::string> models = {"WPCS01_part.q3dsrf", "WPCS02_part.q3dsrf", "UDIE03_part.q3dsrf",
                                             "LDIE04_part.q3dsrf"};
    const std::vector<std::string> names = {"WPCS01_part.q3dsrf", "WPCS02_part.q3dsrf", "UDIE01_part.q3dsrf",
                                            "LDIE01_part.q3dsrf"};
    ASSERT_EQ(WSP.nModel, 6);
    ASSERT_EQ(WSP.WSP_List.nList, 9);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        const int entry = 6 + k, model = 3 + k;
        EXPECT_EQ(Model_Name(model), models[k]);
        EXPECT_EQ(WSP_Model(model).Name_Flag, 1);
        EXPECT_EQ(Row_Name(entry), names[k]);
        EXPECT_EQ(WSP.WSP_List.Kind(entry), 30);
        EXPECT_EQ(WSP.WSP_List.Index(entry), model);
        EXPECT_EQ(WSP.WSP_List.Note(entry).View(), "SRF File");
        EXPECT_EQ(WSP.WSP_List.Type(entry).View(), "Model");
        EXPECT_EQ(windows[static_cast<std::size_t>(k)], "Workspace->Model: " + names[k]);
        // The colour follows the model's place in the workspace.
        std::uint8_t rgba[4];
        Import_Color_Bytes(model, rgba);
        EXPECT_EQ(std::vector<std::uint8_t>(WSP_Model(model).Color, WSP_Model(model).Color + 4),
                  std::vector<std::uint8_t>(rgba, rgba + 4));
    }
    // The new rows end selected, and the buffer keeps nothing.
    ASSERT_GE(selected.size(), 4u);
    EXPECT_EQ(std::vector<std::int32_t>(selected.end() - 4, selected.end()),
              (std::vector<std::int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE, 0);
    EXPECT_FALSE(SRF.WPCS.Allocated());
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(ResultStepModels, ACopiedBodyKeepsItsSurfaceAndOutlineAndNothingElse) {
    struct Case {
        const char* what;
        Model body;
    };
    Model no_edges = Tetra_Surface(5);
    no_edges.E2 = Model_E2{};
    const std::vector<Case> cases = {
        {"3-D surface with spare list entries", Tetra_Surface(5)},
        {"surface without edges", no_edges},
        {"2-D region with outline", Region_Body()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Model& b = c.body;
        Model m;
        Model_Reset(m);
        m.Q4.nFace = 3;
        m.T4.nPoly = 2;
        SRF_Body_To_Model(b, m, 3);

        // Header: the import defaults with the body's kind, dimension and the two words after the kind.
        EXPECT_EQ(m.Kind, b.Kind);
        EXPECT_EQ(m.Dim, b.Dim);
        EXPECT_EQ(m.Layer_Exp, 2);
        EXPECT_EQ(m.Tag, 7);
        EXPECT_EQ(m.Grid_Mode, 1);
        EXPECT_EQ(m.Grid_Count[1], 100);
        EXPECT_EQ(m.Flow_Count[2], 20);
        EXPECT_EQ(m.Local_O[0], 0.0);
        EXPECT_EQ(m.Local_U[0], 1.0);
        EXPECT_EQ(m.Local_V[1], 1.0);
        EXPECT_EQ(m.Label_Word, 0);
        EXPECT_EQ(m.Q4.nFace + m.T4.nPoly + m.H8.nPoly + m.Line_Set.nSet + m.Line_Point.nLinePt, 0);
        EXPECT_FALSE(m.Line_Set.Set_Idx.Allocated());

        // Groups: the lists whole (the spare entries too), the item and facing bytes one per item, 0.
        EXPECT_EQ(m.V3.nXYZ, 4);
        EXPECT_EQ(m.V3.XYZ.Count(), b.V3.XYZ.Count());
        EXPECT_EQ(m.V3.XYZ(10), 0.0);
        EXPECT_EQ(m.V3.XYZ(12), 1.0);
        EXPECT_EQ(m.T3.nFace, 4);
        EXPECT_EQ(m.T3.Edge.Count(), b.T3.Edge.Count());
        EXPECT_EQ(m.T3.Face(12), 4);
        EXPECT_EQ(m.T3.Norm(12), b.T3.Norm(12));
        EXPECT_EQ(m.V3.Item_Flag.Count(), 4);
        EXPECT_EQ(m.V3.Item_Flag(1), 0);
        EXPECT_EQ(m.T3.Show.Count(), 4);
        EXPECT_EQ(m.T3.Show(2), 0);
        EXPECT_EQ(m.E2.nEdge, b.E2.nEdge);
        EXPECT_EQ(m.E2.Edge.Count(), b.E2.Edge.Count());
        EXPECT_EQ(m.E2.Item_Flag.Count(), b.E2.nEdge);
        if (b.E2.nEdge > 0) {
            EXPECT_EQ(m.E2.Angl(6), 6.0);
        }

        // Outline points only for a body that has them.
        EXPECT_EQ(m.Line.nLine, b.Line.nLine);
        EXPECT_EQ(m.Line.Line_Val.Count(), b.Line.Line_Val.Count());
        if (b.Line.nLine > 0) {
            EXPECT_EQ(m.Line.Line_Idx(16), 16);
        }

        // Tail from the body.
        EXPECT_EQ(m.Range[5], 1.0);
        EXPECT_EQ(m.Volume, b.Volume);
        EXPECT_EQ(m.Measure_2, 0.25);
        EXPECT_EQ(m.nMulti + 10 * m.nNull + 100 * m.nOpen, 321);
    }
}

TEST_F(ResultStepModels, ABodyOfQuadrilateralsAloneBecomesATriangulatedModel) {
    // A revolved die holds quadrilaterals and no triangle: it is rebuilt, not skipped as empty.
    Scoped_Hook_Recorder rec;
    Fill_SRF({}, {}, {Cube_Of_Quads()});
    EXPECT_EQ(WSP_Models_From_SRF("/runs/forge/part.q3dsrf"), 1);
    ASSERT_EQ(WSP.nModel, 1);
    const Model& m = WSP_Model(1);
    EXPECT_EQ(Model_Name(1), "LDIE01_part.q3dsrf");
    EXPECT_EQ(m.V3.nXYZ, 8);
    EXPECT_EQ(m.T3.nFace, 12);
    EXPECT_EQ(m.Q4.nFace, 0);
    std::uint8_t rgba[4];
    Import_Color_Bytes(1, rgba);
    EXPECT_EQ(std::vector<std::uint8_t>(m.Color, m.Color + 4), std::vector<std::uint8_t>(rgba, rgba + 4));
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(ResultStepModels, ColoursCycleThroughFortyNinePlaces) {
    // Place in the workspace -> entry of the colour table.
    const std::vector<std::array<int, 2>> table = {{0, 1},  {1, 1},  {3, 3},  {48, 48},
                                                   {49, 1}, {50, 1}, {51, 2}, {98, 1}};
    for (const auto& [place, entry] : table) {
        SCOPED_TRACE(place);
        Model m;
        SRF_Body_To_Model(Tetra_Surface(), m, place);
        const std::uint32_t c = Body_Color_Table(entry);
        EXPECT_EQ(m.Color[0], c & 0xFF);
        EXPECT_EQ(m.Color[1], (c >> 8) & 0xFF);
        EXPECT_EQ(m.Color[2], (c >> 16) & 0xFF);
        EXPECT_EQ(m.Color[3], Color.Alpha & 0xFF);
    }
}

TEST_F(ResultStepModels, AHundredBodiesOfOneGroupKeepOneNumbering) {
    Scoped_Hook_Recorder rec;
    Fill_SRF(std::vector<Model>(100, Tetra_Surface()), {}, {Tetra_Surface()});
    EXPECT_EQ(WSP_Models_From_SRF("p.q3dsrf"), 101);
    ASSERT_EQ(WSP.nModel, 101);
    // The model numbered across the groups, the row within its group.
    const std::vector<std::tuple<int, std::string, std::string>> expected = {
        {1, "WPCS01_p.q3dsrf", "WPCS01_p.q3dsrf"},     {9, "WPCS09_p.q3dsrf", "WPCS09_p.q3dsrf"},
        {10, "WPCS10_p.q3dsrf", "WPCS10_p.q3dsrf"},    {99, "WPCS99_p.q3dsrf", "WPCS99_p.q3dsrf"},
        {100, "WPCS100_p.q3dsrf", "WPCS100_p.q3dsrf"}, {101, "LDIE101_p.q3dsrf", "LDIE01_p.q3dsrf"}};
    for (const auto& [k, model, row] : expected) {
        EXPECT_EQ(Model_Name(k), model);
        EXPECT_EQ(Row_Name(k), row);
    }
    // Every body opens in its window; the status text counts them all.
    EXPECT_EQ(windows.size(), 101u);
    ASSERT_FALSE(rec.Status_Texts.empty());
    EXPECT_NE(rec.Status_Texts.back().find("101"), std::string::npos);
}

TEST_F(ResultStepModels, DamagedAndEmptyBodiesAreLeftOut) {
    struct Case {
        const char* what;
        std::function<void(Model&)> damage; // applied to the upper die
        bool counted_as_damaged;
    };
    const std::vector<Case> cases = {
        {"face corner 0", [](Model& m) { m.T3.Face(2) = 0; }, true},
        {"face corner past the vertices", [](Model& m) { m.T3.Face(12) = 5; }, true},
        {"negative face corner", [](Model& m) { m.T3.Face(7) = -3; }, true},
        {"edge end past the vertices", [](Model& m) { m.E2.Edge(1) = 9; }, true},
        {"face of an edge past the faces", [](Model& m) { m.E2.Face(4) = 5; }, true},
        {"edge of a face past the edges", [](Model& m) { m.T3.Edge(3) = 7; }, true},
        {"face of a vertex past the faces", [](Model& m) { m.V3.Face(4) = 99; }, true},
        {"vertex count beyond its list", [](Model& m) { m.V3.nXYZ = 5; }, true},
        {"face count beyond its normals", [](Model& m) { m.T3.Norm.Alloc(9); }, true},
        {"outline count beyond its points", [](Model& m) { m.Line.nLine = 2; }, true},
        {"no faces at all", [](Model& m) { m.T3 = Model_T3{}; }, false},
        {"nothing at all", [](Model& m) { m = Model{}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        windows.clear();
        Scoped_Hook_Recorder rec;
        Model bad = Tetra_Surface();
        c.damage(bad);
        // An empty lower die beside it is left out without a word.
        Fill_SRF({Tetra_Surface()}, {bad}, {Model{}});

        EXPECT_EQ(WSP_Models_From_SRF("d.q3dsrf"), 1);
        ASSERT_EQ(WSP.nModel, 1);
        EXPECT_EQ(WSP.WSP_List.nList, 1);
        EXPECT_EQ(Model_Name(1), "WPCS01_d.q3dsrf");
        EXPECT_EQ(windows.size(), 1u);
        EXPECT_EQ(SRF.nUDIE + SRF.nLDIE, 0);
        if (c.counted_as_damaged) {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, LEFT_OUT + "1");
        } else {
            EXPECT_TRUE(rec.Boxes.empty());
        }
    }
}

TEST_F(ResultStepModels, ABodyCountBeyondItsArrayIsToldAndNothingOfAnEmptyStepChanges) {
    {
        Scoped_Hook_Recorder rec;
        Fill_SRF({Tetra_Surface()}, {}, {});
        SRF.nWPCS = 3; // two bodies counted that the array does not hold
        EXPECT_EQ(WSP_Models_From_SRF("c.q3dsrf"), 1);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, LEFT_OUT + "2");
    }
    {
        // Nothing read: no model, row, window, box, status text or selection change.
        Scoped_Hook_Recorder rec;
        Reset();
        windows.clear();
        selected.clear();
        EXPECT_EQ(WSP_Models_From_SRF("c.q3dsrf"), 0);
        EXPECT_EQ(Model_From_PST_Step(), 0);
        EXPECT_EQ(WSP.nModel + WSP.WSP_List.nList, 0);
        EXPECT_TRUE(windows.empty() && selected.empty() && rec.Boxes.empty() && rec.Status_Texts.empty());
    }
}

// Hooks that stop the operation, as an internal check would, when the n-th body starts converting.
class Stopping_Hooks : public Scoped_Hook_Recorder {
public:
    explicit Stopping_Hooks(int stop_at) : stop_at_(stop_at) {}
    void Progress(int code, const std::string& caption) override {
        Scoped_Hook_Recorder::Progress(code, caption);
        if (caption == "Result Body..." && ++calls_ == stop_at_) Fatal_Stop("stopped in the test");
    }

private:
    int stop_at_;
    int calls_ = 0;
};

TEST_F(ResultStepModels, AStopWhileConvertingLeavesTheWorkspaceAsItWas) {
    Earlier_Rows();
    Fill_PST({Cube_Of_Quads()}, {Cube_Of_Quads()}, {});
    PST.Kind = 3;
    Shown_Step(5, {});
    PST_Fill_Step_Extract_Lists();
    {
        // The first body is converted, the second stops: none of them joins the workspace.
        Stopping_Hooks hooks(2);
        EXPECT_EQ(Model_From_PST_Step(), 0);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, "stopped in the test");
    }
    EXPECT_EQ(WSP.nModel, 2);
    EXPECT_EQ(WSP.WSP_List.nList, 5);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(MODL.V3.nXYZ + MODL.T3.nFace, 0);

    // The same drop goes through afterwards.
    Scoped_Hook_Recorder rec;
    EXPECT_EQ(Model_From_PST_Step(), 2);
    EXPECT_EQ(WSP.WSP_List.Index(7), 4);
}

TEST_F(ResultStepModels, TheShownStepBecomesModelsNamedAfterBodyAndStep) {
    Scoped_Hook_Recorder rec;
    Earlier_Rows();
    Model hidden_die = Tetra_Surface();
    hidden_die.Color[0] = 1;
    Fill_PST({Cube_Of_Quads()}, {hidden_die}, {Tetra_Surface()});
    PST.Kind = 3;
    // The workpiece hidden in display mode 3; the lower die has no stage entry.
    Shown_Step(40, {{30, 1, Model_Word(-3, 1), 10, 20, 30, 40}, {34, 1, Model_Word(2, 1), 50, 60, 70, 80}});
    PST_Fill_Step_Extract_Lists();

    EXPECT_EQ(Model_From_PST_Step(), 3);

    const std::vector<std::string> names = {"Workpiece_1_step_40", "Upper_Die_1_step_40",
                                            "Lower_Die_1_step_40"};
    ASSERT_EQ(WSP.nModel, 5);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(Model_Name(3 + k), names[k]);
        EXPECT_EQ(WSP_Model(3 + k).Name_Flag, 1);
        EXPECT_EQ(Row_Name(6 + k), names[k]);
        EXPECT_EQ(WSP.WSP_List.Index(6 + k), 3 + k);
        EXPECT_EQ(WSP.WSP_List.Note(6 + k).View(), "from POST");
        EXPECT_EQ(windows[static_cast<std::size_t>(k)], "Workspace->Model: " + names[k]);
    }

    // The workpiece: its quadrilaterals split into two triangles each, shown in the mode of its stage
    // entry with the entry's colour.
    const Model& w = WSP_Model(3);
    EXPECT_EQ(w.V3.nXYZ, 8);
    EXPECT_EQ(w.T3.nFace, 12);
    EXPECT_EQ(w.Q4.nFace, 0);
    EXPECT_EQ(w.Display_Word, Model_Word(3, -1));
    EXPECT_EQ(std::vector<std::uint8_t>(w.Color, w.Color + 4), (std::vector<std::uint8_t>{10, 20, 30, 40}));
    EXPECT_NEAR(std::fabs(w.Volume), 1.0, 1e-12);
    // The die without a stage entry keeps its own colour.
    EXPECT_EQ(WSP_Model(4).Color[0], 50);
    EXPECT_EQ(WSP_Model(5).Color[0], Tetra_Surface().Color[0]);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(ResultStepModels, StepNamesCarryTheStepNumberAsItIs) {
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> table = {
        {7, {"Workpiece_1_step_7", "Workpiece_2_step_7"}},
        {123, {"Workpiece_1_step_123", "Workpiece_2_step_123"}},
    };
    for (const auto& [step, names] : table) {
        Fill_PST({Cube_Of_Quads(), Cube_Of_Quads()}, {}, {});
        Shown_Step(step, {});
        PST_Fill_Step_Extract_Lists();
        ASSERT_EQ(PST.Extract.nItem, 2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(PST.Extract.Name(k + 1).View(), names[static_cast<std::size_t>(k)]);
            EXPECT_EQ(PST.Extract.Kind(k + 1), 30);
            EXPECT_EQ(PST.Extract.Index(k + 1), k + 1);
            EXPECT_EQ(PST.Extract.Note(k + 1).View(), "from POST");
        }
    }
}

TEST_F(ResultStepModels, EntriesThatNameNoBodyAndDamagedBodiesOfTheStepAreLeftOut) {
    Scoped_Hook_Recorder rec;
    Model bad_corner = Cube_Of_Quads();
    bad_corner.Q4.Face(5) = 9;
    Model no_faces = Cube_Of_Quads();
    no_faces.Q4 = Model_Q4{};
    Model short_normals = Tetra_Surface();
    short_normals.T3.Norm.Alloc(6);
    Fill_PST({Cube_Of_Quads(), bad_corner, no_faces}, {short_normals}, {});
    PST.Kind = 3;
    Shown_Step(2, {});
    PST_Fill_Step_Extract_Lists();
    // Two more entries: a body number past the workpieces, and a kind of no body group.
    PST_Resize_Extract_Lists(PST.Extract, 6);
    PST.Extract.nItem = 6;
    PST.Extract.Kind(5) = 30, PST.Extract.Index(5) = 4;
    PST.Extract.Kind(6) = 50, PST.Extract.Index(6) = 1;

    EXPECT_EQ(Model_From_PST_Step(), 1);
    EXPECT_EQ(Model_Name(1), "Workpiece_1_step_2");
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, LEFT_OUT + "4");
}

TEST_F(ResultStepModels, ATwoDimensionalStepIsTakenFromTheImportBufferAndEmptiesIt) {
    Scoped_Hook_Recorder rec;
    PST.Kind = Model_Word(-2, 0);
    // The post arrays give the counts; the bodies themselves come from the buffer.
    Fill_PST({Model{}}, {Model{}}, {});
    Model region = Region_Body();
    Fill_SRF({Tetra_Surface()}, {region}, {});
    Shown_Step(3, {{34, 1, Model_Word(4, 1), 1, 2, 3, 4}});
    PST_Fill_Step_Extract_Lists();

    EXPECT_EQ(Model_From_PST_Step(), 2);
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE, 0);
    EXPECT_FALSE(SRF.UDIE.Allocated());

    // The body with outline points is copied with the import header, its outline and the colour of its
    // stage entry; the other is rebuilt as a compacted surface.
    const Model& die = WSP_Model(2);
    EXPECT_EQ(Model_Name(2), "Upper_Die_1_step_3");
    EXPECT_EQ(die.Dim, 2);
    EXPECT_EQ(die.Kind, MODEL_KIND_2D);
    EXPECT_EQ(die.Grid_Mode, 1);
    EXPECT_EQ(die.Line.nLine, 4);
    EXPECT_EQ(die.Line.Line_Val(12), 6.0);
    EXPECT_EQ(die.Line_Set.nSet, 0);
    EXPECT_EQ(die.T3.nFace, 4);
    EXPECT_EQ(die.Display_Word, Model_Word(4, -1));
    EXPECT_EQ(std::vector<std::uint8_t>(die.Color, die.Color + 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(die.Volume, region.Volume);
    const Model& w = WSP_Model(1);
    EXPECT_EQ(w.T3.nFace, 4);
    EXPECT_EQ(w.V3.nXYZ, 4);
}

} // namespace
