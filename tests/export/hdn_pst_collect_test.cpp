#include "export/hdn_pst_collect.h"

#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/records/flow_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The test body: triangle 1 faces the viewer, triangle 2 is turned away. Edge 1 is a feature edge
// facing the viewer, edge 2 one turned away, edges 3 and 4 are smooth edges between the two triangles
// (silhouettes in the view), the first facing, the second turned away. Raised by dz 2 it lies above
// the section plane z = 0.5.
Model Pst_Collect_Body(double dz = 0) {
    return hdn_test::Make_Body(
        {{0, 0, dz}, {1, 0, dz}, {0, 1, dz}, {1, 1, dz - 1}},
        {{{1, 2, 3}, {0, 0, 1}, 1, 1}, {{2, 4, 3}, {0, 0, -1}, 1, 255}},
        {{1, 2, 1, 0, 2, 1}, {2, 4, 2, 0, 2, 255}, {2, 3, 1, 2, 1, 1}, {3, 4, 1, 2, 1, 255}});
}

// What one collector call appends of the test body, as its edges: the feature edges with "NONE" or
// "CULL", the silhouettes with "CULL" or "NONE", the mesh edges with "CULL", every drawn edge, and the
// drawn edges turned away from the viewer (what "NONE" adds to "CULL").
enum class Pst_Set {
    Feature,
    Feature_Front,
    Silhouette_Front,
    Silhouette,
    Mesh_Front,
    Mesh,
    Mesh_Away,
    Feature_Away
};
// The colour a call passes: the entry's colour, black or red.
enum class Pst_Colour { Body, Black, Red };
struct Pst_Call {
    Pst_Set Set;
    Pst_Colour Colour;
};

constexpr std::uint8_t PST_ENTRY_COLOUR[3] = {40, 50, 60};

std::vector<std::array<int, 2>> Pst_Set_Edges(Pst_Set s) {
    switch (s) {
    case Pst_Set::Feature:
        return {{1, 2}, {2, 4}};
    case Pst_Set::Feature_Front:
        return {{1, 2}};
    case Pst_Set::Feature_Away:
        return {{2, 4}};
    case Pst_Set::Silhouette_Front:
        return {{2, 3}};
    case Pst_Set::Silhouette:
        return {{2, 3}, {3, 4}};
    case Pst_Set::Mesh_Front:
        return {{1, 2}, {2, 3}};
    case Pst_Set::Mesh:
        return {{1, 2}, {2, 4}, {2, 3}, {3, 4}};
    case Pst_Set::Mesh_Away:
        return {{2, 4}, {3, 4}};
    }
    return {};
}

// Each edge as (a, b, red, green, blue).
using Pst_Edge = std::array<int, 5>;

std::vector<Pst_Edge> Pst_Expected_Edges(const std::vector<Pst_Call>& calls, int offset = 0) {
    std::vector<Pst_Edge> out;
    for (const Pst_Call& c : calls) {
        std::array<int, 3> rgb{0, 0, 0};
        if (c.Colour == Pst_Colour::Body)
            rgb = {PST_ENTRY_COLOUR[0], PST_ENTRY_COLOUR[1], PST_ENTRY_COLOUR[2]};
        if (c.Colour == Pst_Colour::Red) rgb = {255, 0, 0};
        for (const auto& e : Pst_Set_Edges(c.Set))
            out.push_back({e[0] + offset, e[1] + offset, rgb[0], rgb[1], rgb[2]});
    }
    return out;
}

std::vector<Pst_Edge> Pst_HDN_Edges() {
    std::vector<Pst_Edge> out;
    for (int i = 1; i <= HDN.E2.nEdge; ++i)
        out.push_back({HDN.E2.Edge(2 * i - 1), HDN.E2.Edge(2 * i), HDN.E2.Edge_RGB(3 * i - 2),
                       HDN.E2.Edge_RGB(3 * i - 1), HDN.E2.Edge_RGB(3 * i)});
    return out;
}

// Every vertex number of HDN's edges and faces names one of its vertices.
void Pst_Expect_Numbers_In_Range() {
    for (int i = 1; i <= 2 * HDN.E2.nEdge; ++i) {
        EXPECT_GE(HDN.E2.Edge(i), 1);
        EXPECT_LE(HDN.E2.Edge(i), HDN.V3.nXYZ);
    }
    for (int i = 1; i <= 3 * HDN.T3.nFace; ++i) {
        EXPECT_GE(HDN.T3.Face(i), 1);
        EXPECT_LE(HDN.T3.Face(i), HDN.V3.nXYZ);
    }
}

