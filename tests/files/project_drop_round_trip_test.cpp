// A new project filled the way a user fills it, saved and opened again by the program's own save and
// open: models imported into the workspace (STL plates in 3-D, the profiles of a drawing in 2-D), a
// press and a friction made for each die in the workspace, every row dropped on its group of the
// project tree, and the stroke-control points picked on the two dies of stage 1. The tree keeps
// dropped items in the order they came, not in the order it shows them, so the drops come in every
// interleaving of the upper die's and the lower die's items; every value is compared after the
// reopen, die by die as the tree shows the dies.
#include "files/open_by_extension.h"
#include "files/project_save.h"
#include "files/workspace_import.h"
#include "mesh/modl_record.h"
#include "model/dxf/drawing_bodies.h"
#include "model/dxf/dxf_import_accept.h"
#include "model/dxf/dxf_module.h"
#include "model/module_init.h"
#include "model/process/stage_counts.h"
#include "model/project/project_info_settle.h"
#include "model/records/preprocessor_module.h"
#include "model/records/process_settings.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/tool_picks.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/tools/stroke_node_hits.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_items.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_drop.h"
#include "platform/recorder.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The rows a fresh workspace gets, 0-based, in the order Fill_Workspace makes them.
struct Rows {
    std::int32_t Workpiece, Upper, Lower, Press_Upper, Press_Lower, Friction_Upper, Friction_Lower;
};
constexpr Rows ROWS_3D = {0, 1, 2, 3, 4, 5, 6};
// part.dxf: three rectangles 20, 30 and 40 high, from left to right.
constexpr Rows ROWS_2D = {0, 2, 1, 3, 4, 5, 6};

// A closed box from `lo` to `hi` as a text STL file of twelve facets.
void Write_Box(const fs::path& path, const std::array<double, 3>& lo, const std::array<double, 3>& hi) {
    std::ofstream out(path);
    out << "solid box\n";
    auto corner = [&](int k) {
        return std::array<double, 3>{(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1],
                                     (k & 4) ? hi[2] : lo[2]};
    };
    static constexpr int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                         {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : faces) {
        out << "facet normal 0 0 0\nouter loop\n";
        for (const int k : f) {
            const auto p = corner(k);
            out << "vertex " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
        }
        out << "endloop\nendfacet\n";
    }
    out << "endsolid box\n";
}

// The press and the friction the workspace dialogs are given for the upper (0) and lower (1) die.
void Fill_Press(Press& p, int die) {
    p.Name.Set(die == 0 ? "upper press" : "lower press");
    p.FromLibrary = 1;
    p.PressModel = 2;
    p.nRow = 2;
    std::fill(std::begin(p.PressTable), std::end(p.PressTable), 0.0);
    for (int k = 0; k < 2; ++k) {
        p.PressTable[5 * k] = 4.0 * k;
        p.PressTable[5 * k + 1] = die == 0 ? 30.0 + 6 * k : 12.0 - 3 * k;
        p.PressTable[5 * k + 2] = 0.5 * (die + 1);
        p.PressTable[5 * k + 3] = 1.25 * k;
    }
}

void Fill_Friction(Friction& f, int die) {
    f.Name.Set(die == 0 ? "upper lubricant" : "lower lubricant");
    f.FromLibrary = 1;
    f.FrictionModel = 1;
    f.TouchLimit = die == 0 ? -0.05 : -0.125; // typed by the user, so the save keeps them
    f.Coulomb = die == 0 ? 0.1 : 0.25;
    f.ShearFactor = die == 0 ? 0.3 : 0.5;
}

// What one die group shows: its model's nodes (3-D) or profile points (2-D), its press and friction.
struct Die_Contents {
    std::int32_t Kind = 0;
    std::string Model_Label;
    std::vector<double> Model;
    Press Press_Record;
    Friction Friction_Record;
    std::int32_t Presses = 0, Frictions = 0;
};

std::vector<double> Model_Points(const Model& m, bool two_d) {
    std::vector<double> v;
    if (two_d) {
        for (int j = 1; j <= std::min(3 * m.Line.nLine, m.Line.Line_Val.Count()); ++j)
            v.push_back(m.Line.Line_Val(j));
    } else {
        for (int j = 1; j <= std::min(3 * m.V3.nXYZ, m.V3.XYZ.Count()); ++j) v.push_back(m.V3.XYZ(j));
    }
    return v;
}

