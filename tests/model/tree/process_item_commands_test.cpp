/*
 * Checks the copying of process records, the single-entry popup of the process item and its
 * properties dialog. The dialog works on the global Process_Edit: PRJ.Process is copied into it,
 * the hook edits it, and a non-zero answer copies it back. Both copies leave three fields of their
 * target alone, and Copied builds the record expected after such a copy. Records filled from
 * different seeds make a field that was missed, or wrongly taken over, show up in the comparison.
 */
#include "model/tree/process_item_commands.h"

#include "model/records/process_record.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// A record whose every field differs from the defaults and from Process_Item_Commands_Filled(seed) of another
// seed.
Process Process_Item_Commands_Filled(int seed) {
    Process p;
    p.Name.Set("Process " + std::to_string(seed));
    // Walks the 18 integers of Control as one array from its first member, so they have to stay
    // adjacent and of this type. Seed 2 gives 200 to 217.
    std::int32_t* control = &p.Control.Control_Int_1;
    for (int i = 0; i < 18; ++i) control[i] = seed * 100 + i;
    p.Velocity_Pressure_Error = seed + 0.1;
    p.FE_Error = seed + 0.2;
    p.First_Step = seed + 1;
    p.Last_Step = seed + 2;
    p.Remeshing_Type = seed + 3;
    p.Angle_Max = seed + 0.3;
    p.Distortion = seed + 0.4;
    p.Penetration = seed + 0.5;
    p.Expansion = seed + 0.6;
    p.After_Remeshing = seed + 4;
    p.Local_Remeshing = seed + 5;
    p.Node_Separation_Step = seed + 6;
    p.Contact_R1 = seed + 0.7;
    p.Contact_R2 = seed + 0.8;
    // The index is part of each value, so an element copied to the wrong place shows as well as
    // one not copied. Expert_R[29] is 2.029 for seed 1 and 4.029 for seed 2.
    for (int i = 0; i < PROCESS_EXPERT_I_SIZE; ++i) p.Expert_I[i] = seed * 1000 + i;
    for (int i = 0; i < PROCESS_DAMAGE_SIZE; ++i) p.Damage_Constant[i] = seed + i / 100.0;
    for (int i = 0; i < PROCESS_EXPERT_R_SIZE; ++i) p.Expert_R[i] = seed * 2 + i / 1000.0;
    for (int i = 0; i < PROCESS_SOLVER_REAL_SIZE; ++i) p.Solver_Real[i] = seed * 3 + i / 10.0;
    // The two flags are opposites and depend on whether the seed is odd: seed 1 gives 1 and 0,
    // seed 2 gives 0 and 1. Seeds 1 and 3 share the same flags.
    p.Save_Remeshing_Default = static_cast<std::uint8_t>(seed % 2);
    p.Save_Solver_Default = static_cast<std::uint8_t>((seed + 1) % 2);
    return p;
}

// What a copy of `from` over `to` leaves: everything of `from` but the fields the target keeps.
Process Copied(const Process& from, const Process& to) {
    Process expected = from;
    expected.Local_Remeshing = to.Local_Remeshing;
    expected.Save_Remeshing_Default = to.Save_Remeshing_Default;
    expected.Save_Solver_Default = to.Save_Solver_Default;
    return expected;
}

TEST(ProcessRecordCopy, EveryFieldButTheTargetsLocalRemeshing) {
    const Process from = Process_Item_Commands_Filled(1);
    Process to = Process_Item_Commands_Filled(2);
    const Process before = to;
    Process_Record_Copy(from, to);
    EXPECT_EQ(to, Copied(from, before));
    // Seed 2 gives 2 + 5 = 7, the target's own value; the source would have brought 6.
    EXPECT_EQ(to.Local_Remeshing, 7);
    EXPECT_EQ(to.Expert_R[29], from.Expert_R[29]);
    EXPECT_EQ(to.Solver_Real[2], from.Solver_Real[2]);
    EXPECT_EQ(to.Name.View(), "Process 1");
    // Onto itself nothing changes.
    Process_Record_Copy(to, to);
    EXPECT_EQ(to, Copied(from, before));
}

