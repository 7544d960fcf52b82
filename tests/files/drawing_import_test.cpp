// The DXF import into the workspace, headless: the dialog is a scripted stand-in that names the
// profiles as the real one does on OK (DXF_Import_Accept), after renumbering them when a case asks.
// part.dxf holds three closed rectangles side by side, 20, 30 and 40 high from left to right.
#include "files/workspace_import.h"
#include "model/dxf/drawing_bodies.h"
#include "model/dxf/dxf_import_accept.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "tests/model/workspace_rows_fixture.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string PART = std::string(QUELM_TESTDATA) + "/dxf/part.dxf";
constexpr const char* AUTO_PROCESS = "Do you want to make overall process automatically?";

class Drawing_Import : public ::testing::Test {
protected:
    void SetUp() override {
        rec.Clear();
        dialogs = 0;
        shown_profiles = -1;
        accept = true;
        before_ok = nullptr;
        selected.clear();
        Init_Modules(1);
        DXF_Free(DXF);
        Set_Kind(2);
        PRJ.Info.Title.Set("Flange");
        PRJ_Info_Edit.Title.Set("Defaults");
        PRJ_Info_Edit.Type = 3;
        Install_DXF_Import_Dialog([this](std::string_view file_name) {
            ++dialogs;
            shown_profiles = DXF.nModel;
            if (!accept) return 0;
            if (before_ok) before_ok();
            std::int32_t status = 0;
            DXF_Import_Accept(status, file_name);
            return status;
        });
        // The list view's selection as the pane keeps it.
        WSP_Set_List_View_Sinks([] {},
                                [this](std::int32_t row) {
                                    selected.clear();
                                    if (row >= 0) selected.insert(row + 1);
                                },
                                [] {});
        WSP_Set_List_Select_More_Sink([this](std::int32_t row) { selected.insert(row + 1); });
    }
    void TearDown() override {
        Install_DXF_Import_Dialog(nullptr);
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr);
        DXF_Free(DXF);
        Init_Modules(1);
    }

    static void Set_Kind(std::int32_t kind) { PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = kind; }

    // Two library rows and one body with its row, the body's row selected.
    void Fill_Workspace() {
        workspace_rows_fixture::Add_Row(50, 1, "Steel");
        workspace_rows_fixture::Add_Row(60, 1, "Press");
        WSP_Resize_Model(WSP_Model, 1);
        WSP_Model(1).Name.Set("Block");
        workspace_rows_fixture::Add_Row(30, 1, "Block", "STL File", "Model");
        selected = {3};
    }

    // Heights of the bodies from `from` on.
    static std::vector<double> Heights(std::int32_t from) {
        std::vector<double> h;
        for (std::int32_t k = from; k <= WSP.nModel; ++k)
            h.push_back(WSP_Model(k).Range[3] - WSP_Model(k).Range[2]);
        return h;
    }
    std::vector<std::string> Row_Names(std::int32_t from) const {
        std::vector<std::string> names;
        for (std::int32_t r = from; r <= WSP.WSP_List.nList; ++r)
            names.emplace_back(WSP.WSP_List.Name(r).View());
        return names;
    }
    // A drawing of loose lines (x0, y0, x1, y1 each) in the settings folder.
    std::string Line_Drawing(const std::string& name, const std::vector<std::array<double, 4>>& lines) {
        const std::string path = env.Root() + name;
        std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
        for (const auto& l : lines)
            text += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(l[0]) + "\r\n20\r\n" +
                    std::to_string(l[1]) + "\r\n11\r\n" + std::to_string(l[2]) + "\r\n21\r\n" +
                    std::to_string(l[3]) + "\r\n";
        text += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        EXPECT_TRUE(Scoped_Settings_Env::Write(path, text));
        return path;
    }
    // A drawing of 120 squares of loose lines in four rows, 30 to a row.
    std::string Grid_Drawing() {
        std::vector<std::array<double, 4>> lines;
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 4; ++j) {
                const double x = 20.0 * i, y = 20.0 * j;
                lines.push_back({x, y, x + 10, y});
                lines.push_back({x + 10, y, x + 10, y + 10});
                lines.push_back({x + 10, y + 10, x, y + 10});
                lines.push_back({x, y + 10, x, y});
            }
        return Line_Drawing("grid.dxf", lines);
    }
    bool Asked(std::string_view text) const {
        for (const auto& box : rec.Boxes)
            if (box.Text == text) return true;
        return false;
    }

    Scoped_Settings_Env env;
    Scoped_Hook_Recorder rec;
    int dialogs = 0;
    std::int32_t shown_profiles = -1;
    bool accept = true;
    std::function<void()> before_ok;
    std::set<std::int32_t> selected;
};

} // namespace