std::string Label(std::int32_t entry) { return std::string(PRJ.Tree_Item.Name(entry).View()); }

// The die groups of the whole tree in the order the pane shows them, with what each holds.
std::vector<Die_Contents> Dies(bool two_d) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<Die_Contents> dies;
    std::int32_t group = 0;
    auto in = [](std::int32_t o, std::int32_t n, int count) { return o >= 1 && o <= std::min(n, count); };
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1)) {
        const std::int32_t kind = t.Kind(e);
        const std::int32_t o = t.Ordinal(e);
        if (kind >= 12 && kind <= 15) {
            dies.push_back({});
            dies.back().Kind = kind;
            group = e;
            continue;
        }
        if (group == 0 || t.Parent_ID(e) + 1 != group) continue;
        Die_Contents& d = dies.back();
        if (kind >= 34 && kind <= 41) {
            const Model_Array& a = kind <= 37 ? PRJ_UDIE : PRJ_LDIE;
            if (!in(o, kind <= 37 ? PRJ.nUDIE : PRJ.nLDIE, a.Count())) {
                ADD_FAILURE() << "no model for " << Label(e);
                continue;
            }
            d.Model_Label = Label(e);
            d.Model = Model_Points(a(o), two_d);
        } else if (kind >= 60 && kind <= 65) {
            if (!in(o, PRJ.nPress, PRJ.Press.Count())) {
                ADD_FAILURE() << "no press for " << Label(e);
                continue;
            }
            d.Press_Record = PRJ.Press(o);
            ++d.Presses;
        } else if (kind >= 70 && kind <= 73) {
            if (!in(o, PRJ.nFriction, PRJ.Friction.Count())) {
                ADD_FAILURE() << "no friction for " << Label(e);
                continue;
            }
            d.Friction_Record = PRJ.Friction(o);
            ++d.Frictions;
        }
    }
    return dies;
}

// The tree as the pane shows it, an item a line: its depth, kind and label.
// With `as_reopened` a named workpiece shows its own name, as it does once the project is opened
// again: a recognised primitive shape's item shows the shape only until then.
std::vector<std::string> Tree_Listing(bool as_reopened = false) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<std::string> lines;
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1)) {
        int depth = 0;
        for (std::int32_t p = t.Parent_ID(e) + 1; p > 1 && depth < t.nItem; p = t.Parent_ID(p) + 1) ++depth;
        std::string label = Label(e);
        const std::int32_t kind = t.Kind(e), n = t.Ordinal(e);
        if (as_reopened && kind >= 30 && kind <= 33 && n >= 1 && n <= std::min(PRJ.nWPCS, PRJ_WPCS.Count()) &&
            PRJ_WPCS(n).Name_Flag == 1)
            label = std::string(PRJ_WPCS(n).Name.View());
        lines.push_back(std::string(2 * depth, ' ') + std::to_string(kind) + " " + label);
    }
    return lines;
}

// The colours of the models the tree shows, in pane order.
std::vector<std::array<int, 4>> Body_Colours() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<std::array<int, 4>> colours;
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1)) {
        const std::int32_t kind = t.Kind(e), o = t.Ordinal(e);
        if (kind < 30 || kind > 41) continue;
        const Model_Array& a = kind <= 33 ? PRJ_WPCS : kind <= 37 ? PRJ_UDIE : PRJ_LDIE;
        if (o < 1 || o > a.Count()) continue;
        const std::uint8_t* c = a(o).Color;
        colours.push_back({c[0], c[1], c[2], c[3]});
    }
    return colours;
}

// The first entry of a kind under the stage with the given ordinal, in pane order.
std::int32_t Group(std::int32_t kind, std::int32_t stage = 1) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t s = 0;
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1)) {
        if (t.Kind(e) == PRJ_ITEM_STAGE) s = t.Ordinal(e);
        if (t.Kind(e) == kind && s == stage) return e;
    }
    return 0;
}

// The ordinal of the model among a group's children, 0 when it has none.
std::int32_t Model_Of(std::int32_t group) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, group))
        if (t.Kind(e) >= 30 && t.Kind(e) <= 41) return t.Ordinal(e);
    return 0;
}

