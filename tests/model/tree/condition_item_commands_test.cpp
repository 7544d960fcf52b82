/*
 * Runs the popup commands of friction and die-type tree items against a small project and compares
 * the records, tree entries and labels they leave behind. The fixture hangs two friction items and
 * one spring die under the groups of a stage, and the tests address them by entry minus 1.
 * Dialogs, library writers and tree updates are hooks that record their calls, so a test plays the
 * user by choosing what a hook returns or changes. The hooks are global and refer to locals of the
 * test, so they have to be removed before the next one runs.
 */
#include "model/tree/condition_item_commands.h"

#include "model/conditions/condition_item_labels.h"
#include "model/conditions/die_type_item_label.h"
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/project_conditions.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// The friction items sit under the kind 14 entry and the die type under the kind 12 entry. Each
// add function fills the project record first, then appends the item that refers to it, then
// labels it.
class ConditionItem : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        // Entry 0 means that there is no such entry. Stopping here keeps the add functions from
        // appending items under a parent index of -1.
        ASSERT_NE(Entry_Of(14), 0);
        ASSERT_NE(Entry_Of(12), 0);
        friction = Add_Friction(Entry_Of(14), 1, 0.1);
        second_friction = Add_Friction(Entry_Of(14), 2, 0.3);
        die_type = Add_TypeDIES(Entry_Of(12), 1, 1);
    }
    // Setting the hooks to null drops functions that captured a finished test's locals by
    // reference. This happens before the base class takes the project down.
    void TearDown() override {
        Set_Friction_Dialog_Hook(nullptr);
        Set_TypeDIES_Dialog_Hook(nullptr);
        PRJ_Set_Condition_To_Library_Dialog_Hook(nullptr);
        PRJ_Set_Library_Friction_Writer(nullptr);
        PRJ_Set_Library_TypeDIES_Writer(nullptr);
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        Project::TearDown();
    }
    static std::int32_t Add_Friction(std::int32_t group, int model, double value) {
        const std::int32_t n = PRJ.nFriction + 1;
        PRJ_Resize_Friction(PRJ.Friction, n);
        // The reference is taken only after the resize, which may move the records. Record numbers
        // count from 1, so n is both the new count and the new index.
        Friction& f = PRJ.Friction(n);
        f.FrictionModel = static_cast<std::int8_t>(model);
        // Both coefficients get the same value, so the label shows it whichever of the two the
        // model uses.
        f.Coulomb = value;
        f.ShearFactor = value;
        f.Unit = 1;
        const std::int32_t entry = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("x"), 70, n, group - 1) + 1;
        // The record is copied to LIB.Friction before the label call, which is given only the
        // item's index. That call replaces the placeholder "x", giving "u=0.1" for the first item.
        Friction_Record_Copy(f, LIB.Friction);
        PRJ_Friction_Item_Label(entry - 1);
        return entry;
    }
    // A spring die in kgf: spring constant 10, preload 2.
    static std::int32_t Add_TypeDIES(std::int32_t group, int type, int unit) {
        const std::int32_t n = PRJ.nTypeDIES + 1;
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, n);
        TypeDIES& d = PRJ.TypeDIES(n);
        d.TypeDIESModel = static_cast<std::int8_t>(type);
        d.Unit = static_cast<std::uint8_t>(unit);
        d.SpringData[0] = 10, d.SpringData[1] = 2;
        const std::int32_t entry =
            PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("x"), 89 + type, n, group - 1) + 1;
        TypeDIES_Record_Copy(d, LIB.TypeDIES);
        PRJ_TypeDIES_Label(entry - 1);
        return entry;
    }
    // These are entries counted from 1, so a target's Param is always one less.
    std::int32_t friction = 0;
    std::int32_t second_friction = 0;
    std::int32_t die_type = 0;
};

