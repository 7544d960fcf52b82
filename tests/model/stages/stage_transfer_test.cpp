// The display copies of the project's models, the stage model lists and the stage windows' records:
// what the pre-processing windows draw must equal the project after every transfer, the lists must
// follow the tree, and the stage records must name the right documents.
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/tree/project_tree_view.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// A tetrahedron surface scaled by `size`, with a profile of two points, kind and colour set.
Model Stage_Transfer_Body(double size, std::uint8_t red) {
    Model m;
    m.Kind = 5;
    m.Dim = 3;
    m.Color[0] = red;
    m.Display_Word = Model_Word(2, -1);
    m.Label_Word = Model_Word(1, 0);
    m.Name.Set("Body" + std::to_string(red));
    Model_Resize_V3(m, 4);
    m.V3.nXYZ = 4;
    const double p[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i) m.V3.XYZ(i + 1) = p[i] * size;
    for (int i = 1; i <= 4; ++i) m.V3.Type(i) = 1;
    Model_Resize_T3(m, 4);
    m.T3.nFace = 4;
    const int f[12] = {1, 3, 2, 1, 2, 4, 2, 3, 4, 3, 1, 4};
    for (int i = 0; i < 12; ++i) m.T3.Face(i + 1) = f[i];
    for (int i = 1; i <= 4; ++i) m.T3.Type(i) = 1;
    Model_Resize_E2(m, 6);
    m.E2.nEdge = 6;
    for (int i = 1; i <= 12; ++i) m.E2.Edge(i) = (i % 4) + 1;
    Model_Resize_Line(m, 2);
    m.Line.nLine = 2;
    m.Line.Line_Val(4) = size;
    m.Range[1] = m.Range[3] = m.Range[5] = size;
    m.Volume = size * size * size / 6.0;
    return m;
}

template <class T> std::vector<T> Stage_Transfer_Used(const Typed_Array<T>& a, int n) {
    std::vector<T> v;
    for (int i = 1; i <= n && i <= a.Count(); ++i) v.push_back(a(i));
    return v;
}

// Everything a stage window draws from a display copy, compared with the project's model.
void Expect_Display_Equal(const Model& prj, const Model& pre, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(pre.Kind, prj.Kind);
    EXPECT_EQ(pre.V3.nXYZ, prj.V3.nXYZ);
    EXPECT_EQ(Stage_Transfer_Used(pre.V3.XYZ, 3 * prj.V3.nXYZ),
              Stage_Transfer_Used(prj.V3.XYZ, 3 * prj.V3.nXYZ));
    EXPECT_EQ(Stage_Transfer_Used(pre.V3.Type, prj.V3.nXYZ), Stage_Transfer_Used(prj.V3.Type, prj.V3.nXYZ));
    EXPECT_EQ(pre.E2.nEdge, prj.E2.nEdge);
    EXPECT_EQ(Stage_Transfer_Used(pre.E2.Edge, 2 * prj.E2.nEdge),
              Stage_Transfer_Used(prj.E2.Edge, 2 * prj.E2.nEdge));
    EXPECT_EQ(pre.T3.nFace, prj.T3.nFace);
    EXPECT_EQ(Stage_Transfer_Used(pre.T3.Face, 3 * prj.T3.nFace),
              Stage_Transfer_Used(prj.T3.Face, 3 * prj.T3.nFace));
    EXPECT_EQ(pre.Line.nLine, prj.Line.nLine);
    EXPECT_EQ(Stage_Transfer_Used(pre.Line.Line_Val, 3 * prj.Line.nLine),
              Stage_Transfer_Used(prj.Line.Line_Val, 3 * prj.Line.nLine));
    EXPECT_EQ(std::string(pre.Name.View()), std::string(prj.Name.View()));
    EXPECT_EQ(pre.Display_Word, prj.Display_Word);
    EXPECT_EQ(pre.Label_Word, prj.Label_Word);
    EXPECT_EQ(pre.Color[0], prj.Color[0]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pre.Range[k], prj.Range[k]);
    EXPECT_EQ(pre.Volume, prj.Volume);
}

