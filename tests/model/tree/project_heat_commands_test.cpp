// The workpiece-heat and die-heat items of the project tree: the popup tables, delete, the library
// copy and the properties dialog on the working record.
#include "model/tree/project_heat_commands.h"

#include "model/conditions/condition_record_copies.h"
#include "model/records/library_browser.h"
#include "model/records/project_conditions.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/die_tree_items.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

class HeatItem : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        ASSERT_NE(Entry_Of(10), 0);
        first = Add_Heat(Entry_Of(10), "", 0, 20.0);
        second = Add_Heat(Entry_Of(10), "Furnace/../air", 1, 35.0);
        PRJ_Set_Tree_Reactivate_Sink([this](Tree_Node_Key node) { activated.push_back(node); });
    }
    void TearDown() override {
        PRJ_Set_HeatWPCS_Dialog_Hook(nullptr);
        PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(nullptr);
        PRJ_Set_Library_HeatWPCS_Writer(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        PRJ_HeatWPCS_Work = HeatWPCS{};
        LIB.HeatWPCS = HeatWPCS{};
        Project::TearDown();
    }
    // Appends a workpiece-heat record and its item below `group` the way the tree builds them.
    static std::int32_t Add_Heat(std::int32_t group, const std::string& name, int named, double ambient) {
        const std::int32_t n = PRJ.nHeatWPCS + 1;
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, n);
        HeatWPCS& h = PRJ.HeatWPCS(n);
        h.Name.Set(name);
        h.FromLibrary = static_cast<std::uint8_t>(named);
        h.Unit = 1;
        h.Ambient[0] = ambient;
        PRJ_Tree_Add_HeatWPCS(n, group - 1);
        return Entry_Of(80, n);
    }
    std::int32_t first = 0, second = 0;
    std::vector<Tree_Node_Key> activated;
};

// Positions, identifiers, the greyed copy and the texts by language (1 and unknown values English).
TEST_F(HeatItem, PopupTableInEveryLanguage) {
    const auto& entries = PRJ_HeatWPCS_Popup_Entries();
    std::vector<int> positions;
    std::vector<std::int32_t> commands;
    for (const PRJ_Condition_Popup_Entry& e : entries) {
        positions.push_back(e.Position);
        commands.push_back(e.Command);
        EXPECT_EQ(PRJ_Condition_Popup_Greyed(e), e.Position == 1);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6}));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4116, 4117, 4118, 4119, 4120}));
    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
        {1, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
        {2, {"重命名(&R)", "复制(&C)", "删除(&T)", "保存到库(&L)", "类型(&P)"}},
        {3, {"重命名(&R)", "複製(&C)", "删除(&T)", "保存到庫(&L)", "類型(&P)"}},
        {4, {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "ライブラリに保存(&L)", "タイプ(&P)"}},
        {5, {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "라이브러리에 저장(&L)", "속성(&P)"}},
        {9, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        std::vector<std::string> texts;
        for (const PRJ_Condition_Popup_Entry& e : entries) texts.emplace_back(PRJ_Condition_Popup_Text(e));
        EXPECT_EQ(texts, c.texts) << c.language;
    }
}

// Rename starts label editing, copy only activates the item again, other identifiers do nothing.
TEST_F(HeatItem, RenameCopyAndForeignIdentifiers) {
    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target item{7, first - 1};
    for (std::int32_t id : {4115, 4121, 4091, 0}) PRJ_HeatWPCS_Command(item, id);
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(activated.empty());
    PRJ_HeatWPCS_Command(item, PRJ_HEATWPCS_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{first - 1}));
    PRJ_HeatWPCS_Command(item, PRJ_HEATWPCS_COPY);
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{7}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
    EXPECT_EQ(PRJ.nHeatWPCS, 2);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The dialog proposes the label, made a safe file name, in the workpiece-heat library folder; the