TEST_F(Drawing_Import, ThreeProfilesBecomeThreeBodiesWithTheirRowsSelected) {
    Fill_Workspace();
    rec.Script_Buttons({IDNO}); // no automatic process
    ASSERT_TRUE(Import_DXF_File(PART));

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shown_profiles, 3);
    ASSERT_EQ(WSP.nModel, 4);
    ASSERT_EQ(WSP.WSP_List.nList, 6);
    EXPECT_EQ(Row_Names(4),
              (std::vector<std::string>{"MODL00_part.dxf", "MODL01_part.dxf", "MODL02_part.dxf"}));
    for (std::int32_t r = 4; r <= 6; ++r) {
        const std::int32_t body = r - 2; // the first new body is body 2, in row 4
        EXPECT_EQ(WSP.WSP_List.Kind(r), 30);
        EXPECT_EQ(WSP.WSP_List.Index(r), body);
        EXPECT_EQ(WSP.WSP_List.Note(r).View(), "DXF File");
        EXPECT_EQ(WSP.WSP_List.Type(r).View(), "Model");
        const Model& m = WSP_Model(body);
        EXPECT_EQ(m.Name.View(), WSP.WSP_List.Name(r).View());
        EXPECT_EQ(m.Name_Flag, 1);
        EXPECT_EQ(m.Kind, MODEL_KIND_2D);
        EXPECT_EQ(m.Dim, 2);
        EXPECT_EQ(m.V3.nXYZ, 4);
        EXPECT_EQ(m.T3.nFace, 2);
    }
    // The rectangles keep their sizes, in the order of their identifiers (left to right).
    EXPECT_EQ(Heights(2), (std::vector<double>{20, 30, 40}));
    EXPECT_EQ(WSP_Model(1).Name.View(), "Block");
    EXPECT_EQ(selected, (std::set<std::int32_t>{4, 5, 6}));

    // A 2-D project stays as it is; the automatic process was offered; the profiles are gone.
    EXPECT_EQ(PRJ.Info.Type, 2);
    EXPECT_EQ(PRJ.Info.Title.View(), "Flange");
    EXPECT_TRUE(Asked(AUTO_PROCESS));
    EXPECT_EQ(DXF.nModel, 0);
}

