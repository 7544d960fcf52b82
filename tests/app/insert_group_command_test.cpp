// The document menu's Insert, Workpiece / Upper Die / Lower Die / Symmetry Plane commands append the
// group or symmetry item to the stage of the project pane's selection.
#include "app/shell.h"
#include "app/tool_commands.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"
#include "model/tree/symmetry_item_commands.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Checks which stage receives the tree item that an Insert command appends, by running
// Insert_Menu_Command against a freshly built project tree. The tests steer it through one shared
// value: they store a tree entry number in the fixture's selection, and the caret sink installed
// during setup hands that number to the command. Results are read back from the global PRJ tree,
// or from a recorded caption callback. The modules must be initialised before the tree is added,
// and the sink must be in place before a command runs.
class Insert_Group_Command : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_MDI(0);
        Language_Index = LANGUAGE_ENGLISH;
        tree_commands_fixture::Add_Process_Tree(2);
        PRJ_Set_Tree_Caret_Sink([this] { return selected; });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture's address, so it is dropped before the fixture is
        // destroyed.
        PRJ_Set_Tree_Caret_Sink(nullptr);
        // Drops the caption callback, which refers to a vector local to the test body that has
        // already ended.
        PRJ_SYMM_Set_Acts({});
        Init_Module_MDI(0);
        Init_Module_PRE(0);
        Init_Module_PRJ(0);
    }
    // Finds the n-th entry of a kind in tree order, counting from 1, or 0 if there are fewer. The
    // count drops on matching entries alone, so Entry_Of(PRJ_ITEM_STAGE, 2) passes the first stage
    // and returns the second.
    static std::int32_t Entry_Of(std::int32_t kind, int n = 1) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) == kind && --n == 0) return i;
        return 0;
    }
    // Read afresh each time the sink is called, so a test may change it between commands; 0 means
    // nothing is selected.
    std::int32_t selected = 0;
};

TEST_F(Insert_Group_Command, AppendsToTheStageOfTheSelection) {
    struct Case {
        const char* name;
        std::int32_t command;
        std::int32_t selected_kind; // kind of the selected entry (its first one, or of stage 2), -1 none
        int stage;                  // the stage that gets the item, 0 none
        std::int32_t kind;
        const char* label;
    };
    const Case cases[] = {
        {"workpiece, stage 2 selected", 2410, PRJ_ITEM_STAGE, 2, PRJ_ITEM_WORKPIECE, "Workpiece2"},
        {"upper die, stage 2's forming item", 2420, PRJ_ITEM_FORMING, 2, PRJ_ITEM_UPPER_DIE, "Upper Die2"},
        {"lower die, the root: the first stage", 2430, PRJ_ITEM_ROOT, 1, PRJ_ITEM_LOWER_DIE, "Lower Die2"},
        {"symmetry, stage 1's workpiece group", 2440, PRJ_ITEM_WORKPIECE, 1, PRJ_ITEM_SYMMETRY,
         "Symm_Axis (0)"},
        {"the process control: no stage below it", 2410, PRJ_ITEM_PROCESS, 0, 0, ""},
        {"nothing selected", 2410, -1, 0, 0, ""},
        {"another Insert command", 2400 + 5, PRJ_ITEM_STAGE, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the tree for each case, so that items appended by an earlier case don't shift
        // the counts or labels.
        SetUp();
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        if (c.selected_kind < 0)
            selected = 0;
        else if (c.selected_kind == PRJ_ITEM_STAGE || c.selected_kind == PRJ_ITEM_FORMING)
            selected = Entry_Of(c.selected_kind, 2);
        else
            selected = Entry_Of(c.selected_kind);
        const std::int32_t before = t.nItem;
        Insert_Menu_Command(c.command);
        if (c.stage == 0) {
            EXPECT_EQ(t.nItem, before);
            continue;
        }
        // Must stop the test on failure, because the checks below take the last entry to be the
        // new one.
        ASSERT_EQ(t.nItem, before + 1);
        EXPECT_EQ(t.Kind(t.nItem), c.kind);
        // Parent_ID counts from 0 while entries count from 1, hence the + 1.
        EXPECT_EQ(t.Parent_ID(t.nItem) + 1, Entry_Of(PRJ_ITEM_STAGE, c.stage));
        EXPECT_EQ(std::string(t.Name(t.nItem).View()), c.label);
        // The high word of the command word is ignored.
        SetUp();
        selected = Entry_Of(PRJ_ITEM_STAGE, c.stage);
        // For 2410 this passes 65536 + 2410 = 67946, which must act as 2410 does.
        Insert_Menu_Command((1 << 16) | c.command);
        EXPECT_EQ(t.nItem, before + 1);
    }
    PRJ_Set_Tree_Caret_Sink(nullptr);
    // A real stage is selected here, so the missing sink is what leaves the command without a
    // selection.
    selected = Entry_Of(PRJ_ITEM_STAGE);
    const std::int32_t before = PRJ.Tree_Item.nItem;
    Insert_Menu_Command(2410); // no pane: no selection
    EXPECT_EQ(PRJ.Tree_Item.nItem, before);
}

// After the symmetry item was appended, the project window that shows it is captioned again.
TEST_F(Insert_Group_Command, SymmetryPlaneBringsItsProjectWindowForward) {
    std::vector<std::pair<std::int32_t, std::string>> captions;
    PRJ_SYMM_Acts acts;
    acts.Caption = [&](std::int32_t doc, std::string_view caption) { captions.emplace_back(doc, caption); };
    PRJ_SYMM_Set_Acts(acts);
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.nMDI = 1;
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(1).Sub_Kind = PRJ_ITEM_SYMMETRY;
    // Matches the number in the new item's label, "Symm_Axis (0)"; the window itself sits in slot
    // 1, the document number the caption callback is expected to receive.
    MDI.MDI_Table(1).Index = 0;
    selected = Entry_Of(PRJ_ITEM_STAGE, 2);
    Insert_Menu_Command(2440);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].first, 1);
    EXPECT_EQ(captions[0].second, "Project->Symmetry Plane - Symm_Axis (0)");
}

} // namespace