// The stroke-control points of stage 1 as the user sees them: for each point the place of the die
// group holding its model among the die groups the pane shows (from 1, 0 for none) and the node.
std::vector<std::int32_t> Stroke_Points() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const Zaveduv& z = PRJ.Zaveduv(1);
    std::vector<std::int32_t> v;
    for (int p = 0; p < 2; ++p) {
        const std::int32_t code = z.Stroke_Nodes[2 * p];
        std::int32_t place = 0, k = 0;
        for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1)) {
            const std::int32_t kind = t.Kind(e);
            if (kind < 12 || kind > 15) continue;
            ++k;
            const bool upper = kind <= 13;
            if ((code > 0) == upper && code != 0 && Model_Of(e) == (upper ? code : -code)) place = k;
        }
        v.push_back(place);
        v.push_back(z.Stroke_Nodes[2 * p + 1]);
    }
    return v;
}

// The node of a pre-processing die model nearest to a point.
std::int32_t Nearest_Node(const Model& m, const std::array<double, 3>& p, bool two_d) {
    const std::vector<double> v = Model_Points(m, two_d);
    std::int32_t best = 0;
    double best_d = 1e300;
    for (std::size_t k = 0; 3 * k + 2 < v.size(); ++k) {
        // 2-D points are (x, y, radius).
        const double dx = v[3 * k] - p[0], dy = v[3 * k + 1] - p[1], dz = two_d ? 0.0 : v[3 * k + 2] - p[2];
        const double d = dx * dx + dy * dy + dz * dz;
        if (d < best_d) best_d = d, best = static_cast<std::int32_t>(k + 1);
    }
    return best;
}

void Expect_Same_Dies(const std::vector<Die_Contents>& got, const std::vector<Die_Contents>& saved) {
    ASSERT_EQ(got.size(), saved.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("die " + std::to_string(i + 1));
        const Die_Contents& g = got[i];
        const Die_Contents& s = saved[i];
        EXPECT_EQ(g.Kind, s.Kind);
        EXPECT_EQ(g.Model_Label, s.Model_Label);
        EXPECT_EQ(g.Model, s.Model);
        ASSERT_EQ(g.Presses, 1);
        EXPECT_EQ(std::string(g.Press_Record.Name.View()), std::string(s.Press_Record.Name.View()));
        EXPECT_EQ(g.Press_Record.PressModel, s.Press_Record.PressModel);
        EXPECT_EQ(g.Press_Record.nRow, s.Press_Record.nRow);
        for (int k = 0; k < 10; ++k)
            EXPECT_DOUBLE_EQ(g.Press_Record.PressTable[k], s.Press_Record.PressTable[k]);
        ASSERT_EQ(g.Frictions, 1);
        EXPECT_EQ(std::string(g.Friction_Record.Name.View()), std::string(s.Friction_Record.Name.View()));
        EXPECT_EQ(g.Friction_Record.FrictionModel, s.Friction_Record.FrictionModel);
        EXPECT_EQ(g.Friction_Record.TouchLimit, s.Friction_Record.TouchLimit);
        EXPECT_EQ(g.Friction_Record.Coulomb, s.Friction_Record.Coulomb);
        EXPECT_EQ(g.Friction_Record.ShearFactor, s.Friction_Record.ShearFactor);
    }
}