struct Window_Calls {
    std::vector<std::tuple<char, std::int32_t, const Model*>> Log; // 'F'acing, 'R'epaint, 'Z' fit, 'S'how
    std::vector<std::string> Titles;
    bool Refuse = false;
};

class Stage_Transfer : public ::testing::Test {
protected:
    Window_Calls calls;

    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_MDI(0);
        PRE_Set_Window_Acts({
            [this](std::int32_t doc, std::string_view title) {
                if (calls.Refuse) return false;
                calls.Titles.emplace_back(title);
                MDI.MDI_Table(doc).hWnd = 1000 + doc;
                return true;
            },
            [this](std::int32_t doc, bool repaint) {
                calls.Log.emplace_back(repaint ? 'S' : 's', doc, nullptr);
            },
            [this](std::int32_t doc) { calls.Log.emplace_back('Z', doc, nullptr); },
            [this](std::int32_t doc, Model& m) { calls.Log.emplace_back('F', doc, &m); },
            [this](std::int32_t doc) { calls.Log.emplace_back('R', doc, nullptr); },
        });
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        Window[WINDOW_MDI_CLIENT].Width = 0;
        Window[WINDOW_MDI_CLIENT].Height = 0;
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_MDI(0);
    }

    static void Add(Model_Array& a, std::int32_t& count, Model m) {
        a.Resize(a.Count() + 1);
        a(a.Count()) = std::move(m);
        count = a.Count();
    }
    // A document record of a kind showing (sub kind, index) with a live window.
    static std::int32_t Document(std::int32_t kind, std::int32_t sub_kind, std::int32_t index) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind;
        v.Sub_Kind = sub_kind;
        v.Index = index;
        v.hWnd = 1000 + MDI.nMDI;
        return MDI.nMDI;
    }
    // Stage s lists the given (kind, index) models and is shown by a new document.
    static std::int32_t Stage_Window(std::int32_t s, std::vector<std::pair<int, int>> models) {
        if (PRE.PROC.Count() < s) PRE_Resize_PROC(PRE.PROC, s);
        PROC& p = PRE.PROC(s);
        p.nMODL = 0;
        for (auto [k, i] : models) PRE_Add_Stage_Model(p, k, i, Model{});
        const std::int32_t doc = Document(MDI_KIND_PREPROCESSING, PRJ_ITEM_STAGE, s);
        p.iMDI = doc;
        p.hMDI = MDI.MDI_Table(doc).hWnd;
        return doc;
    }
};

TEST_F(Stage_Transfer, ModelCopyTakesWholeListsFreesEmptyGroupsAndLeavesTheRest) {
    Model source = Stage_Transfer_Body(2.0, 7);
    Model_Resize_V3(source, 1000); // allocated far beyond the 4 vertices in use
    source.T3.nFace = 0;           // triangles allocated but not in use
    Model dest = Stage_Transfer_Body(5.0, 9);
    Model_Resize_Q4(dest, 2);
    dest.Q4.nFace = 2;
    dest.Q4.Face(1) = 77;
    Model_Resize_R1(dest, 3);
    dest.R1.nVal = 3;
    dest.V3.kXYZ = 55; // a group word other than the count

    EXPECT_TRUE(Model_Copy(source, dest));
    EXPECT_EQ(dest.V3.XYZ.Count(), 3000); // every allocated vertex, beyond the 4 in use
    EXPECT_EQ(dest.V3.Type.Count(), 1000);
    EXPECT_EQ(dest.V3.nXYZ, 4);
    EXPECT_EQ(dest.T3.nFace, 0);
    EXPECT_FALSE(dest.T3.Face.Allocated());
    EXPECT_FALSE(dest.T3.Norm.Allocated());
    EXPECT_EQ(dest.Q4.nFace, 2);
    EXPECT_EQ(dest.Q4.Face(1), 77);
    EXPECT_EQ(dest.R1.nVal, 3);
    EXPECT_EQ(dest.V3.kXYZ, 55);
    Expect_Display_Equal(source, dest, "copied");

    // A second copy of the unchanged model changes nothing and keeps the destination's facing flags.
    dest.V3.Show(2) = -1;
    dest.T3.nFace = 0;
    EXPECT_FALSE(Model_Copy(source, dest));
    EXPECT_EQ(dest.V3.Show(2), -1);
    // A moved model brings its facing flags along with its coordinates.
    source.V3.XYZ(1) = 0.5;
    source.V3.Show(2) = 1;
    EXPECT_TRUE(Model_Copy(source, dest));
    EXPECT_EQ(dest.V3.XYZ(1), 0.5);
    EXPECT_EQ(dest.V3.Show(2), 1);
}

