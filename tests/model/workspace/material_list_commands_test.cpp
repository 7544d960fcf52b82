#include "model/workspace/material_list_commands.h"

#include "model/conditions/material_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/project_update_items.h"
#include "model/records/working_records.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/project_tree_view.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// A material made of a model and three constants, named when `name` is not empty.
Material Make_Material(int model, double c1, double c2, double c3, const std::string& name = "") {
    Material m;
    m.PlasticityModel = static_cast<std::int8_t>(model);
    m.FormConstants[0] = c1;
    m.FormConstants[1] = c2;
    m.FormConstants[2] = c3;
    if (!name.empty()) {
        m.Name.Set(name);
        m.FromLibrary = 1;
    }
    return m;
}

// The texts a row gets from its material, through the working record as every caller hands it over.
TEST(Material_Row_Text, NameKindNoteAndTypeFollowTheMaterial) {
    struct Case {
        Material material;
        std::int32_t old_kind;
        std::string name, note;
        std::int32_t kind;
    };
    const std::string long_name(80, 'n');
    const Case cases[] = {
        {Make_Material(1, 100, 0.2, 0.002), 0, "100(1+e/0.002)^0.2", "Cold", 50},
        {Make_Material(2, 1.5, 0.25, 1), 0, "max(1.5e^0.25, 1.5*1^0.25)", "Hot", 51},
        {Make_Material(3, 1.5, 0.25, 1), 0, "max(1.5e^0.25, 1.5*1^0.25)", "Cold", 50},
        {Make_Material(4, 0.123456789, 2.0, 0), 0, "0.12346+2e^0", "Cold", 50},
        {Make_Material(5, 1, 1, 1), 0, "MAT=5", "Hot", 51},
        {Make_Material(9, 1, 1, 1), 0, "MAT=9", "????", 51},
        {Make_Material(10, 1, 1, 1), 0, "MAT=10", "????", 50},
        {Make_Material(13, 1, 1, 1), 0, "MAT=13", "Cold", 50},
        {Make_Material(16, 1, 1, 1), 0, "MAT=16", "Hot", 51},
        {Make_Material(101, 1, 1, 1), 0, "MAT=101", "Cold/Hot", 50},
        {Make_Material(0, 1, 1, 1), 0, "MAT=0", "????", 50},
        {Make_Material(-1, 100, 0.2, 0.002), 0, "100(1+e/0.002)^0.2*f(d)", "Cold", 50},
        {Make_Material(-2, 1.5, 0.25, 1), 0, "max(1.5e^0.25, 1.5*1^0.25)*f(d)", "Hot", 51},
        {Make_Material(-3, 1.5, 0.25, 1), 0, "max(1.5e^0.25, 1.5*1^0.25)*f(d)", "Cold", 50},
        {Make_Material(-4, 10, 20, 0.5), 0, "(10+20e^0.5)*f(d)", "Cold", 50},
        // A row that already was a die material stays one.
        {Make_Material(1, 100, 0.2, 0.002), 52, "100(1+e/0.002)^0.2", "Cold", 52},
        {Make_Material(2, 1, 1, 1), 53, "max(1e^1, 1*1^1)", "Hot", 53},
        {Make_Material(1, 100, 0.2, 0.002), 51, "100(1+e/0.002)^0.2", "Cold", 50},
        // A named material shows its name whatever its model; the note follows the model.
        {Make_Material(1, 1, 1, 1, "SCM435"), 0, "SCM435", "Cold", 50},
        {Make_Material(10, 1, 1, 1, "S10"), 0, "S10", "Cold", 50},
        {Make_Material(7, 1, 1, 1, "Hot steel"), 0, "Hot steel", "Hot", 51},
        {Make_Material(9, 1, 1, 1, "S9"), 0, "S9", "????", 51},
        {Make_Material(101, 1, 1, 1, "Both"), 0, "Both", "????", 50},
        {Make_Material(4, 1, 1, 1, long_name), 0, long_name, "Cold", 50},
    };
    Init_Module_WSP(0);
    WSP_Resize_List(WSP.WSP_List, 2);
    WSP.WSP_List.nList = 2;
    WSP.WSP_List.Index(2) = 7;
    WSP.WSP_List.Name(1).Set("untouched");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WSP.WSP_List.Kind(2) = c.old_kind;
        WSP_Material_Work = c.material;
        WSP_Material_Row_Text(1);
        EXPECT_EQ(WSP.WSP_List.Name(2).View(), c.name);
        EXPECT_EQ(WSP.WSP_List.Note(2).View(), c.note);
        EXPECT_EQ(WSP.WSP_List.Type(2).View(), "Material");
        EXPECT_EQ(WSP.WSP_List.Kind(2), c.kind);
        EXPECT_EQ(WSP.WSP_List.Index(2), 7); // the record it names stays
        EXPECT_EQ(WSP_Material_Row_Of(c.material, c.old_kind).Name, c.name);
    }
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "untouched");
    // Rows outside the list's columns are left alone.
    WSP_Material_Row_Text(-1);
    WSP_Material_Row_Text(2);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "untouched");
    Init_Module_WSP(0);
}

