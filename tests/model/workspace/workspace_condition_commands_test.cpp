#include "model/workspace/workspace_condition_commands.h"

#include "model/conditions/condition_record_copies.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/project_tree_view.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// A workspace with two heat rows and two friction rows between a material row, and a project of as
// many stages as a test inserts. The list view's acts are recorded.
class WorkspaceConditions : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        heat1 = Add_Heat("HeatWPCS1", 300.0, 1);
        Add_Row(50, 1, "SCM435", "Cold"); // a row of another family between them
        friction1 = Add_Friction(1, 0.1, false, "");
        heat2 = Add_Heat("HeatWPCS2", 500.0, 2);
        friction2 = Add_Friction(2, 0.3, false, "");
    }
    void TearDown() override {
        Set_WSP_HeatWPCS_Dialog_Hook(nullptr);
        Set_WSP_Friction_Dialog_Hook(nullptr);
        WSP_Set_Condition_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatWPCS_Writer(nullptr);
        PRJ_Set_Library_Friction_Writer(nullptr);
        Rows::TearDown();
    }

    // A heat row with its record: forming ambient temperature `ambient`, unit byte `unit`.
    static std::int32_t Add_Heat(const std::string& name, double ambient, int unit) {
        WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, WSP.nHeatWPCS + 1);
        HeatWPCS& h = WSP.HeatWPCS(WSP.nHeatWPCS);
        h.Name.Set(name);
        h.Ambient[0] = ambient;
        h.Convection[0] = 2e-6;
        h.PhaseOn[0] = 7;
        h.Unit = static_cast<std::uint8_t>(unit);
        const std::int32_t row = Add_Row(80, WSP.nHeatWPCS, name, "Workpiece");
        Set_Type(row + 1, "Heat");
        return row;
    }
    // A friction row whose texts follow its record, as the workspace's insert command makes them.
    static std::int32_t Add_Friction(int model, double value, bool named, const std::string& name) {
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, WSP.nFriction + 1);
        Friction& f = WSP.Friction(WSP.nFriction);
        f.FrictionModel = static_cast<std::int8_t>(model);
        f.Coulomb = value;
        f.ShearFactor = value;
        f.Unit = 1;
        f.FromLibrary = named ? 1 : 0;
        if (named) f.Name.Set(name);
        const Friction_Row_Texts t = Friction_Row_Of(f);
        const std::int32_t row = Add_Row(t.Kind, WSP.nFriction, t.Name, t.Note);
        Set_Type(row + 1, t.Type);
        return row;
    }
    static void Set_Type(std::int32_t entry, const std::string& type) { WSP.WSP_List.Type(entry).Set(type); }

    std::int32_t heat1 = 0, heat2 = 0, friction1 = 0, friction2 = 0;
};