TEST_F(Stage_Transfer, DisplayArrayCountsFollowTheTransfers) {
    for (int i = 1; i <= 3; ++i)
        Add(PRJ_WPCS, PRJ.nWPCS, Stage_Transfer_Body(i, static_cast<std::uint8_t>(i)));
    PRJ_To_PRE_WPCS(1, 3);
    ASSERT_EQ(PRE.nWPCS, 3);
    for (int i = 1; i <= 3; ++i)
        Expect_Display_Equal(PRJ_WPCS(i), PRE_WPCS(i), "workpiece " + std::to_string(i));

    // One of three deleted: the display keeps its third element, the old copy.
    PRJ_Delete_WPCS(PRJ_WPCS, 1, 1);
    PRJ_To_PRE_WPCS(1, 2);
    EXPECT_EQ(PRE.nWPCS, 3);
    EXPECT_EQ(PRE_WPCS.Count(), 3);
    Expect_Display_Equal(PRJ_WPCS(1), PRE_WPCS(1), "after delete 1");
    Expect_Display_Equal(PRJ_WPCS(2), PRE_WPCS(2), "after delete 2");
    EXPECT_EQ(PRE_WPCS(3).Color[0], 3);

    // Last 0 frees whatever the first index.
    PRJ_To_PRE_WPCS(5, 0);
    EXPECT_EQ(PRE.nWPCS, 0);
    EXPECT_FALSE(PRE_WPCS.Allocated());

    // First beyond last only grows the display array.
    Add(PRJ_UDIE, PRJ.nUDIE, Stage_Transfer_Body(1, 40));
    Add(PRJ_UDIE, PRJ.nUDIE, Stage_Transfer_Body(2, 41));
    PRJ_To_PRE_UDIE(1, 1);
    PRJ_To_PRE_UDIE(3, 2);
    EXPECT_EQ(PRE.nUDIE, 2);
    EXPECT_EQ(PRE_UDIE(2).V3.nXYZ, 0);

    // Beyond the project array: nothing is read past its end.
    PRJ_To_PRE_UDIE(1, 4);
    EXPECT_EQ(PRE.nUDIE, 4);
    Expect_Display_Equal(PRJ_UDIE(2), PRE_UDIE(2), "upper die 2");
}

TEST_F(Stage_Transfer, OnlyTheWindowsListingAChangedModelAreRefreshed) {
    for (int i = 1; i <= 2; ++i)
        Add(PRJ_WPCS, PRJ.nWPCS, Stage_Transfer_Body(i, static_cast<std::uint8_t>(i)));
    Add(PRJ_LDIE, PRJ.nLDIE, Stage_Transfer_Body(3, 50));
    const std::int32_t w1 = Stage_Window(1, {{30, 1}, {38, 1}});
    Document(MDI_KIND_PROJECT, 30, 1);                           // a project window: not refreshed here
    const std::int32_t w2 = Stage_Window(2, {{30, 2}, {30, 1}}); // workpiece 1 listed by both stages
    PRE.nPROC = 2;

    PRJ_To_PRE_WPCS(1, 2);
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log, (Calls{{'F', w1, &PRE_WPCS(1)},
                                {'R', w1, nullptr},
                                {'F', w2, &PRE_WPCS(2)},
                                {'R', w2, nullptr},
                                {'F', w2, &PRE_WPCS(1)},
                                {'R', w2, nullptr}}));

    // The family again, unchanged: nothing copied, nothing refreshed. Then one model moves.
    calls.Log.clear();
    PRJ_To_PRE_WPCS(1, 2);
    EXPECT_TRUE(calls.Log.empty());
    PRJ_WPCS(2).V3.XYZ(3) = 9.0;
    PRJ_To_PRE_WPCS(1, 2);
    EXPECT_EQ(calls.Log, (Calls{{'F', w2, &PRE_WPCS(2)}, {'R', w2, nullptr}}));
    Expect_Display_Equal(PRJ_WPCS(2), PRE_WPCS(2), "moved");

    // The symmetry planes refresh no window.
    calls.Log.clear();
    Add(PRJ_SYMM, PRJ.nSYMM, Stage_Transfer_Body(1, 60));
    PRJ_To_PRE_SYMM(1, 1);
    EXPECT_TRUE(calls.Log.empty());
    Expect_Display_Equal(PRJ_SYMM(1), PRE_SYMM(1), "plane");
}