// A workspace with two material rows around a friction row and a project of as many stages as a test
// inserts; the list view's acts are recorded.
class MaterialRows : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        steel = Add_Material(Make_Material(1, 100, 0.2, 0.002, "Steel"), "Steel");
        Add_Row(70, 1, "u=0.1", "Coulomb");
        hot = Add_Material(Make_Material(2, 1.5, 0.25, 1), "max(1.5e^0.25, 1.5*1^0.25)");
        WSP.Info.Problem = 2;
    }
    void TearDown() override {
        Set_WSP_Material_Dialog_Hook(nullptr);
        WSP_Set_Material_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_Material_Writer(nullptr);
        Rows::TearDown();
    }

    // A row with its material in kgf and mm, the row texts as the material gives them.
    static std::int32_t Add_Material(Material m, const std::string& name) {
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, WSP.nMaterial + 1);
        m.Unit = 1;
        m.YoungsModulus = 21000.0;
        WSP.Material(WSP.nMaterial) = m;
        const WSP_Material_Row texts = WSP_Material_Row_Of(m, 0);
        const std::int32_t row = Add_Row(texts.Kind, WSP.nMaterial, name, texts.Note);
        WSP.WSP_List.Type(row + 1).Set(texts.Type);
        return row;
    }

    std::int32_t steel = 0, hot = 0;
};

// Positions and identifiers; the die commands greyed only for a flow analysis; the texts by language.
TEST_F(MaterialRows, PopupTableGreysTheDieCommandsOfAFlowAnalysis) {
    std::vector<int> positions;
    std::vector<std::int32_t> commands;
    for (const WSP_Material_Popup_Entry& e : WSP_Material_Popup_Entries()) {
        positions.push_back(e.Position);
        commands.push_back(e.Command);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6, 7, 8, 9, 11}));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4051, 4052, 4053, 4054, 4055, 4056, 4057, 4058, 4060}));

    struct Grey {
        std::int32_t problem;
        bool dies;
    };
    for (const Grey g : {Grey{0, false}, Grey{1, false}, Grey{2, true}, Grey{3, true}, Grey{7, true}}) {
        SCOPED_TRACE(g.problem);
        WSP.Info.Problem = g.problem;
        for (const WSP_Material_Popup_Entry& e : WSP_Material_Popup_Entries()) {
            const bool die = e.Command >= 4056 && e.Command <= 4058;
            EXPECT_EQ(WSP_Material_Popup_Enabled(e), die ? g.dies : true) << e.Command;
        }
    }

    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0,
         {"&Rename", "&Copy", "Dele&te", "To &Library", "To &Workpieces", "To Upper && Lower &Dies",
          "To &Upper Dies", "To &Lower Dies", "&Properties"}},
        {1,
         {"&Rename", "&Copy", "&Delete", "To &Library", "To &Workpieces", "To Upper && Lower &Dies",
          "To &Upper Dies", "To &Lower Dies", "&Properties"}},
        {2,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "保存到库(&L)", "施加到工件(&W)", "施加到上/下模(&D)",
          "施加到上模(&U)", "施加到下模(&L)", "类型(&P)"}},
        {3,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "保存到庫(&L)", "施加到工件(&W)", "施加到上/下模(&D)",
          "施加到上模(&U)", "施加到下模(&L)", "類型(&P)"}},
        {4,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "ライブラリに保存(&L)", "素材に適用(&W)",
          "金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)", "タイプ(&P)"}},
        {5,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "라이브러리에 저장(&L)", "소재에 복사(&W)",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "속성(&P)"}},
        {9,
         {"&Rename", "&Copy", "&Delete", "To &Library", "To &Workpieces", "To Upper && Lower &Dies",
          "To &Upper Dies", "To &Lower Dies", "&Properties"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        std::vector<std::string> texts;
        for (const WSP_Material_Popup_Entry& e : WSP_Material_Popup_Entries())
            texts.emplace_back(WSP_Material_Popup_Text(e));
        EXPECT_EQ(texts, c.texts);
    }
}