class Project_Drop_Round_Trip : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("project_drop_round_trip_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Write_Box(folder_ / "workpiece.stl", {0, 0, 0}, {10, 20, 10});
        Write_Box(folder_ / "upper.stl", {-5, 20, -5}, {15, 25, 15});
        Write_Box(folder_ / "lower.stl", {-5, -5, -5}, {15, 0, 15});
        made_ = 0;
        WSP_Set_New_Press_Dialog([this](Press& p) {
            Fill_Press(p, made_++ % 2);
            return 1;
        });
        WSP_Set_New_Material_Dialogs(
            [](Material& m) {
                m.Name.Set("S45C");
                m.FromLibrary = 1;
                m.PlasticityModel = 1;
                const double c[6] = {80.0, 0.01, 0.2, 0, 0, 0};
                std::copy(c, c + 6, m.FormConstants);
                return 1;
            },
            nullptr);
        WSP_Set_New_Friction_Dialog([this](Friction& f) {
            Fill_Friction(f, made_++ % 2);
            return 1;
        });
        Install_DXF_Import_Dialog([](std::string_view file_name) {
            std::int32_t status = 0;
            DXF_Import_Accept(status, file_name);
            return status;
        });
    }
    void TearDown() override {
        WSP_Set_New_Press_Dialog(nullptr);
        WSP_Set_New_Friction_Dialog(nullptr);
        WSP_Set_New_Material_Dialogs(nullptr, nullptr);
        Install_DXF_Import_Dialog(nullptr);
        Close();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    static void Close() {
        Init_Modules(1);
        PM2D_Free();
        Q3DSIF_Reset();
        DXF_Free(DXF);
        MODL_Clear(MODL);
    }

    // File, New: the information dialog's OK on a 2-D axisymmetric or 3-D project, the panes' first
    // tree; then the workspace's models, presses and frictions.
    void New_Project(bool two_d, std::int32_t problem = 1) {
        Close();
        PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit);
        PRJ_Info_Edit.Type = two_d ? 2 : 3;
        PRJ_Info_Edit.Simulation = two_d ? 1 : 4;
        PRJ_Info_Edit.Problem = problem;
        PRJ_Info_Take_Working_Copy();
        PRJ_Info_Copy(PRJ.Info, WSP.Info);
        PRJ_Tree_Init_Items();
        made_ = 0;
        if (two_d) {
            ASSERT_TRUE(Import_Model_File(std::string(QUELM_TESTDATA) + "/dxf/part.dxf"));
        } else {
            for (const char* name : {"workpiece.stl", "upper.stl", "lower.stl"})
                ASSERT_TRUE(Import_Model_File((folder_ / name).string()));
        }
        for (int k = 0; k < 2; ++k) WSP_New_Press();
        for (int k = 0; k < 2; ++k) WSP_New_Friction();
        ASSERT_EQ(WSP.WSP_List.nList, 7);
    }

    static void Drop(std::int32_t row, std::int32_t group) {
        ASSERT_GT(group, 0);
        const std::vector<std::int32_t> rows = {row};
        ASSERT_EQ(PRJ_Drop_Workspace_Rows({0, group - 1}, rows), 1);
    }

    // The stroke-control page of stage 1's forming dialog: method 2, the two points picked on the
    // dies of stage 1 (P1 the upper die's node nearest `p1`, P2 the lower die's nearest `p2`), the
    // picker's OK and the dialog's OK.
    static void Pick_Stroke(const std::array<double, 3>& p1, const std::array<double, 3>& p2, bool two_d) {
        const std::int32_t upper = Model_Of(Group(PRJ_ITEM_UPPER_DIE));
        const std::int32_t lower = Model_Of(Group(PRJ_ITEM_LOWER_DIE));
        ASSERT_TRUE(upper >= 1 && upper <= PRE.nUDIE);
        ASSERT_TRUE(lower >= 1 && lower <= PRE.nLDIE);
        PRJ_Copy_Forming(PRJ.Zaveduv(1), Zaveduv_Edit);
        Zaveduv_Edit.Stroke_Control = 2;
        Zaveduv_Edit.Stroke_Value = 12.5;
        Stroke_Pick.Mode = 0;
        Stroke_Clear_Picks();
        Stroke_Node_Pick(upper, Nearest_Node(PRE_UDIE(upper), p1, two_d));
        Stroke_Node_Pick(-lower, Nearest_Node(PRE_LDIE(lower), p2, two_d));
        ASSERT_TRUE(Stroke_Check_Store(Zaveduv_Edit, PRJ_Press_Work));
        PRJ_Copy_Forming(Zaveduv_Edit, PRJ.Zaveduv(1));
    }

    bool Save(bool two_d) {
        File_Names.File_Kind = 1;
        File_Name_Entry& chosen = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_CHOSEN_ENTRY];
        chosen.Name.Set(two_d ? "case.q2dprj" : "case.q3dprj");
        chosen.Folder.Set(folder_.string() + "/");
        Project_Family_Names(two_d);
        return Project_Save_Files(two_d);
    }

    bool Reopen(bool two_d) {
        Close();
        const std::int32_t dimension = two_d ? 2 : 3;
        Open_Set_Analysis_Kind(dimension);
        if (!Open_Project_Files((folder_ / (two_d ? "case.q2dprj" : "case.q3dprj")).string(), dimension))
            return false;
        Open_Build_Project(dimension);
        return true;
    }

    // The drops of one case: the workpiece first, then the upper die's three items and the lower
    // die's three interleaved as `upper_at` says (six flags, true where an upper item comes), each
    // die's items in the order `rotate` turns them to.
    void Drop_All(const Rows& r, const std::array<bool, 6>& upper_at, int rotate) {
        Drop(r.Workpiece, Group(PRJ_ITEM_WORKPIECE));
        std::array<std::int32_t, 3> upper = {r.Upper, r.Press_Upper, r.Friction_Upper};
        std::array<std::int32_t, 3> lower = {r.Lower, r.Press_Lower, r.Friction_Lower};
        std::rotate(upper.begin(), upper.begin() + rotate % 3, upper.end());
        std::rotate(lower.begin(), lower.begin() + (rotate / 3) % 3, lower.end());
        int u = 0, l = 0;
        for (const bool is_upper : upper_at) {
            if (is_upper)
                Drop(upper[static_cast<std::size_t>(u++)], Group(PRJ_ITEM_UPPER_DIE));
            else
                Drop(lower[static_cast<std::size_t>(l++)], Group(PRJ_ITEM_LOWER_DIE));
        }
    }

    // The stroke-control points picked (P1 above P2, as the save's check wants them: it swaps a pair
    // whose first point is lower; in 3-D on the upper plate's lower face and the lower plate's upper
    // face, in 2-D at the top of the upper die's profile and the foot of the lower die's, which stand
    // side by side), the project saved and opened again, and every die compared as the tree shows it.
    void Expect_Round_Trip(bool two_d, std::size_t n_die) {
        Pick_Stroke(two_d ? std::array<double, 3>{0, 40, 0} : std::array<double, 3>{15, 20, 15},
                    two_d ? std::array<double, 3>{0, 0, 0} : std::array<double, 3>{-5, 0, -5}, two_d);
        const std::vector<Die_Contents> saved = Dies(two_d);
        const std::vector<std::int32_t> stroke = Stroke_Points();
        const std::vector<std::string> tree = Tree_Listing(true);
        const std::vector<std::array<int, 4>> colours = Body_Colours();
        ASSERT_EQ(saved.size(), n_die);
        EXPECT_EQ(stroke[0], 1);
        EXPECT_EQ(stroke[2], 2);

        ASSERT_TRUE(Save(two_d));
        ASSERT_TRUE(Reopen(two_d));
        Expect_Same_Dies(Dies(two_d), saved);
        EXPECT_EQ(Stroke_Points(), stroke);
        // Nothing added, nothing lost, every body in its colour.
        EXPECT_EQ(Tree_Listing(), tree);
        EXPECT_EQ(Body_Colours(), colours);
    }

    fs::path folder_;
    int made_ = 0;
};