TEST_F(Stage_Transfer, DisplayToProjectStaysWithinTheProjectArrays) {
    for (int i = 1; i <= 4; ++i)
        Add(PRJ_LDIE, PRJ.nLDIE, Stage_Transfer_Body(i, static_cast<std::uint8_t>(i)));
    for (int i = 1; i <= 5; ++i)
        Add(PRE_LDIE, PRE.nLDIE, Stage_Transfer_Body(10 + i, static_cast<std::uint8_t>(20 + i)));
    const std::int32_t project_window = Document(MDI_KIND_PROJECT, 39, 2);
    PRE_To_PRJ_LDIE(1, 5);
    EXPECT_EQ(PRJ.nLDIE, 4);
    EXPECT_EQ(PRJ_LDIE.Count(), 4);
    for (int i = 1; i <= 4; ++i)
        Expect_Display_Equal(PRE_LDIE(i), PRJ_LDIE(i), "lower die " + std::to_string(i));
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log, (Calls{{'F', project_window, &PRJ_LDIE(2)}})); // facing only, no repaint

    for (int i = 1; i <= 3; ++i)
        Add(PRJ_SYMM, PRJ.nSYMM, Stage_Transfer_Body(i, static_cast<std::uint8_t>(i)));
    for (int i = 1; i <= 2; ++i)
        Add(PRE_SYMM, PRE.nSYMM, Stage_Transfer_Body(5 + i, static_cast<std::uint8_t>(30 + i)));
    PRE_To_PRJ_SYMM(1, 2);
    EXPECT_EQ(PRJ.nSYMM, 2);
    EXPECT_EQ(PRJ_SYMM.Count(), 2);
    for (int i = 1; i <= 2; ++i) Expect_Display_Equal(PRE_SYMM(i), PRJ_SYMM(i), "plane " + std::to_string(i));
}

// Root; process control; stage 1 (workpiece group without models); stage 2 with a workpiece group of
// two models, an upper-die group of one, a symmetry item and a forming item; then a second workpiece
// group of stage 2 added last (its model stands before the upper die in the tree).
class Stage_Lists : public Stage_Transfer {
protected:
    std::int32_t stage2 = 0;

    void Build_Tree() {
        for (int i = 1; i <= 3; ++i)
            Add(PRJ_WPCS, PRJ.nWPCS, Stage_Transfer_Body(i, static_cast<std::uint8_t>(10 + i)));
        Add(PRJ_UDIE, PRJ.nUDIE, Stage_Transfer_Body(4, 20));
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        const std::int32_t s1 = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
        PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 1, s1);
        const std::int32_t s2 = PRJ_Append_Item(t, PRJ_Label_Text("Stage2"), PRJ_ITEM_STAGE, 2, 0);
        stage2 = s2 + 1;
        const std::int32_t g = PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 2, s2);
        const std::int32_t u = PRJ_Append_Item(t, PRJ_Label_Text("Upper Die"), PRJ_ITEM_UPPER_DIE, 1, s2);
        PRJ_Append_Item(t, PRJ_Label_Text("Symmetry"), PRJ_ITEM_SYMMETRY, 0, s2);
        PRJ_Append_Item(t, PRJ_Label_Text("Forming"), PRJ_ITEM_FORMING, 2, s2);
        PRJ_Append_Item(t, PRJ_Label_Text("W1"), PRJ_ITEM_WPCS_MODEL, 1, g);
        PRJ_Append_Item(t, PRJ_Label_Text("U1"), PRJ_ITEM_UDIE_MODEL_AXIS, 1, u);
        PRJ_Append_Item(t, PRJ_Label_Text("W2"), PRJ_ITEM_WPCS_MODEL, 2, g);
        const std::int32_t g2 = PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 3, s2);
        PRJ_Append_Item(t, PRJ_Label_Text("W3"), PRJ_ITEM_WPCS_MODEL, 3, g2);
    }
};