// Positions, identifiers and texts of both popups in the languages, nothing ever greyed.
TEST_F(WorkspaceConditions, PopupTablesInEveryLanguage) {
    std::vector<int> heat_positions, friction_positions;
    std::vector<std::int32_t> heat_commands, friction_commands;
    for (const WSP_Condition_Popup_Entry& e : WSP_HeatWPCS_Popup_Entries()) {
        heat_positions.push_back(e.Position);
        heat_commands.push_back(e.Command);
    }
    for (const WSP_Condition_Popup_Entry& e : WSP_Friction_Popup_Entries()) {
        friction_positions.push_back(e.Position);
        friction_commands.push_back(e.Command);
    }
    EXPECT_EQ(heat_positions, (std::vector<int>{0, 1, 2, 4, 6, 8}));
    EXPECT_EQ(heat_commands, (std::vector<std::int32_t>{4411, 4412, 4413, 4414, 4415, 4420}));
    EXPECT_EQ(friction_positions, (std::vector<int>{0, 1, 2, 4, 6, 7, 8, 10}));
    EXPECT_EQ(friction_commands, (std::vector<std::int32_t>{4041, 4042, 4043, 4044, 4045, 4046, 4047, 4050}));

    struct Case {
        int language;
        std::vector<std::string> heat;          // all six
        std::vector<std::string> friction_dies; // positions 6 to 8
        std::string friction_last;
    };
    const Case cases[] = {
        {0,
         {"&Rename", "&Copy", "Dele&te", "To &Library", "To &Workpieces", "&Properties"},
         {"To Upper && Lower &Dies", "To &Upper Dies", "To &Lower Dies"},
         "&Properties"},
        {1,
         {"&Rename", "&Copy", "Dele&te", "To &Library", "To &Workpieces", "&Properties"},
         {"To Upper && Lower &Dies", "To &Upper Dies", "To &Lower Dies"},
         "&Properties"},
        {4,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "ライブラリに保存(&L)", "素材に適用(&D)", "タイプ(&P)"},
         {"金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)"},
         "タイプ(&P)"},
        {5,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "라이브러리에 저장(&L)", "소재에 복사(&D)",
          "속성(&P)"},
         {"전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)"},
         "속성(&P)"},
        {2,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "保存到库(&L)", "施加到工件(&D)", "类型(&P)"},
         {"施加到上/下模(&D)", "施加到上模(&U)", "施加到下模(&L)"},
         "类型(&P)"},
        {3,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "保存到庫(&L)", "施加到工件(&D)", "類型(&P)"},
         {"施加到上/下模(&D)", "施加到上模(&U)", "施加到下模(&L)"},
         "類型(&P)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        std::vector<std::string> heat;
        for (const WSP_Condition_Popup_Entry& e : WSP_HeatWPCS_Popup_Entries())
            heat.emplace_back(WSP_Condition_Popup_Text(e));
        EXPECT_EQ(heat, c.heat);
        const auto& f = WSP_Friction_Popup_Entries();
        EXPECT_EQ(std::vector<std::string>({std::string(WSP_Condition_Popup_Text(f[4])),
                                            std::string(WSP_Condition_Popup_Text(f[5])),
                                            std::string(WSP_Condition_Popup_Text(f[6]))}),
                  c.friction_dies);
        EXPECT_EQ(WSP_Condition_Popup_Text(f[7]), c.friction_last);
        EXPECT_EQ(WSP_Condition_Popup_Text(f[1]), heat[1]); // the shared words are the same
    }
}

// Each handler runs only its own identifiers on rows of its own family.
TEST_F(WorkspaceConditions, CommandsRunOnlyTheirOwnIdentifiersAndRows) {
    Scoped_Hook_Recorder recorder;
    std::int32_t row = heat1;
    std::int32_t answer = -5;
    for (std::int32_t id : {4416, 4417, 4418, 4419, 4410, 4421, 4041, 0})
        Menu_Popup_WSP_HeatWPCS_Command(row, id, &answer);
    row = friction1;
    for (std::int32_t id : {4048, 4049, 4040, 4051, 4411, 4413})
        Menu_Popup_WSP_Friction_Command(row, id, &answer);
    // Commands of one family on a row of the other, or on no row at all.
    row = friction1;
    for (std::int32_t id : {4411, 4412, 4413, 4414, 4415, 4420})
        Menu_Popup_WSP_HeatWPCS_Command(row, id, &answer);
    row = heat1;
    for (std::int32_t id : {4041, 4042, 4043, 4044, 4045, 4050})
        Menu_Popup_WSP_Friction_Command(row, id, &answer);
    row = 99;
    Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_COPY, &answer);
    row = -1;
    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_DELETE, &answer);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(WSP.WSP_List.nList, 5);
    EXPECT_EQ(WSP.nHeatWPCS, 2);
    EXPECT_EQ(WSP.nFriction, 2);

    row = heat2;
    Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_RENAME);
    row = friction2;
    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{heat2, friction2}));
}