// record goes through the working record into the browser's record; cancel writes nothing.
TEST_F(HeatItem, ToLibraryWritesTheItemsRecord) {
    Library_Folder[4].Set("/lib/heat/");
    std::vector<std::string> written;
    PRJ_Set_Library_HeatWPCS_Writer([&](const std::string& path) {
        written.push_back(path);
        EXPECT_EQ(LIB.HeatWPCS.Ambient[0], 35.0);
        EXPECT_EQ(LIB.HeatWPCS.Unit, 1); // workpiece heat keeps its unit byte
    });
    bool cancel = true;
    std::vector<std::string> proposals;
    PRJ_Set_HeatWPCS_To_Library_Dialog_Hook([&] {
        const int kind = File_Names.File_Kind;
        proposals.push_back(std::to_string(kind) + " " +
                            File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    PRJ_Tree_Target item{0, second - 1};
    PRJ_HeatWPCS_To_Library(item);
    EXPECT_TRUE(written.empty());
    cancel = false;
    PRJ_HeatWPCS_Command(item, PRJ_HEATWPCS_TO_LIBRARY);
    EXPECT_EQ(proposals, (std::vector<std::string>{"4 /lib/heat/Furnaceair", "4 /lib/heat/Furnaceair"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/heat/Furnaceair"}));
    EXPECT_EQ(PRJ_HeatWPCS_Work.Ambient[0], 35.0);
    EXPECT_EQ(PRJ.HeatWPCS(2).Ambient[0], 35.0);
    EXPECT_TRUE(activated.empty()); // the tree is not activated again

    // Without a writer the user is told it is not available.
    PRJ_Set_Library_HeatWPCS_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    PRJ_HeatWPCS_To_Library(item);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// The dialog sees the record with its unset values defaulted; cancel leaves the record unset (the
// working record keeps the defaults and edits), OK copies the working record back.
TEST_F(HeatItem, PropertiesEditTheWorkingRecord) {
    HeatWPCS defaulted = PRJ.HeatWPCS(1);
    defaulted.Ambient[0] = 0.0;
    PRJ.HeatWPCS(1).Ambient[0] = 0.0; // every value unset
    HeatWPCS_Defaults(defaulted);
    const HeatWPCS unset = PRJ.HeatWPCS(1);
    PRJ_Tree_Target item{5, first - 1};
    {
        // Without a dialog the user is told it is not available, and nothing changes.
        Scoped_Hook_Recorder recorder;
        PRJ_HeatWPCS_Properties(item);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
        EXPECT_EQ(PRJ.HeatWPCS(1).Convection[0], 0.0);
    }
    std::vector<double> seen;
    PRJ_Set_HeatWPCS_Dialog_Hook([&](HeatWPCS& work) {
        EXPECT_EQ(&work, &PRJ_HeatWPCS_Work);
        EXPECT_EQ(PRJ.Pending_Item, 5);
        seen = {work.Ambient[0], work.Ambient[1], work.Convection[0], work.Radiation[1], work.PhaseTime[3]};
        work.Ambient[1] = 55.0;
        return 0;
    });
    PRJ_HeatWPCS_Properties(item);
    EXPECT_EQ(seen, (std::vector<double>{defaulted.Ambient[0], defaulted.Ambient[1], defaulted.Convection[0],
                                         defaulted.Radiation[1], defaulted.PhaseTime[3]}));
    EXPECT_EQ(seen[0], 80.0);
    EXPECT_EQ(PRJ.HeatWPCS(1).Ambient[1], unset.Ambient[1]);
    EXPECT_EQ(PRJ.HeatWPCS(1).Convection[0], 0.0);
    EXPECT_EQ(PRJ_HeatWPCS_Work.Ambient[1], 55.0);
    EXPECT_EQ(PRJ_HeatWPCS_Work.Convection[0], defaulted.Convection[0]);

    PRJ_Set_HeatWPCS_Dialog_Hook([](HeatWPCS& work) {
        work.Ambient[1] = 66.0;
        return 1;
    });
    PRJ_HeatWPCS_Command(item, PRJ_HEATWPCS_PROPERTIES);
    EXPECT_EQ(PRJ.HeatWPCS(1).Ambient[1], 66.0);
    EXPECT_EQ(PRJ.HeatWPCS(1).Convection[0], defaulted.Convection[0]);
    EXPECT_EQ(PRJ.HeatWPCS(2).Ambient[0], 35.0); // the other record is untouched
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{5, 5, 5}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
    EXPECT_EQ(Label(first), "HeatWPCS1"); // the label is the pane's

    // An item whose ordinal names no record does nothing.
    PRJ.Tree_Item.Ordinal(second) = 9;
    PRJ_Tree_Target stray{6, second - 1};
    PRJ_HeatWPCS_Properties(stray);
    EXPECT_EQ(activated.size(), 3u);
}

// Die heat items below the upper-die group of one stage.
class DieHeatItem : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        group = Entry_Of(12);
        ASSERT_NE(group, 0);
        first = Add_Heat("", 0, 0.0, 0.0);
        second = Add_Heat("Hot die", 1, 250.0, 0.04);
        PRJ_Set_Tree_Reactivate_Sink([this](Tree_Node_Key node) { activated.push_back(node); });
    }
    void TearDown() override {
        PRJ_Set_HeatDIES_Dialog_Hook(nullptr);
        PRJ_Set_HeatDIES_To_Library_Dialog_Hook(nullptr);
        PRJ_Set_Library_HeatDIES_Writer(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        PRJ_HeatDIES_Work = HeatDIES{};
        LIB.HeatDIES = HeatDIES{};
        Project::TearDown();
    }
    // Appends a die-heat record in kgf and mm and its item below the upper-die group.
    std::int32_t Add_Heat(const std::string& name, int named, double temperature, double coefficient) {
        const std::int32_t n = PRJ.nHeatDIES + 1;
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, n);
        HeatDIES& h = PRJ.HeatDIES(n);
        h.Name.Set(name);
        h.FromLibrary = static_cast<std::uint8_t>(named);
        h.Unit = 1;
        h.InitialTemp = temperature;
        h.ContactCoefficient = coefficient;
        PRJ_Tree_Add_HeatDIES(group - 1);
        return Entry_Of(81, n);
    }
    std::int32_t group = 0, first = 0, second = 0;
    std::vector<Tree_Node_Key> activated;
};

// The die-heat popup: its own identifiers at the positions of the workpiece-heat popup, copy greyed;
// rename edits the label, copy only activates, the workpiece-heat identifiers do nothing here.
TEST_F(DieHeatItem, PopupTableAndCommandDispatch) {
    std::vector<int> positions;
    std::vector<std::int32_t> commands;
    std::vector<std::string> texts;
    Language_Index = LANGUAGE_KOREAN;
    for (const PRJ_Condition_Popup_Entry& e : PRJ_HeatDIES_Popup_Entries()) {
        positions.push_back(e.Position);
        commands.push_back(e.Command);
        texts.emplace_back(PRJ_Condition_Popup_Text(e));
        EXPECT_EQ(PRJ_Condition_Popup_Greyed(e), e.Position == 1);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6}));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4111, 4112, 4113, 4114, 4115}));
    EXPECT_EQ(texts, (std::vector<std::string>{"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)",
                                               "라이브러리에 저장(&L)", "속성(&P)"}));

    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    std::vector<int> dialogs;
    PRJ_Set_HeatDIES_Dialog_Hook([&](HeatDIES&) { return dialogs.push_back(1), 0; });
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target item{7, second - 1};
    for (std::int32_t id : {4110, 4116, 4118, 4120, 0}) PRJ_HeatDIES_Command(item, id);
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(activated.empty());
    EXPECT_TRUE(dialogs.empty());
    PRJ_HeatDIES_Command(item, PRJ_HEATDIES_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{second - 1}));
    PRJ_HeatDIES_Command(item, PRJ_HEATDIES_COPY);
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{7}));
    PRJ_HeatDIES_Command(item, PRJ_HEATDIES_PROPERTIES);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(PRJ.nHeatDIES, 2);
    EXPECT_TRUE(recorder.Boxes.empty());

    // A workpiece-heat item is no die-heat item: its commands here do nothing.
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
    PRJ_Tree_Add_HeatWPCS(1, Entry_Of(10) - 1);
    PRJ_Tree_Target wpcs{0, Entry_Of(80) - 1};
    recorder.Script_Buttons({IDYES});
    PRJ_HeatDIES_Delete(wpcs);
    Open_Dialog_Heat_PRJ(wpcs);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(PRJ.nHeatWPCS, 1);
}