TEST_F(Stage_Lists, RebuildFollowsTheTreeOrderAndFitsTheOpenWindows) {
    Build_Tree();
    const std::int32_t doc = Stage_Window(2, {{30, 9}}); // a stale entry and a highlight to be dropped
    PRE.PROC(2).Models(1).Select = 1;
    PRE.nPROC = 2;
    calls.Log.clear();

    PRE_Extract_List_Update();
    ASSERT_EQ(PRE.nPROC, 2);
    EXPECT_EQ(PRE.PROC(1).nMODL, 0);
    const PROC& p = PRE.PROC(2);
    ASSERT_EQ(p.nMODL, 4);
    const std::vector<std::pair<int, int>> expected = {{30, 1}, {30, 2}, {30, 3}, {35, 1}};
    for (int e = 1; e <= 4; ++e) {
        SCOPED_TRACE(e);
        const PRE_Stage_Model& m = p.Models(e);
        EXPECT_EQ(m.Kind, expected[e - 1].first);
        EXPECT_EQ(m.Index, expected[e - 1].second);
        const Model& body = m.Kind == 35 ? PRJ_UDIE(m.Index) : PRJ_WPCS(m.Index);
        EXPECT_EQ(m.Select, 0);
        EXPECT_EQ(m.Display_Word, body.Display_Word);
        EXPECT_EQ(m.Label_Word, body.Label_Word);
        EXPECT_EQ(m.Color[0], body.Color[0]);
        EXPECT_EQ(m.Range[1], body.Range[1]);
    }
    // The window keeps its record; only stage 2 has a window to fit.
    EXPECT_EQ(p.iMDI, doc);
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log, (Calls{{'Z', doc, nullptr}}));

    // A model item whose model is gone adds no entry. A record that lost track of its window (the
    // window of a later stage renumbered after a delete) names it again; a closed one is forgotten.
    PRJ_Delete_WPCS(PRJ_WPCS, 3, 3);
    PRE.PROC(2).iMDI = 0;
    PRE.PROC(1).iMDI = 7;
    PRE.PROC(1).hMDI = 1007;
    PRE_Extract_List_Update();
    EXPECT_EQ(PRE.PROC(2).nMODL, 3);
    EXPECT_EQ(PRE.PROC(2).iMDI, doc);
    EXPECT_EQ(PRE.PROC(2).hMDI, MDI.MDI_Table(doc).hWnd);
    EXPECT_EQ(PRE.PROC(1).iMDI, 0);
    EXPECT_EQ(PRE.PROC(1).hMDI, 0);
}