// The number a log line writes after `label`; NaN for a line of another label.
double Pst_Log_Value(const std::string& line, const std::string& label) {
    if (line.rfind(label, 0) != 0) return std::nan("");
    return std::stod(line.substr(label.size()));
}

constexpr int PST_WORKPIECE = 30, PST_UPPER_DIE = 34, PST_LOWER_DIE = 38;

// Adds body `body` to the body array of `kind` of a module (PST or PRE) and an entry for it to the
// module's stage 1, with the display word (mode, high) and PST_ENTRY_COLOUR; an index other than 0
// names the entry's body instead. The entry's number.
template <class Module, class Resize_List>
int Pst_Add_Entry(Module& m, Resize_List resize_list, int kind, std::int16_t mode, std::int16_t high,
                  const Model& body, int index = 0) {
    Model_Array& bodies = kind <= 33 ? m.WPCS : kind <= 37 ? m.UDIE : m.LDIE;
    std::int32_t& count = kind <= 33 ? m.nWPCS : kind <= 37 ? m.nUDIE : m.nLDIE;
    if (index == 0) {
        index = count + 1;
        Model_Array_Resize(bodies, count, index);
        bodies(index) = body;
    }
    auto& stage = m.PROC(1);
    const int k = stage.nMODL + 1;
    resize_list(stage.Models, k);
    auto& entry = stage.Models(k);
    entry.Kind = kind;
    entry.Index = index;
    entry.Display_Word = Model_Word(mode, high);
    for (int j = 0; j < 3; ++j) entry.Color[j] = PST_ENTRY_COLOUR[j];
    stage.nMODL = k;
    return k;
}

int Pst_Add_Post_Entry(int kind, std::int16_t mode, std::int16_t high, const Model& body, int index = 0) {
    return Pst_Add_Entry(PST, PST_Resize_Model_List, kind, mode, high, body, index);
}

class HDN_PST_Collect : public ::testing::Test {
protected:
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        PST.Cut_Word = 0;
        PST.Kind = 3;
        File_Names.Cut_Only = 0;
    }
    void TearDown() override {
        File_Names.Cut_Only = 0;
        PST.Track = PST_Track();
        cut_test::Reset_All();
    }
};

// One body in one entry; the collection against the calls of the passes that should run.
struct Pst_Pass_Case {
    const char* Name;
    int Kind, Mode, High, Code, Contour, Die_View;
    bool Faces; // the front triangle, in the body colour's faces step
    std::vector<Pst_Call> Calls;
};

void Pst_Expect_Case(const Pst_Pass_Case& c) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Pst_HDN_Edges(), Pst_Expected_Edges(c.Calls));
    const std::vector<std::array<int, 3>> faces =
        c.Faces ? std::vector<std::array<int, 3>>{{1, 2, 3}} : std::vector<std::array<int, 3>>{};
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), faces);
    EXPECT_EQ(HDN.V3.nXYZ, c.Mode < 0 ? 0 : 4);
}

// What one visible body shows in each mode, opaque and transparent, for a variable that none of the
// rules names (20), in a contour display other than iso surfaces: the same for workpieces and dies.
TEST_F(HDN_PST_Collect, ResultingPictureByModeAndTransparency) {
    // Short names for the tables: body colour, black; the edge sets.
    const Pst_Colour B = Pst_Colour::Body, K = Pst_Colour::Black;
    using S = Pst_Set;
    const std::vector<Pst_Pass_Case> cases = {
        {"shade, opaque", 0, 1, -1, 20, 0, 0, true, {{S::Feature, B}, {S::Silhouette_Front, B}}},
        {"shade, transparent", 0, 1, 1, 20, 0, 0, false, {{S::Feature, B}, {S::Silhouette, B}}},
        {"shade + outline, opaque", 0, 2, -1, 20, 0, 0, true, {{S::Feature, K}, {S::Silhouette_Front, B}}},
        {"shade + outline, transparent", 0, 2, 1, 20, 0, 0, false, {{S::Feature, K}, {S::Silhouette, B}}},
        {"shade + mesh, opaque", 0, 3, -1, 20, 0, 0, true, {{S::Mesh_Front, K}}},
        {"shade + mesh, transparent", 0, 3, 1, 20, 0, 0, false, {{S::Mesh, K}}},
        {"outline, opaque", 0, 4, -1, 20, 0, 0, false, {{S::Feature, B}}},
        {"outline, transparent", 0, 4, 1, 20, 0, 0, false, {{S::Feature, B}}},
        {"wireframe, opaque", 0, 5, -1, 20, 0, 0, false, {{S::Mesh, B}}},
        {"wireframe, transparent", 0, 5, 1, 20, 0, 0, false, {{S::Mesh, B}}},
        {"no mode: faces alone", 0, 0, -1, 20, 0, 0, true, {}},
        {"hidden", 0, -2, -1, 20, 0, 0, false, {}},
    };
    for (const int kind : {PST_WORKPIECE, PST_UPPER_DIE, PST_LOWER_DIE}) {
        for (const Pst_Pass_Case& c : cases) {
            SCOPED_TRACE(kind);
            SetUp();
            PST.Variable = c.Code;
            Pst_Add_Post_Entry(kind, static_cast<std::int16_t>(c.Mode), static_cast<std::int16_t>(c.High),
                               Pst_Collect_Body());
            HDN_Collect_PST_Window(post_view::WINDOW);
            Pst_Expect_Case(c);
        }
    }
}