// Only the material identifiers act, and only on material rows; 4059 is no command.
TEST_F(MaterialRows, CommandsActOnlyOnTheirOwnRows) {
    Scoped_Hook_Recorder recorder;
    std::int32_t answer = -5;
    std::int32_t row = steel;
    for (std::int32_t id : {4050, 4059, 4061, 4402, 0}) WSP_Material_Copy_Delete(row, id, &answer);
    for (std::int32_t other : {1, 99, -1}) {
        row = other; // the friction row, rows outside the list
        for (std::int32_t id = 4051; id <= 4060; ++id) WSP_Material_Copy_Delete(row, id, &answer);
    }
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(WSP.nMaterial, 2);

    // A material row whose Index names no material: its commands touch no record.
    const std::int32_t stale = Add_Row(50, 9, "stale", "Cold");
    Set_WSP_Material_Dialog_Hook([](Material&) {
        ADD_FAILURE() << "no dialog for a row without a material";
        return 1;
    });
    WSP_Set_Material_To_Library_Dialog_Hook([] { ADD_FAILURE() << "no file for a row without a material"; });
    for (std::int32_t id : {4052, 4054, 4060}) {
        row = stale;
        WSP_Material_Copy_Delete(row, id, &answer);
    }
    EXPECT_EQ(WSP.WSP_List.nList, 4);
    EXPECT_EQ(WSP.nMaterial, 2);
    EXPECT_TRUE(recorder.Boxes.empty());

    row = hot;
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{hot}));
}