// A copy is the last row, selected alone, named "Copy-" and the row's name cut at a character
// boundary within the 80 bytes of the field; its record equals the source but for name and flag.
TEST_F(WorkspaceConditions, CopyAppendsASelectedRowNamedAfterTheRow) {
    const std::string long_name(80, 'x');
    // "Copy-" + 74 bytes + a three-byte character would end one byte past the field.
    const std::string utf8_name = std::string(74, 'y') + "\xEC\x86\x8C" + "z";
    struct Case {
        bool friction;
        std::string row_name; // written over the row's name (not the record's) first; empty: keep
        std::string expected;
    };
    const Case cases[] = {
        {false, "", "Copy-HeatWPCS1"},
        {true, "", "Copy-u=0.1"},
        {false, long_name, "Copy-" + std::string(75, 'x')},
        {true, utf8_name, "Copy-" + std::string(74, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::int32_t source = c.friction ? friction1 : heat1;
        if (!c.row_name.empty()) WSP.WSP_List.Name(source + 1).Set(c.row_name);
        const int rows = WSP.WSP_List.nList;
        const int records = c.friction ? WSP.nFriction : WSP.nHeatWPCS;
        selections.clear();
        const int shown = pane_shown;
        std::int32_t row = source;
        if (c.friction)
            Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_COPY);
        else
            Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_COPY);
        ASSERT_EQ(WSP.WSP_List.nList, rows + 1);
        EXPECT_EQ(row, rows);
        EXPECT_EQ(Name(row), c.expected);
        EXPECT_EQ(Kind(row), Kind(source));
        EXPECT_EQ(Note(row), Note(source));
        EXPECT_EQ(Type(row), Type(source));
        EXPECT_EQ(Index(row), records + 1);
        // Every row deselected, then the new one selected; nothing remembered afterwards.
        EXPECT_EQ(selections, (std::vector<std::int32_t>{-1, rows}));
        EXPECT_EQ(WSP.SelRow, 0);
        EXPECT_EQ(pane_shown, shown + 1);
        if (c.friction) {
            ASSERT_EQ(WSP.nFriction, records + 1);
            const Friction& from = WSP.Friction(Index(source));
            const Friction& to = WSP.Friction(records + 1);
            EXPECT_EQ(to.Name.View(), c.expected);
            EXPECT_EQ(to.FromLibrary, 1);
            EXPECT_EQ(to.FrictionModel, from.FrictionModel);
            EXPECT_EQ(to.Coulomb, from.Coulomb);
            EXPECT_EQ(to.Unit, from.Unit);
            EXPECT_EQ(WSP_Friction_Work.Coulomb, from.Coulomb); // the copy went through the working record
        } else {
            ASSERT_EQ(WSP.nHeatWPCS, records + 1);
            const HeatWPCS& from = WSP.HeatWPCS(Index(source));
            const HeatWPCS& to = WSP.HeatWPCS(records + 1);
            EXPECT_EQ(to.Name.View(), c.expected);
            EXPECT_EQ(to.FromLibrary, 1);
            EXPECT_EQ(to.Ambient[0], from.Ambient[0]);
            EXPECT_EQ(to.PhaseOn[0], from.PhaseOn[0]);
            EXPECT_EQ(to.Unit, from.Unit); // a whole copy, the unit byte included
        }
    }
    // A copy of the copy.
    std::int32_t row = heat1;
    WSP.WSP_List.Name(heat1 + 1).Set("HeatWPCS1");
    WSP_HeatWPCS_Duplicate(row);
    WSP_HeatWPCS_Duplicate(row);
    EXPECT_EQ(Name(row), "Copy-Copy-HeatWPCS1");
}

// A delete of the first row selects nothing afterwards.
TEST_F(WorkspaceConditions, DeleteOfTheFirstRowSelectsNothing) {
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    selections.clear();
    WSP_HeatWPCS_Delete(heat1);
    EXPECT_EQ(WSP.nHeatWPCS, 1);
    EXPECT_EQ(Name(0), "SCM435");
    EXPECT_EQ(Name(2), "HeatWPCS2");
    EXPECT_EQ(Index(2), 1); // heat2 moved down to record 1
    EXPECT_EQ(WSP.HeatWPCS(1).Ambient[0], 500.0);
    EXPECT_TRUE(selections.empty());
}