// Both popups: positions, identifiers, copy greyed in every language, texts by language.
TEST_F(ConditionItem, PopupTablesInEveryLanguage) {
    struct Case {
        int language;
        const char* rename;
        const char* properties;
    };
    const Case cases[] = {
        {0, "&Rename", "&Properties"},       {1, "&Rename", "&Properties"},
        {2, "重命名(&R)", "类型(&P)"},       {3, "重命名(&R)", "類型(&P)"},
        {4, "名前の変更(&R)", "タイプ(&P)"}, {5, "이름 바꾸기(&R)", "속성(&P)"},
        {9, "&Rename", "&Properties"},
    };
    const std::pair<const std::array<PRJ_Condition_Popup_Entry, 5>*, std::int32_t> popups[] = {
        {&PRJ_Friction_Popup_Entries(), 4091}, {&PRJ_TypeDIES_Popup_Entries(), 4101}};
    for (const auto& [entries, first] : popups) {
        std::vector<int> positions;
        for (const PRJ_Condition_Popup_Entry& e : *entries) {
            positions.push_back(e.Position);
            // The position has already been pushed, so size minus 1 is the index of this entry.
            // The five friction entries thus run from 4091 to 4095, and the die-type ones from
            // 4101 to 4105.
            EXPECT_EQ(e.Command, first + static_cast<std::int32_t>(positions.size()) - 1);
        }
        // Identifiers are consecutive but positions are not: 3 and 5 belong to no command, so an
        // index into the table must not be used as a menu position.
        EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6}));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            Language_Index = c.language;
            for (const PRJ_Condition_Popup_Entry& e : *entries)
                EXPECT_EQ(PRJ_Condition_Popup_Greyed(e), e.Position == 1);
            EXPECT_EQ(PRJ_Condition_Popup_Text((*entries)[0]), c.rename);
            EXPECT_EQ(PRJ_Condition_Popup_Text((*entries)[4]), c.properties);
        }
    }
    // The loop covers only the first and last entry, so the three between them are compared here,
    // in one language.
    Language_Index = 5;
    const auto& korean = PRJ_Friction_Popup_Entries();
    EXPECT_EQ(PRJ_Condition_Popup_Text(korean[1]), "복사하기(&C)");
    EXPECT_EQ(PRJ_Condition_Popup_Text(korean[2]), "지우기(&T)");
    EXPECT_EQ(PRJ_Condition_Popup_Text(korean[3]), "라이브러리에 저장(&L)");
}