// The rules by the shown variable, the contour display and the die display, and the body with a high
// half of 0, which both the opaque and the transparent pass take: each of its edges once.
TEST_F(HDN_PST_Collect, PassesByVariableContourDisplayAndDieView) {
    // Short names for the tables: body colour, black, red; the edge sets.
    const Pst_Colour B = Pst_Colour::Body, K = Pst_Colour::Black, R = Pst_Colour::Red;
    using S = Pst_Set;
    const int W = PST_WORKPIECE, D = PST_UPPER_DIE;
    const std::vector<Pst_Pass_Case> cases = {
        {"flow surfaces: outline and silhouette only",
         W,
         2,
         -1,
         11,
         0,
         0,
         false,
         {{S::Feature, B}, {S::Silhouette_Front, B}}},
        {"flow lines: faces, no mesh", W, 3, -1, 10, 0, 0, true, {{S::Feature, B}, {S::Silhouette_Front, B}}},
        {"code 104: faces, no mesh", W, 3, -1, 104, 0, 0, true, {}},
        {"code 5 opaque: mesh", W, 3, -1, 5, 0, 0, true, {{S::Mesh_Front, K}}},
        {"code 5 transparent: no mesh", W, 3, 1, 5, 0, 0, false, {}},
        {"code 104 transparent: mesh", W, 3, 1, 104, 0, 0, false, {{S::Mesh, K}}},
        {"code 81 transparent: outline", W, 2, 1, 81, 0, 0, false, {{S::Feature, B}, {S::Silhouette, B}}},
        {"die ignores code 81 outside iso surfaces", D, 3, -1, 81, 0, 0, true, {{S::Mesh_Front, K}}},
        {"iso surface, code 5, shade",
         W,
         1,
         -1,
         5,
         3,
         0,
         true,
         {{S::Feature, K}, {S::Mesh_Front, K}, {S::Feature, B}, {S::Silhouette, B}}},
        {"iso surface, code 5, outline mode",
         W,
         4,
         -1,
         5,
         3,
         0,
         false,
         {{S::Feature, K}, {S::Mesh_Front, K}, {S::Feature, B}, {S::Silhouette, B}}},
        {"iso surface, code 10: no mesh",
         W,
         2,
         -1,
         10,
         3,
         0,
         true,
         {{S::Feature, K}, {S::Feature, B}, {S::Silhouette, B}}},
        {"iso surface, code 12: outline only",
         W,
         2,
         -1,
         12,
         3,
         0,
         false,
         {{S::Feature, B}, {S::Silhouette, B}}},
        {"iso surface, code 90: no outline", W, 1, -1, 90, 3, 0, true, {{S::Feature, K}, {S::Mesh_Front, K}}},
        {"iso surface, die, code 81", D, 2, -1, 81, 3, 0, false, {{S::Silhouette_Front, B}}},
        {"iso surface, die, code 82", D, 1, -1, 82, 3, 0, false, {{S::Feature, B}, {S::Silhouette_Front, B}}},
        {"analysis die, shade", D, 1, -1, 20, 0, 1, true, {{S::Feature, R}, {S::Silhouette_Front, R}}},
        {"analysis die, shade + outline",
         D,
         2,
         -1,
         20,
         0,
         1,
         true,
         {{S::Feature, K}, {S::Silhouette_Front, R}}},
        {"analysis die, wireframe", D, 5, 1, 20, 0, 1, false, {{S::Mesh, R}}},
        {"analysis die, mesh stays black", D, 3, 1, 20, 0, 1, false, {{S::Mesh, K}}},
        {"analysis die leaves workpieces",
         W,
         1,
         -1,
         20,
         0,
         1,
         true,
         {{S::Feature, B}, {S::Silhouette_Front, B}}},
        {"high half 0, shade + outline",
         W,
         2,
         0,
         20,
         0,
         0,
         true,
         {{S::Feature, K}, {S::Silhouette_Front, B}}},
        {"high half 0, shade + mesh", W, 3, 0, 20, 0, 0, true, {{S::Mesh_Front, K}, {S::Mesh_Away, K}}},
        {"high half 0, flow surfaces",
         W,
         2,
         0,
         11,
         0,
         0,
         false,
         {{S::Feature, K}, {S::Feature, B}, {S::Silhouette_Front, B}}},
        {"high half 0, die shade", D, 1, 0, 20, 0, 0, true, {{S::Feature, B}, {S::Silhouette_Front, B}}},
    };
    for (const Pst_Pass_Case& c : cases) {
        SetUp();
        PST.Variable =
            Model_Word(static_cast<std::int16_t>(-c.Code), 7); // the sign and high half do not count
        PST.Contour_Display = c.Contour;
        PST.Die_Mode = c.Die_View;
        Pst_Add_Post_Entry(c.Kind, static_cast<std::int16_t>(c.Mode), static_cast<std::int16_t>(c.High),
                           Pst_Collect_Body());
        HDN_Collect_PST_Window(post_view::WINDOW);
        Pst_Expect_Case(c);
    }
}