// An unnamed die heat is labelled by its ordinal, one from the library by its name.
TEST_F(DieHeatItem, ItemsAreLabelledByOrdinalOrLibraryName) {
    EXPECT_EQ(Label(first), "HeatDIES1");
    EXPECT_EQ(Label(second), "Hot die");
}

// To library proposes the label in the die-heat library folder and writes the record with the unit
// byte 2, leaving the project record in its own units; cancel writes and changes nothing.
TEST_F(DieHeatItem, ToLibraryWritesTheItemsRecordInNewtons) {
    Library_Folder[5].Set("/lib/die heat/");
    LIB.HeatDIES.InitialTemp = 99.0; // what the browser held before
    struct Written {
        std::string path;
        double temperature, coefficient;
        int unit;
        bool operator==(const Written&) const = default;
    };
    std::vector<Written> written;
    PRJ_Set_Library_HeatDIES_Writer([&](const std::string& path) {
        const HeatDIES& h = LIB.HeatDIES;
        written.push_back({path, h.InitialTemp, h.ContactCoefficient, h.Unit});
    });
    bool cancel = true;
    std::vector<std::string> proposals;
    PRJ_Set_HeatDIES_To_Library_Dialog_Hook([&] {
        const int kind = File_Names.File_Kind;
        proposals.push_back(std::to_string(kind) + " " +
                            File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    PRJ_Tree_Target item{0, second - 1};
    PRJ_HeatDIES_To_Library(item);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(LIB.HeatDIES.InitialTemp, 99.0);
    EXPECT_EQ(PRJ_HeatDIES_Work.InitialTemp, 0.0);

    cancel = false;
    PRJ_HeatDIES_Command(item, PRJ_HEATDIES_TO_LIBRARY);
    // An unnamed item proposes its generated label.
    PRJ_Tree_Target unnamed{0, first - 1};
    PRJ_HeatDIES_To_Library(unnamed);
    EXPECT_EQ(proposals, (std::vector<std::string>{"5 /lib/die heat/Hot die", "5 /lib/die heat/Hot die",
                                                   "5 /lib/die heat/HeatDIES1"}));
    EXPECT_EQ(written, (std::vector<Written>{{"/lib/die heat/Hot die", 250.0, 0.04, 2},
                                             {"/lib/die heat/HeatDIES1", 0.0, 0.0, 2}}));
    EXPECT_EQ(PRJ_HeatDIES_Work.Unit, 2);
    EXPECT_EQ(PRJ.HeatDIES(2).Unit, 1);
    EXPECT_EQ(PRJ.HeatDIES(2).InitialTemp, 250.0);
    EXPECT_TRUE(activated.empty());
}

// The dialog sees the unset values filled (150 C, 0.03); Cancel keeps the record's zeros, OK writes the
// dialog's values into the item's record only.
TEST_F(DieHeatItem, PropertiesOpenWithDefaultsAndCommitOnlyOnOk) {
    PRJ_Tree_Target item{5, first - 1};
    struct Case {
        int answer;
        double temperature, coefficient; // the record afterwards
    };
    const Case cases[] = {{0, 0.0, 0.0}, {1, 175.0, 0.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<double> seen;
        PRJ_Set_HeatDIES_Dialog_Hook([&](HeatDIES& work) {
            EXPECT_EQ(&work, &PRJ_HeatDIES_Work);
            EXPECT_EQ(PRJ.Pending_Item, 5);
            seen = {work.InitialTemp, work.ContactCoefficient};
            work.InitialTemp = 175.0;
            return c.answer;
        });
        activated.clear();
        PRJ_HeatDIES_Command(item, PRJ_HEATDIES_PROPERTIES);
        EXPECT_EQ(seen, (std::vector<double>{150.0, 0.03}));
        EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, c.temperature);
        EXPECT_EQ(PRJ.HeatDIES(1).ContactCoefficient, c.coefficient);
        EXPECT_EQ(PRJ.HeatDIES(2).InitialTemp, 250.0);
        EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{5}));
        EXPECT_EQ(PRJ.Pending_Item, 0);
        // Back to unset for the next case.
        PRJ.HeatDIES(1).InitialTemp = 0.0;
        PRJ.HeatDIES(1).ContactCoefficient = 0.0;
    }

    // Without a dialog the user is told it is not available; an item whose ordinal names no record
    // does nothing.
    PRJ_Set_HeatDIES_Dialog_Hook(nullptr);
    Scoped_Hook_Recorder recorder;
    Open_Dialog_Heat_PRJ(item);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
    PRJ.Tree_Item.Ordinal(second) = 9;
    PRJ_Tree_Target stray{6, second - 1};
    Open_Dialog_Heat_PRJ(stray);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
}

} // namespace