TEST(ProcessPopup, OneEntryInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char* text;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "&Properties"},
        {LANGUAGE_KOREAN, "속성(&P)"},
        {LANGUAGE_JAPANESE, "タイプ(&P)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "類型(&P)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "类型(&P)"},
        {1, "&Properties"},
        {99, "&Properties"},
    };
    // An assertion rather than an expectation, because entry 0 is read right after it.
    ASSERT_EQ(PRJ_Process_Popup_Entries().size(), 1u);
    const PRJ_Process_Popup_Entry& e = PRJ_Process_Popup_Entries()[0];
    EXPECT_EQ(e.Position, 0);
    EXPECT_EQ(e.Command, 4301);
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Process_Popup_Text(e), c.text) << c.language;
    }
    // The language is global, so it is put back for the tests that run later.
    Language_Index = LANGUAGE_ENGLISH;
}

class ProcessItem : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        project = Process_Item_Commands_Filled(1);
        // The two global records start out different, seed 1 in the project and seed 2 in the
        // working copy, so a copy that did not happen is visible.
        PRJ.Process = project;
        Process_Edit = Process_Item_Commands_Filled(2);
        edit_before = Process_Edit;
        item = Target_Of(Entry_Of(PRJ_ITEM_PROCESS));
        item.Node = 4711;
    }
    void TearDown() override {
        Set_Process_Dialog_Hook(nullptr);
        Project::TearDown();
    }
    // These two keep the starting values of the global records, so that a test can restore them
    // between runs and compare against them.
    Process project;
    Process edit_before;
    PRJ_Tree_Target item;
};

// The dialog edits every field of the working copy; only a non-zero answer takes the copy back, and
// only after the dialog has closed. The local remeshing value of neither record moves.
TEST_F(ProcessItem, ConfirmTakesTheWorkingCopyBackCancelLeavesTheProject) {
    // Item 0 is the root of the tree, so the process item has to come after it.
    ASSERT_GE(item.Param, 1);
    // The answer 2 shows that any non-zero value confirms, not just 1.
    for (const int answer : {0, 1, 2}) {
        PRJ.Process = project;
        Process_Edit = edit_before;
        PRJ.Pending_Item = 0;
        const Process edited = Process_Item_Commands_Filled(3);
        int runs = 0;
        Set_Process_Dialog_Hook([&] {
            ++runs;
            // When the dialog opens, the working copy already holds the project's values but keeps
            // its own local remeshing value, 7 from seed 2.
            EXPECT_EQ(Process_Edit, Copied(project, edit_before));
            // The node counts as pending for as long as the dialog runs.
            EXPECT_EQ(PRJ.Pending_Item, item.Node);
            Process_Edit = edited;
            EXPECT_EQ(PRJ.Process, project); // nothing is taken over while the dialog runs
            return answer;
        });
        PRJ_Process_Properties(item);
        EXPECT_EQ(runs, 1);
        if (answer == 0)
            EXPECT_EQ(PRJ.Process, project);
        else
            EXPECT_EQ(PRJ.Process, Copied(edited, project)) << answer;
        // Seed 1 gives 6 here; the 8 of the edited record must not arrive, whether the dialog was
        // confirmed or cancelled.
        EXPECT_EQ(PRJ.Process.Local_Remeshing, project.Local_Remeshing);
    }
}

// Only the Properties command runs the dialog; without a dialog the user is told so and the project
// record stays as it was.
TEST_F(ProcessItem, PopupCommandsAndMissingDialog) {
    int runs = 0;
    Set_Process_Dialog_Hook([&] {
        ++runs;
        Process_Edit = Process_Item_Commands_Filled(3);
        return 1;
    });
    // 4300 and 4302 are the direct neighbours of 4301, the command of the one popup entry.
    for (const std::int32_t other : {0, 4100, 4300, 4302}) PRJ_Process_Popup_Command(item, other);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(PRJ.Process, project);
    PRJ_Process_Popup_Command(item, PRJ_PROCESS_PROPERTIES);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PRJ.Process, Copied(Process_Item_Commands_Filled(3), project));

    Set_Process_Dialog_Hook(nullptr);
    PRJ.Process = project;
    // Collects the message boxes raised from here on, so the text shown to the user can be
    // checked.
    Scoped_Hook_Recorder recorder;
    PRJ_Process_Properties(item);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text,
              "The process-control dialog is not available in this version of the program.");
    EXPECT_EQ(PRJ.Process, project);
}

} // namespace