// Two bodies are numbered against the vertices before them; entries of another kind, past their
// array or hidden add nothing, not even vertices; the three counts are logged after the sort.
TEST_F(HDN_PST_Collect, BodiesOfAStageNumberedInTurnAndLogged) {
    // Short names for the tables: body colour, black; the edge sets.
    const Pst_Colour B = Pst_Colour::Body, K = Pst_Colour::Black;
    using S = Pst_Set;
    Pst_Add_Post_Entry(PST_WORKPIECE, 4, -1, Pst_Collect_Body());
    Pst_Add_Post_Entry(16, 4, -1, Pst_Collect_Body(), 1);            // no body kind
    Pst_Add_Post_Entry(PST_WORKPIECE, 4, -1, Pst_Collect_Body(), 5); // past the array
    Pst_Add_Post_Entry(PST_LOWER_DIE, -3, -1, Pst_Collect_Body());   // hidden
    Pst_Add_Post_Entry(PST_UPPER_DIE, 3, -1, Pst_Collect_Body(1));
    std::vector<std::string> log;
    Log_Capture(&log);
    HDN_Collect_PST_Window(post_view::WINDOW);
    Log_Capture(nullptr);
    std::vector<Pst_Edge> expected = Pst_Expected_Edges({{S::Feature, B}});
    for (const Pst_Edge& e : Pst_Expected_Edges({{S::Mesh_Front, K}}, 4)) expected.push_back(e);
    EXPECT_EQ(Pst_HDN_Edges(), expected);
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), (std::vector<std::array<int, 3>>{{5, 6, 7}}));
    ASSERT_EQ(HDN.V3.nXYZ, 8);
    EXPECT_DOUBLE_EQ(HDN.V3.XYZ(3 * 5), 1.0); // the die's first node, raised by 1
    Pst_Expect_Numbers_In_Range();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 4].rfind("HDN_Model_Sort_and_Range", 0), 0u);
    EXPECT_EQ(Pst_Log_Value(log[log.size() - 3], "HDN.V3.nXYZ "), 8.0);
    EXPECT_EQ(log[log.size() - 2].rfind("HDN.E2.nEdge", 0), 0u);
    EXPECT_EQ(log.back().rfind("HDN.T3.nFace", 0), 0u);
}