TEST_F(Project_Drop_Round_Trip, EveryOrderOfDropsKeepsEachDieItsOwnItems) {
    Scoped_Settings_Env env;
    for (const bool two_d : {false, true}) {
        const Rows& rows = two_d ? ROWS_2D : ROWS_3D;
        // Every interleaving of three upper and three lower items, each die's items turned another way.
        int order = 0;
        for (int mask = 0; mask < 64; ++mask) {
            std::array<bool, 6> upper_at{};
            int n_upper = 0;
            for (int k = 0; k < 6; ++k)
                n_upper += (upper_at[static_cast<std::size_t>(k)] = ((mask >> k) & 1) != 0);
            if (n_upper != 3) continue;
            SCOPED_TRACE(std::string(two_d ? "2-D" : "3-D") + " order " + std::to_string(order));
            Scoped_Hook_Recorder rec;
            rec.Script_Buttons(std::vector<int>(64, IDNO));
            New_Project(two_d);
            Drop_All(rows, upper_at, order++);
            Expect_Round_Trip(two_d, 2);
        }
        EXPECT_EQ(order, 20);
    }
}

// Groups that hold a model and nothing else, in a flow and in a coupled analysis, and the project the
// automatic 2-D process makes of a drawing: the save gives the file the press, friction, materials and
// heat conditions the solver needs, and the reopened project shows none of them, only what was
// there, every body in the colour it had.
TEST_F(Project_Drop_Round_Trip, WhatTheSaveSuppliesIsNotAddedOnReopen) {
    Scoped_Settings_Env env;
    struct Case {
        const char* what;
        bool two_d;
        std::int32_t problem;
        bool automatic;
    } const cases[] = {
        {"3-D flow", false, 1, false},
        {"3-D coupled", false, 2, false},
        {"2-D flow", true, 1, false},
        {"2-D coupled", true, 2, false},
        {"2-D automatic process", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons(std::vector<int>(64, c.automatic ? IDYES : IDNO));
        New_Project(c.two_d, c.problem);
        if (!c.automatic) {
            const Rows& r = c.two_d ? ROWS_2D : ROWS_3D;
            Drop(r.Lower, Group(PRJ_ITEM_LOWER_DIE));
            Drop(r.Workpiece, Group(PRJ_ITEM_WORKPIECE));
            Drop(r.Upper, Group(PRJ_ITEM_UPPER_DIE));
        }
        ASSERT_GT(PRJ.nUDIE, 0);
        ASSERT_GT(PRJ.nLDIE, 0);
        EXPECT_EQ(PRJ.nPress + PRJ.nFriction + PRJ.nMaterial + PRJ.nHeatDIES + PRJ.nHeatWPCS, 0);
        const std::vector<std::string> tree = Tree_Listing(true);
        const std::vector<std::array<int, 4>> colours = Body_Colours();
        const std::vector<Die_Contents> dies = Dies(c.two_d);
        ASSERT_TRUE(Save(c.two_d));
        ASSERT_TRUE(Reopen(c.two_d));
        EXPECT_EQ(Tree_Listing(), tree);
        EXPECT_EQ(Body_Colours(), colours);
        const std::vector<Die_Contents> got = Dies(c.two_d);
        ASSERT_EQ(got.size(), dies.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].Model, dies[i].Model) << i;
        EXPECT_EQ(PRJ.nPress + PRJ.nFriction + PRJ.nMaterial + PRJ.nHeatDIES, 0);
    }
}