// A copy is the last row, selected alone, named "Copy-" and the row's name (cut within the 80 bytes of
// the field); its material is the source's, named and flagged, appended to the array.
TEST_F(MaterialRows, CopyAppendsASelectedNamedRow) {
    struct Case {
        std::int32_t source;
        std::string row_name; // written over the row's name first; empty: keep
        std::string expected;
    };
    const Case cases[] = {
        {0, "", "Copy-Steel"},
        {2, "", "Copy-max(1.5e^0.25, 1.5*1^0.25)"},
        {0, std::string(80, 'x'), "Copy-" + std::string(75, 'x')},
        // "Copy-" + 74 bytes + a three-byte character would end one byte past the field.
        {2, std::string(74, 'y') + "\xEC\x86\x8C" + "z", "Copy-" + std::string(74, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (!c.row_name.empty()) WSP.WSP_List.Name(c.source + 1).Set(c.row_name);
        const int rows = WSP.WSP_List.nList, records = WSP.nMaterial;
        selections.clear();
        std::int32_t row = c.source;
        WSP_Material_Copy_Delete(row, WSP_MATERIAL_COPY);
        ASSERT_EQ(WSP.WSP_List.nList, rows + 1);
        EXPECT_EQ(row, rows);
        EXPECT_EQ(Name(row), c.expected);
        EXPECT_EQ(Kind(row), Kind(c.source));
        EXPECT_EQ(Note(row), Note(c.source));
        EXPECT_EQ(Type(row), Type(c.source));
        ASSERT_EQ(WSP.nMaterial, records + 1);
        EXPECT_EQ(Index(row), records + 1);
        const Material& from = WSP.Material(Index(c.source));
        const Material& to = WSP.Material(records + 1);
        EXPECT_EQ(to.Name.View(), c.expected);
        EXPECT_EQ(to.FromLibrary, 1);
        EXPECT_EQ(to.PlasticityModel, from.PlasticityModel);
        EXPECT_EQ(to.FormConstants[0], from.FormConstants[0]);
        EXPECT_EQ(to.Unit, from.Unit);
        EXPECT_EQ(WSP_Material_Work.FormConstants[0], from.FormConstants[0]); // through the working record
        EXPECT_EQ(selections, (std::vector<std::int32_t>{-1, rows}));
        EXPECT_EQ(WSP.SelRow, 0);
    }
    // The copy is independent of its source.
    WSP.Material(1).FormConstants[0] = 5.0;
    EXPECT_EQ(WSP.Material(3).FormConstants[0], 100.0);
}

// The proposal is a plain file name in the material folder; cancel writes nothing; the file gets the
// material in N and mm (model 0 as 1) while the workspace keeps kgf and mm.
TEST_F(MaterialRows, ToLibraryWritesNewtonsAndKeepsTheRow) {
    Library_Folder[1].Set("/lib/material/");
    WSP.WSP_List.Name(hot + 1).Set("../hot/..");
    std::vector<std::string> proposals, written;
    bool cancel = true;
    WSP_Set_Material_To_Library_Dialog_Hook([&] {
        EXPECT_EQ(File_Names.File_Kind, 1);
        proposals.push_back(File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][1]));
        if (cancel) File_Names.File_Kind = 0;
    });
    std::vector<double> c1, modulus;
    std::vector<int> units, models;
    WSP_Set_Library_Material_Writer([&](const std::string& path) {
        written.push_back(path);
        c1.push_back(LIB.Material.FormConstants[0]);
        modulus.push_back(LIB.Material.YoungsModulus);
        units.push_back(LIB.Material.Unit);
        models.push_back(LIB.Material.PlasticityModel);
    });
    LIB.Material.FormConstants[0] = -1.0;
    std::int32_t row = steel;
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_TO_LIBRARY);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(LIB.Material.FormConstants[0], -1.0);

    cancel = false;
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_TO_LIBRARY);
    WSP.Material(2).PlasticityModel = 0;
    WSP.Material(2).FormConstants[0] = 3.0;
    WSP_Material_To_Library(hot);
    EXPECT_EQ(proposals,
              (std::vector<std::string>{"/lib/material/Steel", "/lib/material/Steel", "/lib/material/hot"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/material/Steel", "/lib/material/hot"}));
    ASSERT_EQ(c1.size(), 2u);
    EXPECT_DOUBLE_EQ(c1[0], 100.0 * 9.80665);
    EXPECT_DOUBLE_EQ(modulus[0], 21000.0 * 9.80665);
    EXPECT_DOUBLE_EQ(c1[1], 3.0 * 9.80665); // converted as model 1
    EXPECT_EQ(units, (std::vector<int>{2, 2}));
    EXPECT_EQ(models, (std::vector<int>{1, 1}));
    EXPECT_EQ(WSP.Material(1).Unit, 1);
    EXPECT_EQ(WSP.Material(1).FormConstants[0], 100.0);
    EXPECT_EQ(WSP.Material(2).PlasticityModel, 0);

    // Without a writer the user is told it is not available.
    WSP_Set_Library_Material_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_Material_To_Library(steel);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// To Upper && Lower Dies gives every die group the material, the upper dies first; the one-sided
// commands reach their side; To Workpieces the workpiece groups; no group, nothing at all.
TEST_F(MaterialRows, ApplyReachesTheGroupsOfTheSideChosen) {
    EXPECT_EQ(WSP_Material_To_Workpieces(steel), 0);
    EXPECT_EQ(WSP_Material_To_Upper_Dies(steel), 0);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(PRJ.nMaterial, 0);

    Insert_Stage();
    using Groups = std::vector<std::vector<std::string>>;
    selected.clear();
    std::int32_t row = steel;
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_TO_DIES);
    EXPECT_EQ(Children(12, 50, 53), (Groups{{"Steel"}}));
    EXPECT_EQ(Children(14, 50, 53), (Groups{{"Steel"}}));
    EXPECT_EQ(Children(10, 50, 53), (Groups{{}}));
    ASSERT_EQ(selected.size(), 2u);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    EXPECT_EQ(t.Kind(t.Parent_ID(selected[0]) + 1), 12); // the upper die first
    EXPECT_EQ(t.Kind(t.Parent_ID(selected[1]) + 1), 14);
    EXPECT_EQ(t.Kind(selected[0]), 52); // a die's material

    row = hot;
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_TO_WORKPIECES);
    WSP_Material_Copy_Delete(row, WSP_MATERIAL_TO_LOWER_DIES);
    EXPECT_EQ(Children(10, 50, 53), (Groups{{"max(1.5e^0.25, 1.5*1^0.25)"}}));
    EXPECT_EQ(Children(14, 50, 53), (Groups{{"max(1.5e^0.25, 1.5*1^0.25)"}}));
    EXPECT_EQ(Children(12, 50, 53), (Groups{{"Steel"}}));
    ASSERT_EQ(PRJ.nMaterial, 3);
    int hot_copies = 0;
    for (int i = 1; i <= 3; ++i) hot_copies += PRJ.Material(i).PlasticityModel == 2 ? 1 : 0;
    EXPECT_EQ(hot_copies, 2);
    EXPECT_EQ(WSP.WSP_List.nList, 3); // the workspace stays as it is
    Expect_Invariant();
}

// The dialog edits a copy; OK commits and rewrites the row from the material, Cancel changes nothing;
// the row is selected again when the dialog has closed.
TEST_F(MaterialRows, PropertiesCommitOnlyOnOk) {
    {
        // Without a dialog the user is told it is not available.
        Scoped_Hook_Recorder recorder;
        WSP_Material_Properties(hot);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
    }
    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok);
        selections.clear();
        const int refreshes = refreshed;
        Set_WSP_Material_Dialog_Hook([&](Material& work) {
            EXPECT_EQ(work.FormConstants[0], 1.5);
            EXPECT_EQ(WSP.SelRow, hot + 1); // the row is remembered
            work.PlasticityModel = 1;
            work.FormConstants[0] = 200.0;
            return ok;
        });
        std::int32_t row = hot;
        WSP_Material_Copy_Delete(row, WSP_MATERIAL_PROPERTIES);
        EXPECT_EQ(selections, (std::vector<std::int32_t>{hot}));
        if (!ok) {
            EXPECT_EQ(WSP.Material(2).PlasticityModel, 2);
            EXPECT_EQ(Name(hot), "max(1.5e^0.25, 1.5*1^0.25)");
            EXPECT_EQ(Kind(hot), 51);
            EXPECT_EQ(refreshed, refreshes);
        } else {
            EXPECT_EQ(WSP.Material(2).PlasticityModel, 1);
            EXPECT_EQ(Name(hot), "200(1+e/1)^0.25");
            EXPECT_EQ(Note(hot), "Cold");
            EXPECT_EQ(Kind(hot), 50);
            EXPECT_EQ(Index(hot), 2);
            EXPECT_EQ(refreshed, refreshes + 1);
        }
    }
}

// The dialog selects the remembered row as it closes; OK then reads the list again, which clears
// the view's selection, so the row is selected once more after that.
TEST_F(MaterialRows, PropertiesSelectTheRowAfterTheListIsReadAgain) {
    std::vector<std::string> acts;
    WSP_Set_List_View_Sinks([&] { acts.push_back("refresh"); },
                            [&](std::int32_t row) { acts.push_back("select " + std::to_string(row)); },
                            nullptr);
    for (const int ok : {1, 0}) {
        SCOPED_TRACE(ok);
        acts.clear();
        Set_WSP_Material_Dialog_Hook([&](Material& work) {
            EXPECT_EQ(&work, &WSP_Material_Work);
            work.FormConstants[0] = 300.0;
            WSP_List_Reselect(); // as the dialog does when it closes
            return ok;
        });
        WSP_Material_Properties(hot);
        const std::string select = "select " + std::to_string(hot);
        if (ok)
            EXPECT_EQ(acts, (std::vector<std::string>{select, "refresh", select}));
        else
            EXPECT_EQ(acts, (std::vector<std::string>{select}));
        EXPECT_EQ(WSP.SelRow, 0);
    }
    EXPECT_EQ(WSP.Material(2).FormConstants[0], 300.0);
}

} // namespace