// Rename starts label editing; copy, foreign identifiers and the other member's identifiers do nothing.
TEST_F(ConditionItem, CommandsRunOnlyTheirOwnIdentifiers) {
    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target f{1, friction - 1};
    PRJ_Tree_Target d{2, die_type - 1};
    // 4090 and 4096 lie just outside the friction range, 4092 is its copy, and 4101 and 4103
    // belong to the die type. The next line does the same from the other side.
    for (std::int32_t id : {4090, 4092, 4096, 4101, 4103, 0}) Menu_Popup_PRJ_Friction_Command(f, id);
    for (std::int32_t id : {4091, 4100, 4102, 4106}) Menu_Popup_PRJ_TypeDIES_Command(d, id);
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(recorder.Boxes.empty());
    Menu_Popup_PRJ_Friction_Command(f, PRJ_FRICTION_RENAME);
    Menu_Popup_PRJ_TypeDIES_Command(d, PRJ_TYPEDIES_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{friction - 1, die_type - 1}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
}

// A friction delete on a die-type item asks nothing; the die-type delete on it asks and deletes.
TEST_F(ConditionItem, DeleteOfOneMemberLeavesTheOthersItems) {
    Scoped_Hook_Recorder recorder;
    // One Yes is scripted for two calls. Had the friction delete asked, it would have used up the
    // answer meant for the die type.
    recorder.Script_Buttons({IDYES});
    PRJ_Tree_Target wrong{0, die_type - 1};
    PRJ_Friction_Delete(wrong);
    EXPECT_TRUE(recorder.Boxes.empty());
    const std::int32_t die_entry = Entry_Of(90);
    PRJ_Tree_Target die{0, die_entry - 1};
    PRJ_TypeDIES_Delete(die);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(PRJ.nTypeDIES, 0);
    Expect_Invariant();
}

// The dialog proposes the label in the kind's folder; the written copy is in N while the project
// record keeps its kgf; cancel writes nothing.
TEST_F(ConditionItem, ToLibraryWritesAConvertedCopy) {
    Library_Folder[2].Set("/lib/friction/");
    Library_Folder[6].Set("/lib/dies/");
    std::vector<std::string> written;
    std::vector<double> written_values;
    // The writer receives only a path; the data to write is in LIB at that moment. Recording the
    // value inside the hook captures the converted copy as it is written.
    PRJ_Set_Library_Friction_Writer([&](const std::string& path) {
        written.push_back(path);
        written_values.push_back(LIB.Friction.Unit);
    });
    PRJ_Set_Library_TypeDIES_Writer([&](const std::string& path) {
        written.push_back(path);
        written_values.push_back(LIB.TypeDIES.SpringData[0]);
        EXPECT_EQ(LIB.TypeDIES.Unit, 2);
    });
    bool cancel = true;
    std::vector<std::string> proposals;
    PRJ_Set_Condition_To_Library_Dialog_Hook([&] {
        // The kind tells the dialog which library row and folder apply, 2 for friction and 6 for
        // die types. Setting it to 0 is how the dialog reports a cancel.
        const int kind = File_Names.File_Kind;
        proposals.push_back(std::to_string(kind) + " " +
                            File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    PRJ_Tree_Target f{0, friction - 1};
    PRJ_Tree_Target d{0, die_type - 1};
    PRJ_Friction_To_Library(f);
    EXPECT_TRUE(written.empty());
    cancel = false;
    Menu_Popup_PRJ_Friction_Command(f, PRJ_FRICTION_TO_LIBRARY);
    Menu_Popup_PRJ_TypeDIES_Command(d, PRJ_TYPEDIES_TO_LIBRARY);
    // Three proposals but only two written paths: the first friction call was cancelled after its
    // name had been proposed.
    EXPECT_EQ(proposals, (std::vector<std::string>{"2 /lib/friction/u=0.1", "2 /lib/friction/u=0.1",
                                                   "6 /lib/dies/k=10"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/friction/u=0.1", "/lib/dies/k=10"}));
    ASSERT_EQ(written_values.size(), 2u);
    EXPECT_EQ(written_values[0], 2);                   // friction: only the unit byte
    // 10 kgf times 9.80665 gives 98.0665 in N, while the project record checked below still holds
    // 10 with unit 1.
    EXPECT_DOUBLE_EQ(written_values[1], 10 * 9.80665); // die type: forces in N
    EXPECT_EQ(PRJ.Friction(1).Unit, 1);
    EXPECT_EQ(PRJ.TypeDIES(1).Unit, 1);
    EXPECT_EQ(PRJ.TypeDIES(1).SpringData[0], 10);

    // Without a writer the user is told it is not available.
    PRJ_Set_Library_Friction_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    PRJ_Friction_To_Library(f);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// OK commits and relabels (Coulomb to constant shear: 70 to 71, "u=" to "m="); cancel changes nothing.
TEST_F(ConditionItem, PropertiesCommitOnlyOnOk) {
    std::vector<std::int32_t> updated;
    std::vector<Tree_Node_Key> activated;
    PRJ_Set_Tree_Update_Item_Sink([&](PRJ_Tree_Target& item) { updated.push_back(item.Param); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { activated.push_back(node); });
    PRJ_Tree_Target item{9, friction - 1};
    {
        // Without a dialog the user is told it is not available, and nothing changes.
        Scoped_Hook_Recorder recorder;
        PRJ_Friction_Properties(item);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
    }
    Set_Friction_Dialog_Hook([] {
        // The dialog changes its working record and then returns 0, so the test shows that a
        // cancelled edit does not reach the project record.
        PRJ_Friction_Work.FrictionModel = 2;
        return 0;
    });
    PRJ_Friction_Properties(item);
    EXPECT_EQ(PRJ.Friction(1).FrictionModel, 1);
    EXPECT_EQ(PRJ.Tree_Item.Kind(friction), 70);
    EXPECT_EQ(Label(friction), "u=0.1");
    EXPECT_TRUE(updated.empty());
    // Node 9 is activated once for the call without a dialog and once for the cancelled one, so
    // the tree is activated again even when nothing was committed.
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{9, 9}));

    LIB.Friction.Name.Set("Picked in the browser");
    Set_Friction_Dialog_Hook([] {
        // The cancelled dialog left 2 in this working record. Finding 1 here shows that it is
        // filled again from the project record on each opening.
        EXPECT_EQ(PRJ_Friction_Work.FrictionModel, 1); // the dialog edits a copy of the item's record
        PRJ_Friction_Work.FrictionModel = 2;
        PRJ_Friction_Work.ShearFactor = 0.25;
        return 1;
    });
    Menu_Popup_PRJ_Friction_Command(item, PRJ_FRICTION_PROPERTIES);
    EXPECT_EQ(LIB.Friction.Name.View(), "Picked in the browser"); // the browser's record is not the dialog's
    EXPECT_EQ(PRJ.Friction(1).FrictionModel, 2);
    EXPECT_EQ(PRJ.Tree_Item.Kind(friction), 71);
    EXPECT_EQ(Label(friction), "m=0.25");
    EXPECT_EQ(updated, (std::vector<std::int32_t>{friction - 1}));
    EXPECT_EQ(PRJ.Pending_Item, 0);

    // A spring die that becomes a force limit: kind 90 to 93, "k=" to "F=".
    Set_TypeDIES_Dialog_Hook([] {
        LIB.TypeDIES.TypeDIESModel = 4;
        return 1;
    });
    PRJ_Tree_Target die{3, die_type - 1};
    Menu_Popup_PRJ_TypeDIES_Command(die, PRJ_TYPEDIES_PROPERTIES);
    EXPECT_EQ(PRJ.TypeDIES(1).TypeDIESModel, 4);
    EXPECT_EQ(PRJ.Tree_Item.Kind(die_type), 93);
    // The value shown moves from the spring constant to the second number: "k=10" came from
    // SpringData[0], and 2 is what the fixture put in SpringData[1].
    EXPECT_EQ(Label(die_type), "F=2");
    Expect_Invariant();
}

} // namespace