// The proposal is the row's name made a plain file name in the kind's folder; cancel writes nothing and
// leaves the library record; the written friction is in unit system 2 while the row keeps its own.
TEST_F(WorkspaceConditions, ToLibraryProposesASafeNameAndWritesACopy) {
    Library_Folder[2].Set("/lib/friction/");
    Library_Folder[4].Set("/lib/heat/");
    WSP.WSP_List.Name(heat2 + 1).Set("../../etc/passwd");
    WSP.WSP_List.Name(friction2 + 1).Set("..");
    std::vector<std::string> proposals, written;
    bool cancel = true;
    WSP_Set_Condition_To_Library_Dialog_Hook([&] {
        const int kind = File_Names.File_Kind;
        proposals.push_back(File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    std::vector<double> written_ambient;
    WSP_Set_Library_HeatWPCS_Writer([&](const std::string& path) {
        written.push_back(path);
        written_ambient.push_back(LIB.HeatWPCS.Ambient[0]);
        EXPECT_EQ(LIB.HeatWPCS.Unit, 2); // the library record keeps its own unit byte
    });
    PRJ_Set_Library_Friction_Writer([&](const std::string& path) {
        written.push_back(path);
        EXPECT_EQ(LIB.Friction.Unit, 2);
    });
    LIB.HeatWPCS.Unit = 2;
    LIB.HeatWPCS.Ambient[0] = 20.0;
    std::int32_t row = heat1;
    Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_TO_LIBRARY);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(LIB.HeatWPCS.Ambient[0], 20.0);

    cancel = false;
    Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_TO_LIBRARY);
    WSP_HeatWPCS_To_Library(heat2);
    row = friction1;
    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_TO_LIBRARY);
    WSP_Friction_To_Library(friction2);
    EXPECT_EQ(proposals,
              (std::vector<std::string>{"/lib/heat/HeatWPCS1", "/lib/heat/HeatWPCS1", "/lib/heat/etcpasswd",
                                        "/lib/friction/u=0.1", "/lib/friction/Friction"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/heat/HeatWPCS1", "/lib/heat/etcpasswd",
                                                 "/lib/friction/u=0.1", "/lib/friction/Friction"}));
    EXPECT_EQ(written_ambient, (std::vector<double>{300.0, 500.0}));
    EXPECT_EQ(WSP.Friction(1).Unit, 1);
    EXPECT_EQ(WSP.HeatWPCS(1).Unit, 1);

    // Without a writer the user is told it is not available.
    WSP_Set_Library_HeatWPCS_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_HeatWPCS_To_Library(heat1);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// To Workpieces reaches the workpiece group of every stage once; a second row relabels and overwrites
// the items it made instead of adding more. Without groups nothing happens.
TEST_F(WorkspaceConditions, ToWorkpiecesGivesEveryStageOneHeatItem) {
    EXPECT_EQ(WSP_HeatWPCS_To_Workpieces(heat1), 0);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(PRJ.nHeatWPCS, 0);

    for (int s = 0; s < 3; ++s) Insert_Stage();
    rebuilt = 0;
    std::int32_t row = heat1;
    Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_TO_WORKPIECES);
    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Children(10, 80, 80), (Groups{{"HeatWPCS1"}, {"HeatWPCS1"}, {"HeatWPCS1"}}));
    EXPECT_EQ(rebuilt, 3); // once per group
    ASSERT_EQ(PRJ.nHeatWPCS, 3);
    EXPECT_EQ(PRJ.HeatWPCS(3).Ambient[0], 300.0);
    EXPECT_EQ(Children(12, 70, 81), (Groups{{}, {}, {}})); // the dies get nothing

    EXPECT_EQ(WSP_HeatWPCS_To_Workpieces(heat2), 3);
    EXPECT_EQ(Children(10, 80, 80), (Groups{{"HeatWPCS2"}, {"HeatWPCS2"}, {"HeatWPCS2"}}));
    ASSERT_EQ(PRJ.nHeatWPCS, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(PRJ.HeatWPCS(i).Ambient[0], 500.0);
    // The project holds copies: the workspace row may go.
    WSP.HeatWPCS(2).Ambient[0] = 1.0;
    EXPECT_EQ(PRJ.HeatWPCS(1).Ambient[0], 500.0);
    EXPECT_EQ(WSP.WSP_List.nList, 5); // the workspace rows stay as they are
    Expect_Invariant();
}

// To Upper && Lower Dies reaches the upper-die groups, then the lower-die groups; the one-sided
// commands leave the other side alone; a group that has a friction item keeps exactly one.
TEST_F(WorkspaceConditions, ToDiesByTheSideChosen) {
    Insert_Stage();
    Insert_Stage();
    using Groups = std::vector<std::vector<std::string>>;
    std::int32_t row = friction1;
    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_TO_UPPER_DIES);
    EXPECT_EQ(Children(12, 70, 73), (Groups{{"u=0.1"}, {"u=0.1"}}));
    EXPECT_EQ(Children(14, 70, 73), (Groups{{}, {}}));

    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_TO_LOWER_DIES);
    EXPECT_EQ(Children(14, 70, 73), (Groups{{"u=0.1"}, {"u=0.1"}}));
    ASSERT_EQ(PRJ.nFriction, 4);

    // The shear row over all four: each group keeps one item, now of kind 71 with the row's values.
    rebuilt = 0;
    selected.clear();
    row = friction2;
    Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_TO_DIES);
    EXPECT_EQ(rebuilt, 4);
    EXPECT_EQ(Children(12, 70, 73), (Groups{{"m=0.3"}, {"m=0.3"}}));
    EXPECT_EQ(Children(14, 70, 73), (Groups{{"m=0.3"}, {"m=0.3"}}));
    EXPECT_EQ(PRJ.nFriction, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(PRJ.Friction(i).FrictionModel, 2);
        EXPECT_EQ(PRJ.Friction(i).ShearFactor, 0.3);
    }
    // Upper-die groups first: the first item selected is an upper die's friction.
    ASSERT_EQ(selected.size(), 4u);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int k = 0; k < 4; ++k) {
        const std::int32_t parent = t.Parent_ID(selected[static_cast<std::size_t>(k)]) + 1;
        EXPECT_EQ(t.Kind(parent), k < 2 ? 12 : 14) << k;
    }
    Expect_Invariant();
}