// A current step or stage outside its list, or a stage without entries, leaves HDN empty (also of what
// it held before) and writes nothing to the log.
TEST_F(HDN_PST_Collect, InvalidStepOrStageCollectsAndLogsNothing) {
    struct Stage_Case {
        const char* Name;
        int nStep, Current, Stage, nMODL, List;
    };
    const Stage_Case cases[] = {
        {"no steps", 0, 1, 1, 1, 1},
        {"step 0", 1, 0, 1, 1, 1},
        {"step past the list", 1, 2, 1, 1, 1},
        {"stage 0", 1, 1, 0, 1, 1},
        {"stage past the list", 1, 1, 2, 1, 1},
        {"negative stage", 1, 1, -1, 1, 1},
        {"no entries", 1, 1, 1, 0, 1},
        {"entries past the list", 1, 1, 1, 3, 0},
    };
    for (const Stage_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Pst_Add_Post_Entry(PST_WORKPIECE, 5, -1, Pst_Collect_Body());
        cut_test::Add_Cube(); // left from an earlier drawing
        PST.Step.nStep = c.nStep;
        PST.Step.Current = c.Current;
        PST.Step.Stage_Word(1) = Model_Word(static_cast<std::int16_t>(c.Stage), 1);
        PST.PROC(1).nMODL = c.nMODL;
        if (c.List == 0) PST_Resize_Model_List(PST.PROC(1).Models, 0);
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Collect_PST_Window(post_view::WINDOW);
        Log_Capture(nullptr);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(HDN.V3.nXYZ, 0);
        EXPECT_EQ(HDN.E2.nEdge, 0);
        EXPECT_EQ(HDN.T3.nFace, 0);
    }
}

// "Plot Only Cutting Section": no body is collected; with the slice off the drawing is empty, with it
// on it holds the section alone. The sort and the three log lines run either way.
TEST_F(HDN_PST_Collect, CutOnlyKeepsTheSectionAlone) {
    struct Cut_Case {
        int Cut_Only, Slice, Edges, Faces, Vertices;
    };
    // The body lies above the plane z = 0.5 and keeps its feature edges; the section adds 4 lines, 2
    // faces and 4 vertices.
    const Cut_Case cases[] = {{1, 0, 0, 0, 0}, {1, 1, 4, 2, 4}, {0, 1, 2 + 4, 2, 4 + 4}, {0, 0, 2, 0, 4}};
    for (const Cut_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut only " << c.Cut_Only << ", slice " << c.Slice);
        cut_test::Set_Up_View();
        PST.Kind = 3;
        PST.Variable = 20;
        cut_test::Add_Body(1, cut_test::Cube_Section(), 4, -1);
        PST.WPCS(1) = Pst_Collect_Body(2);
        PST.PROC(1).Models(1).Display_Word = Model_Word(4, -1);
        File_Names.Cut_Only = c.Cut_Only;
        PST.Cut_Word = c.Slice;
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Collect_PST_Window(post_view::WINDOW);
        Log_Capture(nullptr);
        EXPECT_EQ(cut_test::Live_Edges(), c.Edges);
        EXPECT_EQ(cut_test::Live_Faces(), c.Faces);
        EXPECT_EQ(cut_test::Live_Vertices(), c.Vertices);
        if (c.Cut_Only == 1) {
            for (int i = 1; i <= HDN.V3.nXYZ; ++i) EXPECT_DOUBLE_EQ(cut_test::Vertex(i)[2], 0.5);
        }
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(log[log.size() - 4].rfind("HDN_Model_Sort_and_Range", 0), 0u);
        EXPECT_EQ(log[log.size() - 3].rfind("HDN.V3.nXYZ ", 0), 0u);
        EXPECT_EQ(log.back().rfind("HDN.T3.nFace", 0), 0u);
    }
}

class HDN_PRE_Collect : public ::testing::Test {
protected:
    void SetUp() override {
        HDN_Clear(HDN);
        PRE_Free_PROC(PRE.PROC);
        Model_Array_Free(PRE.WPCS, PRE.nWPCS);
        Model_Array_Free(PRE.UDIE, PRE.nUDIE);
        Model_Array_Free(PRE.LDIE, PRE.nLDIE);
        hdn_test::Set_Up_Window(MDI_KIND_PREPROCESSING).Index = 1;
        PRE_Resize_PROC(PRE.PROC, 1);
        // Result settings that the post form would act on: the pre form reads none of them.
        PST.Variable = 81;
        PST.Contour_Display = 3;
        PST.Die_Mode = 1;
    }
    void TearDown() override {
        SetUp();
        PRE_Free_PROC(PRE.PROC);
        PST.Variable = PST.Contour_Display = PST.Die_Mode = 0;
        MDI_Init(MDI);
    }