TEST_F(Stage_Lists, OpeningAStageWindowCreatesOnceAndBringsItForwardAfter) {
    Build_Tree();
    Window[WINDOW_MDI_CLIENT].Width = 640;
    Window[WINDOW_MDI_CLIENT].Height = 480;
    Document(MDI_KIND_PROJECT, 30, 1);
    // No stage records yet: the lists are rebuilt before the window is created.
    const std::int32_t doc = Open_PRE_Window(stage2);
    ASSERT_EQ(doc, 2);
    EXPECT_EQ(calls.Titles, (std::vector<std::string>{"PRE Window: Stage2"}));
    const Window_View& v = MDI.MDI_Table(doc);
    EXPECT_EQ(v.Kind, MDI_KIND_PREPROCESSING);
    EXPECT_EQ(v.Sub_Kind, PRJ_ITEM_STAGE);
    EXPECT_EQ(v.Index, 2);
    EXPECT_EQ(v.Item, stage2);
    EXPECT_EQ(v.Client_Area[2], 640);
    EXPECT_EQ(v.Client_Area[3], 480);
    EXPECT_EQ(PRE.nPROC, 2);
    EXPECT_EQ(PRE.PROC(2).nMODL, 4);
    EXPECT_EQ(PRE.PROC(2).iMDI, doc);
    EXPECT_EQ(PRE.PROC(2).hMDI, v.hWnd);
    EXPECT_EQ(PRE.JD, 2);

    // Again: no new record, the window is brought forward without a repaint.
    calls.Log.clear();
    PRE.PROC(2).iMDI = 0;
    PRE.JD = 1;
    EXPECT_EQ(Open_PRE_Window(stage2), doc);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(calls.Titles.size(), 1u);
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log, (Calls{{'s', doc, nullptr}}));
    EXPECT_EQ(PRE.PROC(2).iMDI, doc);
    EXPECT_EQ(PRE.JD, 2);

    // A window that cannot be made leaves no record behind; a non-entry opens nothing.
    calls.Refuse = true;
    EXPECT_EQ(Open_PRE_Window(stage2 - 2), 0);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Open_PRE_Window(999), 0);
    EXPECT_EQ(MDI.nMDI, 2);
}

TEST_F(Stage_Lists, ClosingDocumentsShiftsTheStageRecords) {
    // Five documents: stage windows of stages 1, 2, 3 at documents 2, 3 and 5.
    Document(MDI_KIND_PROJECT, 30, 1);
    const std::int32_t d2 = Stage_Window(1, {});
    const std::int32_t d3 = Stage_Window(2, {});
    Document(MDI_KIND_PROJECT, 30, 2);
    const std::int32_t d5 = Stage_Window(3, {});
    PRE.nPROC = 3;
    ASSERT_EQ(std::vector<std::int32_t>({d2, d3, d5}), (std::vector<std::int32_t>{2, 3, 5}));
    const Window_Key w5 = PRE.PROC(3).hMDI;

    MDI_Shift_Stage_Windows(3, 3);
    MDI_Delete(MDI.MDI_Table, 3, 3);
    EXPECT_EQ(PRE.PROC(1).iMDI, 2);
    EXPECT_EQ(PRE.PROC(2).iMDI, 0);
    EXPECT_EQ(PRE.PROC(2).hMDI, 0);
    EXPECT_EQ(PRE.PROC(3).iMDI, 4);
    EXPECT_EQ(PRE.PROC(3).hMDI, w5);
    EXPECT_EQ(MDI.MDI_Table(4).hWnd, w5);

    // Showing: stage 0 and the closed stage do nothing; a live one is fitted and shown.
    calls.Log.clear();
    MDI_Show_Document(0);
    MDI_Show_Document(2);
    EXPECT_TRUE(calls.Log.empty());
    MDI_Show_Document(3);
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log, (Calls{{'Z', 4, nullptr}, {'S', 4, nullptr}}));
}

TEST_F(Stage_Lists, AnItemShowsTheFirstStageWindowListingIt) {
    Add(PRE_WPCS, PRE.nWPCS, Stage_Transfer_Body(1, 1));
    const std::int32_t first = Stage_Window(1, {{30, 1}});
    Stage_Window(2, {{30, 1}});
    Stage_Window(3, {{30, 1}});
    PRE.nPROC = 3;
    PRE.PROC(1).hMDI = 0; // stage 1's window was closed
    calls.Log.clear();
    PRE_Show_Item_Window(30, 1);
    using Calls = std::vector<std::tuple<char, std::int32_t, const Model*>>;
    EXPECT_EQ(calls.Log,
              (Calls{{'F', first + 1, &PRE_WPCS(1)}, {'Z', first + 1, nullptr}, {'S', first + 1, nullptr}}));
    // Not listed anywhere, or not a display model: no facing refresh, nothing for an unlisted item.
    calls.Log.clear();
    PRE_Show_Item_Window(38, 1);
    EXPECT_TRUE(calls.Log.empty());
}

} // namespace