// The dialog edits a copy (a heat with its unset entries defaulted); OK commits, Cancel changes nothing.
TEST_F(WorkspaceConditions, HeatPropertiesCommitOnlyOnOk) {
    HeatWPCS& zeros = WSP.HeatWPCS(1);
    const std::string name(zeros.Name.View());
    HeatWPCS_Clear(zeros);
    zeros.Name.Set(name);
    zeros.Unit = 1;
    WSP_HeatWPCS_Work.Unit = 2;
    {
        // Without a dialog the user is told it is not available.
        Scoped_Hook_Recorder recorder;
        WSP_HeatWPCS_Properties(heat1);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
    }
    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok);
        std::vector<double> seen;
        Set_WSP_HeatWPCS_Dialog_Hook([&](HeatWPCS& work) {
            seen = {work.Ambient[0], work.Ambient[1], work.Convection[0], work.Radiation[1]};
            EXPECT_EQ(WSP.SelRow, heat1 + 1); // the row is remembered
            EXPECT_EQ(WSP.HeatWPCS(1).Ambient[0], 0.0);
            work.PhaseTime[0] = 4.0;
            return ok;
        });
        std::int32_t row = heat1;
        Menu_Popup_WSP_HeatWPCS_Command(row, WSP_HEATWPCS_PROPERTIES);
        EXPECT_EQ(seen, (std::vector<double>{80.0, 80.0, 2.95e-6, 3.9683e-14}));
        EXPECT_EQ(WSP.HeatWPCS(1).Ambient[0], ok ? 80.0 : 0.0);
        EXPECT_EQ(WSP.HeatWPCS(1).PhaseTime[0], ok ? 4.0 : 0.0);
    }
    EXPECT_EQ(WSP.HeatWPCS(1).Unit, 1); // the row keeps its unit byte
    EXPECT_EQ(Name(heat1), name);       // and its texts
    EXPECT_EQ(Note(heat1), "Workpiece");
}

// A friction's model decides its row's name (unless the name was set), note, kind and picture.
TEST_F(WorkspaceConditions, FrictionPropertiesRewriteTheRow) {
    struct Case {
        bool named;
        int ok;
        std::string name, note;
        std::int32_t kind;
    };
    const Case cases[] = {
        {false, 0, "u=0.1", "Coulomb", 70},
        {false, 1, "m=0.3", "Shear", 71},
        {true, 1, "Copy-m=0.3", "Shear", 71}, // a copy of the row the case before changed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t row = friction1;
        if (c.named) WSP_Friction_Duplicate(row); // the copy's name is set
        // Back to Coulomb u = 0.1 before the dialog.
        Friction& record = WSP.Friction(Index(row));
        record.FrictionModel = 1;
        record.Coulomb = 0.1;
        Set_WSP_Friction_Dialog_Hook([&](Friction& work) {
            EXPECT_EQ(work.Coulomb, 0.1);
            work.FrictionModel = 2;
            work.ShearFactor = 0.3;
            return c.ok;
        });
        const int refreshes = refreshed;
        Menu_Popup_WSP_Friction_Command(row, WSP_FRICTION_PROPERTIES);
        EXPECT_EQ(Name(row), c.name);
        EXPECT_EQ(Note(row), c.note);
        EXPECT_EQ(Kind(row), c.kind);
        EXPECT_EQ(Type(row), "Friction");
        EXPECT_EQ(WSP.Friction(Index(row)).FrictionModel, c.ok ? 2 : 1);
        EXPECT_EQ(refreshed, refreshes + c.ok);
        EXPECT_EQ(WSP.SelRow, row + 1);
    }
}

} // namespace