    static void Add_Entry(int kind, std::int16_t mode, std::int16_t high, const Model& body) {
        Pst_Add_Entry(PRE, PRE_Resize_Models, kind, mode, high, body);
    }
};

// The pre form: the mode and the transparency alone decide, opaque bodies' edges are culled, dies keep
// their colour; a high half of 0 adds each edge once.
TEST_F(HDN_PRE_Collect, PassesByModeAndTransparencyAlone) {
    // Short names for the tables: body colour, black; the edge sets.
    const Pst_Colour B = Pst_Colour::Body, K = Pst_Colour::Black;
    using S = Pst_Set;
    const std::vector<Pst_Pass_Case> cases = {
        {"shade, opaque", 0, 1, -1, 0, 0, 0, true, {{S::Feature_Front, B}, {S::Silhouette_Front, B}}},
        {"shade, transparent", 0, 1, 1, 0, 0, 0, false, {{S::Feature, B}, {S::Silhouette, B}}},
        {"shade + outline, opaque",
         0,
         2,
         -1,
         0,
         0,
         0,
         true,
         {{S::Feature_Front, K}, {S::Silhouette_Front, B}}},
        {"shade + outline, transparent", 0, 2, 1, 0, 0, 0, false, {{S::Feature, K}, {S::Silhouette, B}}},
        {"shade + mesh, opaque", 0, 3, -1, 0, 0, 0, true, {{S::Mesh_Front, K}}},
        {"shade + mesh, transparent", 0, 3, 1, 0, 0, 0, false, {{S::Mesh, K}}},
        {"outline, opaque", 0, 4, -1, 0, 0, 0, false, {{S::Feature_Front, B}}},
        {"outline, transparent", 0, 4, 1, 0, 0, 0, false, {{S::Feature, B}}},
        {"wireframe", 0, 5, -1, 0, 0, 0, false, {{S::Mesh, B}}},
        {"high half 0, shade + outline",
         0,
         2,
         0,
         0,
         0,
         0,
         true,
         {{S::Feature_Front, K}, {S::Feature_Away, K}, {S::Silhouette_Front, B}}},
        {"hidden", 0, -1, -1, 0, 0, 0, false, {}},
    };
    for (const int kind : {PST_WORKPIECE, PST_LOWER_DIE}) {
        for (const Pst_Pass_Case& c : cases) {
            SCOPED_TRACE(kind);
            SetUp();
            Add_Entry(kind, static_cast<std::int16_t>(c.Mode), static_cast<std::int16_t>(c.High),
                      Pst_Collect_Body());
            HDN_Collect_PST_Window_2(hdn_test::WINDOW);
            Pst_Expect_Case(c);
        }
    }
}

// A window whose stage is not in PRE.PROC, or a stage without entries, collects and logs nothing; a
// stage of two bodies numbers the second against the first and logs the counts.
TEST_F(HDN_PRE_Collect, StageFromTheWindowIndex) {
    // Short names for the tables: body colour; the edge sets.
    const Pst_Colour B = Pst_Colour::Body;
    using S = Pst_Set;
    Add_Entry(PST_WORKPIECE, 4, -1, Pst_Collect_Body());
    Add_Entry(PST_UPPER_DIE, 4, 1, Pst_Collect_Body());
    for (const int index : {0, 2, -1}) {
        MDI.MDI_Table(hdn_test::WINDOW).Index = index;
        cut_test::Add_Cube();
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Collect_PST_Window_2(hdn_test::WINDOW);
        Log_Capture(nullptr);
        EXPECT_TRUE(log.empty()) << index;
        EXPECT_EQ(HDN.V3.nXYZ, 0) << index;
        EXPECT_EQ(HDN.E2.nEdge, 0) << index;
    }
    MDI.MDI_Table(hdn_test::WINDOW).Index = 1;
    PRE.PROC(1).nMODL = 0;
    HDN_Collect_PST_Window_2(hdn_test::WINDOW);
    EXPECT_EQ(HDN.E2.nEdge, 0);

    PRE.PROC(1).nMODL = 2;
    std::vector<std::string> log;
    Log_Capture(&log);
    HDN_Collect_PST_Window_2(hdn_test::WINDOW);
    Log_Capture(nullptr);
    std::vector<Pst_Edge> expected = Pst_Expected_Edges({{S::Feature_Front, B}});
    for (const Pst_Edge& e : Pst_Expected_Edges({{S::Feature, B}}, 4)) expected.push_back(e);
    EXPECT_EQ(Pst_HDN_Edges(), expected);
    EXPECT_EQ(HDN.V3.nXYZ, 8);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(Pst_Log_Value(log[log.size() - 3], "HDN.V3.nXYZ "), 8.0);
    EXPECT_EQ(log.back().rfind("HDN.T3.nFace", 0), 0u);
}