// A second stage inserted before anything is dropped: every item dropped on stage 1 afterwards is
// stored behind all of stage 2's groups. Stage 1's workpiece gets a material; both stages get the
// same dies.
TEST_F(Project_Drop_Round_Trip, ItemsDroppedOnTheFirstOfTwoStagesStayThere) {
    Scoped_Settings_Env env;
    for (const bool two_d : {false, true}) {
        SCOPED_TRACE(two_d ? "2-D" : "3-D");
        const Rows& r = two_d ? ROWS_2D : ROWS_3D;
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons(std::vector<int>(64, IDNO));
        New_Project(two_d);
        WSP_New_Material();
        const std::int32_t material_row = WSP.WSP_List.nList - 1;
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Stage(root);
        ASSERT_GT(Group(PRJ_ITEM_LOWER_DIE, 2), 0);
        Drop(r.Upper, Group(PRJ_ITEM_UPPER_DIE, 2));
        Drop(r.Lower, Group(PRJ_ITEM_LOWER_DIE, 2));
        Drop(r.Press_Upper, Group(PRJ_ITEM_UPPER_DIE, 2));
        Drop(r.Press_Lower, Group(PRJ_ITEM_LOWER_DIE, 2));
        Drop(r.Friction_Upper, Group(PRJ_ITEM_UPPER_DIE, 2));
        Drop(r.Friction_Lower, Group(PRJ_ITEM_LOWER_DIE, 2));
        Drop(r.Workpiece, Group(PRJ_ITEM_WORKPIECE));
        Drop(material_row, Group(PRJ_ITEM_WORKPIECE));
        Drop(r.Friction_Lower, Group(PRJ_ITEM_LOWER_DIE));
        Drop(r.Lower, Group(PRJ_ITEM_LOWER_DIE));
        Drop(r.Press_Upper, Group(PRJ_ITEM_UPPER_DIE));
        Drop(r.Upper, Group(PRJ_ITEM_UPPER_DIE));
        Drop(r.Friction_Upper, Group(PRJ_ITEM_UPPER_DIE));
        Drop(r.Press_Lower, Group(PRJ_ITEM_LOWER_DIE));
        Expect_Round_Trip(two_d, 4);
        // Stage 1's workpiece holds the material.
        const std::int32_t group = Group(PRJ_ITEM_WORKPIECE);
        std::int32_t found = 0;
        for (const std::int32_t e : PRJ_Tree_Entries_Below(PRJ.Tree_Item, group)) {
            const std::int32_t kind = PRJ.Tree_Item.Kind(e);
            if (kind != PRJ_ITEM_MATERIAL && kind != PRJ_ITEM_MATERIAL_2) continue;
            const Material& m = PRJ.Material(PRJ.Tree_Item.Ordinal(e));
            EXPECT_EQ(std::string(m.Name.View()), "S45C");
            EXPECT_EQ(m.PlasticityModel, 1);
            EXPECT_EQ(m.FormConstants[0], 80.0);
            EXPECT_EQ(m.FormConstants[2], 0.2);
            ++found;
        }
        EXPECT_EQ(found, 1);
    }
}

} // namespace