// The identifiers as the dialog leaves them decide the names and the order, whatever their gaps: every
// profile becomes a body.
TEST_F(Drawing_Import, BodiesFollowTheIdentifiersTheDialogLeaves) {
    const struct {
        const char* What;
        std::function<void()> Renumber;
        std::vector<std::string> Names;
        std::vector<double> Heights;
    } cases[] = {
        {"numbered from 1",
         [] {
             Profile_Shift_IDs(1);
             DXF_Set_Tool_Mode(2, 1);
         },
         {"MODL01_part.dxf", "MODL02_part.dxf", "MODL03_part.dxf"},
         {20, 30, 40}},
        {"a gap",
         [] {
             DXF_Model(1).Profile.ID = 0;
             DXF_Model(2).Profile.ID = 5;
             DXF_Model(3).Profile.ID = 2;
         },
         {"MODL00_part.dxf", "MODL02_part.dxf", "MODL05_part.dxf"},
         {20, 40, 30}},
        {"right to left",
         [] {
             for (std::int32_t i = 1; i <= DXF.nModel; ++i) DXF_Model(i).Profile.ID = 3 - i;
         },
         {"MODL00_part.dxf", "MODL01_part.dxf", "MODL02_part.dxf"},
         {40, 30, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        before_ok = c.Renumber;
        rec.Script_Buttons({IDNO});
        ASSERT_TRUE(Import_DXF_File(PART));
        EXPECT_EQ(Row_Names(1), c.Names);
        ASSERT_EQ(WSP.nModel, 3);
        EXPECT_EQ(Heights(1), c.Heights);
        for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(WSP.WSP_List.Index(k), k);
    }
}

TEST_F(Drawing_Import, ProfilesAreTakenByIdentifierWithTiesInDrawingOrder) {
    DXF_Resize_Model(DXF_Model, 4);
    const std::int32_t ids[] = {5, 0, 2, 2};
    for (std::int32_t i = 1; i <= 4; ++i) DXF_Model(i).Profile.ID = ids[i - 1];
    EXPECT_EQ(DXF_Profiles_By_Identifier(), (std::vector<std::int32_t>{2, 3, 4, 1}));
    std::vector<Model> models;
    EXPECT_EQ(DXF_Profiles_To_WSP_Models(models), 4);
    EXPECT_EQ(models.size(), 4u);
}

// The project's kind before the import, the answer to the 2-D question and the dialog's end.
TEST_F(Drawing_Import, A3DProjectBecomes2DAndOneWithBodiesIsRefused) {
    const struct {
        const char* What;
        std::int32_t Kind;
        std::int32_t Bodies; // workpieces of the project
        std::vector<int> Buttons;
        bool Accept;
        bool Refused;
        bool Dialog;
        bool Imported;
        std::int32_t Kind_After;
    } cases[] = {
        {"2-D forming keeps its kind", 2, 0, {IDNO}, true, false, true, true, 2},
        {"2-D die analysis keeps its kind", -2, 0, {IDNO}, true, false, true, true, -2},
        {"no kind yet becomes 2-D", 0, 0, {IDNO}, true, false, true, true, 2},
        {"3-D becomes 2-D without a question", 3, 0, {IDNO}, true, false, true, true, 2},
        {"3-D die analysis becomes 2-D", -3, 0, {IDNO}, true, false, true, true, 2},
        {"3-D, then Cancel in the dialog", 3, 0, {}, false, false, true, false, 3},
        {"3-D holding a workpiece", 3, 1, {}, true, true, false, false, 3},
        {"2-D holding a workpiece", 2, 1, {IDNO}, true, false, true, true, 2},
        {"2-D holding two bodies", 2, 2, {}, true, false, true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        Set_Kind(c.Kind);
        PST.Kind = c.Kind;
        PRJ.Info.Simulation = PRJ_Scratch.Info.Simulation = WSP.Info.Simulation = 4;
        PRJ.nWPCS = c.Bodies;
        PRJ.Process.Name.Set("edited");
        accept = c.Accept;
        const PRJ_Info defaults = PRJ_Info_Edit;
        rec.Script_Buttons(c.Buttons);

        EXPECT_EQ(Import_DXF_File(PART), c.Imported);
        EXPECT_EQ(Asked(DXF_Import_Refuse_Text(0)), c.Refused);
        EXPECT_EQ(dialogs, c.Dialog ? 1 : 0);
        EXPECT_EQ(WSP.nModel, c.Imported ? 3 : 0);
        EXPECT_EQ(WSP.WSP_List.nList, c.Imported ? 3 : 0);
        EXPECT_EQ(DXF.nModel, 0);
        for (const std::int32_t kind : {PRJ.Info.Type, PRJ_Scratch.Info.Type, WSP.Info.Type, PST.Kind})
            EXPECT_EQ(kind, c.Kind_After);
        // The title stays and the new-project defaults are never touched.
        EXPECT_EQ(PRJ.Info.Title.View(), "Flange");
        EXPECT_TRUE(PRJ_Info_Edit == defaults);
        const bool changed = c.Kind_After != c.Kind;
        // A project made 2-D gets a 2-D simulation and the 2-D process settings; others keep theirs.
        EXPECT_EQ(PRJ.Info.Simulation, changed ? 2 : 4);
        EXPECT_EQ(PRJ.Process.Name.View() == "edited", !changed);
        // The bodies of a 2-D project are no reason to refuse, but the process is not offered.
        EXPECT_EQ(Asked(AUTO_PROCESS), c.Imported && c.Bodies <= 1);
        PRJ.nWPCS = 0;
    }
}

TEST_F(Drawing_Import, CancelAndUnreadableFilesChangeNothing) {
    Fill_Workspace();
    accept = false;
    EXPECT_FALSE(Import_DXF_File(PART));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(selected, (std::set<std::int32_t>{3}));
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_TRUE(rec.Boxes.empty());

    // A file that cannot be read: the reader's one box, then the dialog on an empty drawing, whose
    // OK imports nothing.
    accept = true;
    rec.Clear();
    EXPECT_FALSE(Import_DXF_File(std::string(QUELM_TESTDATA) + "/dxf/no_such_drawing.dxf"));
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(shown_profiles, 0);
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 3);

    // Without an installed dialog the import answers as Cancel.
    Install_DXF_Import_Dialog(nullptr);
    rec.Clear();
    EXPECT_FALSE(Import_DXF_File(PART));
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_TRUE(rec.Boxes.empty());
}

// A drawing of 120 squares in four rows: three-digit numbers, one row per body, all in identifier order.
TEST_F(Drawing_Import, ManyProfilesGetThreeDigitNames) {
    const std::string path = Grid_Drawing();
    rec.Script_Buttons({IDNO});
    ASSERT_TRUE(Import_DXF_File(path));
    ASSERT_EQ(WSP.nModel, 120);
    ASSERT_EQ(WSP.WSP_List.nList, 120);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "MODL000_grid.dxf");
    EXPECT_EQ(WSP.WSP_List.Name(120).View(), "MODL119_grid.dxf");
    for (std::int32_t k = 1; k <= 120; ++k) {
        EXPECT_EQ(WSP.WSP_List.Index(k), k);
        EXPECT_EQ(WSP_Model(k).Name.View(), WSP.WSP_List.Name(k).View());
    }
    EXPECT_EQ(selected.size(), 120u);
}

// Building the profiles shows its progress, rising, and offers the user a stop; a stop ends the
// import before the dialog, with the workspace as it was and a status text that says so.
TEST_F(Drawing_Import, BuildingTheProfilesShowsProgressAndCanBeStopped) {
    const std::string path = Grid_Drawing();
    Fill_Workspace();
    rec.Script_Buttons({IDNO});
    ASSERT_TRUE(Import_DXF_File(path));
    EXPECT_GE(rec.Cancel_Calls, 1);
    std::vector<int> percents;
    bool opened = false;
    for (const Recorded_Progress& p : rec.Progress_Calls) {
        opened = opened || (p.Code == 999 && p.Caption == "DXF Profiles...");
        if (opened && p.Code >= 1 && p.Code <= 99) percents.push_back(p.Code);
        if (opened && p.Code == PROGRESS_CLOSE) break;
    }
    EXPECT_TRUE(opened);
    EXPECT_GE(percents.size(), 3u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << [&] {
        std::string t;
        for (int p : percents) t += std::to_string(p) + " ";
        return t;
    }();

    Init_Modules(1);
    Set_Kind(2);
    Fill_Workspace();
    rec.Clear();
    dialogs = 0;
    rec.Cancel_At = 1;
    EXPECT_FALSE(Import_DXF_File(path));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_EQ(DXF.Line.nLine, 0);
    EXPECT_TRUE(rec.Boxes.empty());
    ASSERT_FALSE(rec.Status_Texts.empty());
    EXPECT_EQ(rec.Status_Texts.back(), "The DXF import was stopped: nothing was imported.");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

// An outline that touches itself at a corner is split there into profiles that do not; one that
// crosses itself cannot be filled and is refused with a message that names it. The rest of the
// drawing is imported, each body filled whole (n - 2 triangles of n corners, area as drawn).
TEST_F(Drawing_Import, TouchingOutlinesAreSplitAndCrossingOnesRefused) {
    using Lines = std::vector<std::array<double, 4>>;
    // Two unit squares sharing the corner (1, 1), drawn so that the chain meets that corner first
    // from the lower square and runs on round the upper one.
    const Lines touching = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 2, 1}, {2, 1, 2, 2},
                            {2, 2, 1, 2}, {1, 2, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    // A triangle on the corner of a square, and a bow tie whose sides cross at (11, 1).
    const Lines touching_triangle = {{0, 0, 4, 0}, {4, 0, 4, 4}, {4, 4, 6, 6}, {6, 6, 4, 6},
                                     {4, 6, 4, 4}, {4, 4, 0, 4}, {0, 4, 0, 0}};
    const Lines bow_tie = {{10, 0, 12, 2}, {12, 2, 12, 0}, {12, 0, 10, 2}, {10, 2, 10, 0}};
    struct Case {
        const char* Name;
        Lines Drawing;
        std::vector<double> Areas; // of the bodies, in name order
        bool Refused;
    };
    Lines both = touching_triangle;
    both.insert(both.end(), bow_tie.begin(), bow_tie.end());
    const Case cases[] = {
        {"two squares sharing a corner", touching, {1, 1}, false},
        {"a triangle on a square's corner, and a bow tie", both, {16, 2}, true},
        {"a bow tie alone", bow_tie, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Init_Modules(1);
        Set_Kind(2);
        rec.Clear();
        rec.Script_Buttons({IDOK, IDNO});
        const bool imported = Import_DXF_File(Line_Drawing("touch.dxf", c.Drawing));
        EXPECT_EQ(imported, !c.Areas.empty());
        ASSERT_EQ(WSP.nModel, static_cast<std::int32_t>(c.Areas.size()));
        std::vector<double> areas;
        for (std::int32_t k = 1; k <= WSP.nModel; ++k) {
            const Model& m = WSP_Model(k);
            EXPECT_EQ(m.T3.nFace, m.V3.nXYZ - 2) << k;
            areas.push_back(std::round(std::fabs(m.Volume) * 1e6) / 1e6);
        }
        std::sort(areas.begin(), areas.end());
        std::vector<double> want = c.Areas;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(areas, want);
        const std::string refusal = "These closed outlines of the drawing cross or touch themselves and "
                                    "cannot be filled: they are not "
                                    "imported, and their lines and arcs are shown as open.\n- outline of 4 "
                                    "segments, x 10 to 12, y 0 to 2";
        EXPECT_EQ(Asked(refusal), c.Refused)
            << (rec.Boxes.empty() ? std::string("(no box)") : rec.Boxes[0].Text);
    }
}

// A drawing whose coordinates lie near 1e200 has areas beyond any double: it is refused at the import
// with a message that names the file, and the workspace stays as it was.
TEST_F(Drawing_Import, ProfilesThatAreNotFiniteRefuseTheDrawing) {
    const double big = 1e200;
    const std::string path = Line_Drawing("huge.dxf", {{0, 0, 1, 0},
                                                       {1, 0, 1, 1},
                                                       {1, 1, 0, 1},
                                                       {0, 1, 0, 0},
                                                       {5, 0, big, 0},
                                                       {big, 0, big, big},
                                                       {big, big, 5, big},
                                                       {5, big, 5, 0}});
    Fill_Workspace();
    EXPECT_FALSE(Import_DXF_File(path));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(DXF.nModel, 0);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "The drawing " + path +
                  " is not imported: 1 of its profiles have coordinates or an area that are "
                  "not finite numbers (beyond what can be computed with).");
}

// The profiles of a drawing never join a workspace that holds 3-D models: the import is refused
// before the drawing is read, saying why, whatever the project's kind, and nothing changes.
TEST_F(Drawing_Import, AWorkspaceOfThreeDimensionalModelsRefusesTheDrawing) {
    for (const std::int32_t kind : {3, 2, 0}) {
        SCOPED_TRACE(kind);
        Init_Modules(1);
        Set_Kind(kind);
        rec.Clear();
        dialogs = 0;
        Fill_Workspace();
        WSP_Model(1).Dim = 3;
        EXPECT_FALSE(Import_DXF_File(PART));
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(WSP.nModel, 1);
        EXPECT_EQ(WSP.WSP_List.nList, 3);
        EXPECT_EQ(PRJ.Info.Type, kind);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  "The workspace holds 3-D models. The 2-D profiles of a DXF drawing cannot be "
                  "added to them: remove the 3-D models from the workspace first.");
    }
    // With 2-D models in the workspace the drawing joins them.
    Init_Modules(1);
    Set_Kind(2);
    rec.Clear();
    rec.Script_Buttons({IDNO});
    Fill_Workspace();
    WSP_Model(1).Dim = 2;
    EXPECT_TRUE(Import_DXF_File(PART));
    EXPECT_EQ(WSP.nModel, 4);
}

// A drawing whose closed outlines enclose no area (a polyline running out and back along one line,
// or all its points on one spot) gives no body: the import says so instead of ending without a word,
// and the workspace stays as it was.
TEST_F(Drawing_Import, OutlinesWithoutAreaAreNamedAndNothingIsImported) {
    struct Case {
        const char* Name;
        std::vector<std::array<double, 2>> Points; // of one closed LWPOLYLINE
        std::string Named;                         // the outline's line in the box
    };
    const Case cases[] = {
        {"out and back along a line",
         {{0, 0}, {10, 0}, {20, 0}},
         "outline of 3 segments, x 0 to 20, y 0 to 0"},
        {"there and back between two points",
         {{0, 0}, {10, 5}},
         "outline of 2 segments, x 0 to 10, y 0 to 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Init_Modules(1);
        Set_Kind(2);
        Fill_Workspace();
        rec.Clear();
        dialogs = 0;
        std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n" +
                           std::to_string(c.Points.size()) + "\r\n70\r\n1\r\n";
        for (const auto& p : c.Points)
            text += "10\r\n" + std::to_string(p[0]) + "\r\n20\r\n" + std::to_string(p[1]) + "\r\n";
        text += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        const std::string path = env.Root() + "flat.dxf";
        ASSERT_TRUE(Scoped_Settings_Env::Write(path, text));
        EXPECT_FALSE(Import_DXF_File(path));
        EXPECT_EQ(WSP.nModel, 1);
        EXPECT_EQ(WSP.WSP_List.nList, 3);
        EXPECT_EQ(DXF.nModel, 0);
        EXPECT_TRUE(
            Asked("These closed outlines of the drawing enclose no area and make no body: they are not "
                  "imported.\n- " +
                  c.Named))
            << (rec.Boxes.empty() ? std::string("(the import ended without a word)") : rec.Boxes[0].Text);
    }
    // In the user's language.
    rec.Clear();
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_FALSE(Import_DXF_File(env.Root() + "flat.dxf"));
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_TRUE(
        Asked("도면의 다음 닫힌 윤곽은 면적을 둘러싸지 않아 물체가 되지 않습니다. 가져오지 않습니다.\n- "
              "2개 세그먼트의 윤곽, x 0 ~ 10, y 0 ~ 5"))
        << (rec.Boxes.empty() ? std::string("(no box)") : rec.Boxes[0].Text);
}

// An arc whose end angle the drawing gives whole turns past the usual one is the same arc: the half
// disc it closes with a line imports as the one with the plain angles does (the sub-arcs of the
// profile passes once followed the raw difference of billions of turns).
TEST_F(Drawing_Import, ArcAnglesWholeTurnsApartGiveTheSameProfile) {
    const auto area_with_end = [this](const std::string& end) {
        Init_Modules(1);
        Set_Kind(2);
        rec.Clear();
        rec.Script_Buttons({IDOK, IDNO});
        const std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
                                 "0\r\nLINE\r\n8\r\n0\r\n10\r\n-10\r\n20\r\n0\r\n11\r\n10\r\n21\r\n0\r\n"
                                 "0\r\nARC\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n40\r\n10\r\n50\r\n0\r\n51\r\n" +
                                 end + "\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
        const std::string path = env.Root() + "turns.dxf";
        EXPECT_TRUE(Scoped_Settings_Env::Write(path, text));
        EXPECT_TRUE(Import_DXF_File(path)) << end;
        EXPECT_EQ(WSP.nModel, 1) << end;
        return WSP.nModel == 1 ? std::fabs(WSP_Model(1).Volume) : 0.0;
    };
    const double plain = area_with_end("180");
    EXPECT_NEAR(plain, 50.0 * std::acos(-1.0), 1.0);
    for (const char* end : {"540", "-180", "360000000180"})
        EXPECT_NEAR(area_with_end(end), plain, 1e-4 * plain) << end;
}

// A half disc drawn as a line and an arc: its first corner, the line's start, is the tangent point of
// the last corner's rounding and is used up by that arc, so the outline starts where the first arc
// does and the line's start comes once, as the last arc's end.
TEST_F(Drawing_Import, FirstCornerOnTheLastRoundingIsTakenByItsArc) {
    const std::string text =
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
        "0\r\nLINE\r\n8\r\n0\r\n10\r\n-10\r\n20\r\n0\r\n11\r\n10\r\n21\r\n0\r\n"
        "0\r\nARC\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n40\r\n10\r\n50\r\n0\r\n51\r\n180\r\n"
        "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    const std::string path = env.Root() + "half_disc.dxf";
    ASSERT_TRUE(Scoped_Settings_Env::Write(path, text));
    std::vector<std::array<double, 2>> outline;
    before_ok = [&outline] {
        const Model& m = DXF.Model(1);
        for (int k = 1; k <= m.V3.nXYZ; ++k) outline.push_back({m.V3.XYZ(3 * k - 2), m.V3.XYZ(3 * k - 1)});
    };
    rec.Script_Buttons({IDOK, IDNO});
    ASSERT_TRUE(Import_DXF_File(path));
    ASSERT_GE(outline.size(), 10u);
    EXPECT_NEAR(outline.front()[0], 10, 1e-9);
    EXPECT_NEAR(outline.front()[1], 0, 1e-9);
    EXPECT_NEAR(outline.back()[0], -10, 1e-9);
    EXPECT_NEAR(outline.back()[1], 0, 1e-9);
    for (std::size_t k = 0; k < outline.size(); ++k)
        EXPECT_NEAR(std::hypot(outline[k][0], outline[k][1]), 10, 1e-9)
            << "point " << k + 1 << " off the arc";
}