// Tracked points: a red circle of 12 vertices and 12 edges around each located point, in the view;
// points not located and points past the list add nothing; the radius comes from the last workpiece.
TEST_F(HDN_PST_Collect, TrackedPointsAsRedCircles) {
    struct Track_Case {
        const char* Name;
        std::array<double, 6> Last_Box; // of the last workpiece
        double Radius;
    };
    const Track_Case cases[] = {
        {"small workpiece: the floor", {0, 0.5, 0, 2, 0, 1}, 0.006},
        {"larger workpiece", {0, 10, -5, 15, 0, 1}, 0.06},
    };
    for (const Track_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MDI.MDI_Table(post_view::WINDOW).View_Matrix[3] = 10.0; // x + 10 in the view
        Model big;
        const double big_box[6] = {0, 100, 0, 100, 0, 100};
        std::copy(big_box, big_box + 6, big.Range);
        Model last;
        std::copy(c.Last_Box.begin(), c.Last_Box.end(), last.Range);
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 2);
        PST.WPCS(1) = big;
        PST.WPCS(2) = last;
        PST_Track& track = PST.Track;
        track.Dialog = 1;
        const double points[] = {1, 2, 3, 9999999.0, 0, 0, -9999999.0, 0, 0, 4, 5, 6, 7, 8, 9};
        Array_Resize_R8(track.Point, 15);
        for (int i = 0; i < 15; ++i) track.Point(i + 1) = points[i];
        track.nPoint = 6; // one more than the list holds
        cut_test::Add_Vertex(0, 0, 0);
        HDN_Add_Tracking_Points(post_view::WINDOW);
        ASSERT_EQ(HDN.V3.nXYZ, 1 + 36);
        ASSERT_EQ(HDN.E2.nEdge, 36); // behind the vertex that was there
        const double centres[3][3] = {{11, 2, 3}, {14, 5, 6}, {17, 8, 9}};
        for (int p = 0; p < 3; ++p) {
            const int first = 2 + 12 * p;
            for (int k = 0; k < 12; ++k) {
                const double* v = cut_test::Vertex(first + k);
                const double a = k * std::acos(-1.0) / 6.0;
                EXPECT_NEAR(v[0], centres[p][0] + c.Radius * std::cos(a), 1e-12);
                EXPECT_NEAR(v[1], centres[p][1] + c.Radius * std::sin(a), 1e-12);
                EXPECT_DOUBLE_EQ(v[2], centres[p][2]);
                const int e = 1 + 12 * p + k;
                EXPECT_EQ(HDN.E2.Edge(2 * e - 1), first + k);
                EXPECT_EQ(HDN.E2.Edge(2 * e), first + (k + 1) % 12);
                EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 2), 255);
                EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 1), 0);
                EXPECT_EQ(HDN.E2.Edge_RGB(3 * e), 0);
            }
        }
    }
}

// Nothing while tracking is off, without located points or without workpieces.
TEST_F(HDN_PST_Collect, TrackedPointsNeedTrackingPointsAndAWorkpiece) {
    struct Gate_Case {
        const char* Name;
        int Dialog, Workpieces;
        double X;
    };
    const Gate_Case cases[] = {
        {"tracking off", 0, 1, 1.0}, {"no workpiece", 1, 0, 1.0}, {"not located", 1, 1, 9999999.0}};
    for (const Gate_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.Workpieces > 0) Model_Array_Resize(PST.WPCS, PST.nWPCS, c.Workpieces);
        PST.Track.Dialog = c.Dialog;
        Array_Resize_R8(PST.Track.Point, 3);
        PST.Track.Point(1) = c.X;
        PST.Track.nPoint = 1;
        HDN_Add_Tracking_Points(post_view::WINDOW);
        EXPECT_EQ(HDN.V3.nXYZ, 0);
        EXPECT_EQ(HDN.E2.nEdge, 0);
        EXPECT_EQ(HDN.V3.kXYZ, 0);
    }
}

} // namespace
