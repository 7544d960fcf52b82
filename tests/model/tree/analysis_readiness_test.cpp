// Whether the shown result allows the springback analysis of a workpiece group or the structural
// analysis of a lower-die group, the prefilled body records, and the element-type answers kept per
// result file.
#include "model/tree/analysis_readiness.h"

#include "mesh/analysis_records.h"
#include "model/post_view/result_element_type.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/tree/die_group_commands.h"
#include "platform/log.h"
#include "tests/model/analysis_group_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using analysis_group_fixture::Steps_List;

class Readiness : public analysis_group_fixture::Project {
protected:
    static std::int32_t Springback(const PRJ_Tree_Target& item) {
        std::int32_t ready = -1;
        PRJ_Type_WPCS_Springback_Prepare(item, ready);
        return ready;
    }
    static std::int32_t Die(const PRJ_Tree_Target& item) {
        std::int32_t ready = -1;
        PRJ_Type_LDIE_Die_Analysis_Prepare(item, ready);
        return ready;
    }
    static bool Two_D() { return PRJ_Type_Is_2D(PRJ.Info.Type); }
    static const Analysis_Setting& Die_Setting() {
        return Two_D() ? E2D.Die_Run.Setting : E3D.Die_Run.Setting;
    }
    static std::string Die_Name() {
        return std::string(Two_D() ? E2D.Die_Run.File_Name.View() : E3D.Die_Run.File_Name.View());
    }
    static std::int32_t Die_Stage() { return Two_D() ? E2D.Die_Run.Stage_Number : E3D.Die_Run.Stage_Number; }
    static std::string Spring_Name() {
        return std::string(Two_D() ? E2D.Spring_Run.File_Name.View() : E3D.Spring_Run.File_Name.View());
    }
    // Marks both body records so that a reset shows.
    static void Stale() {
        for (E3D_Run* r : {&E3D.Die_Run, &E3D.Spring_Run}) {
            r->File_Name.Set("stale");
            r->File_Path.Set("stale");
            r->File_Count = 3;
            r->Setting.Body_Index = 77;
        }
        for (E2D_Run* r : {&E2D.Die_Run, &E2D.Spring_Run}) {
            r->File_Name.Set("stale");
            r->File_Path.Set("stale");
            r->File_Count = 3;
            r->Setting.Body_Index = 77;
        }
    }
};

// The 2-D die check: the first lower die of stage 1 after one upper die.
TEST_F(Readiness, Two_D_Lower_Die_Of_Stage_One) {
    PRJ.Info.Type = 2;
    Insert_Stage();
    Steps({{1, 1}, {1, 1}});
    std::vector<std::string> log;
    Log_Capture(&log);
    const std::int32_t ready = Die(Target_Of(Entry_Of(14)));
    Log_Capture(nullptr);
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(Die_Name(), "lower_die 1");
    EXPECT_EQ(Die_Setting().Body_Index_Copy, 2);
    EXPECT_EQ(Die_Setting().Body_Index, 2);
    EXPECT_EQ(Die_Setting().Body_Flag, 0);
    EXPECT_EQ(Die_Stage(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"iret1 1", "iret2 1"}));
    // The die record of the other dimension is not touched.
    EXPECT_EQ(E3D.Die_Run.File_Name.View(), "");

    EXPECT_EQ(PRJ_LDIE_Result_Key(1), "lower_die 1");
    EXPECT_EQ(PRJ_LDIE_Result_Key(12), "lower_die12");
    EXPECT_EQ(PRJ_LDIE_Result_Key(123), "lower_die123"); // never asterisks
}

// Both preparations by dimension, element types and the group's stage.
TEST_F(Readiness, Element_Types_And_Stage_Decide) {
    struct Case {
        int type;
        Steps_List steps;
        int stage; // of the groups asked
        std::int32_t ready;
    };
    const Case cases[] = {
        {3, {{1, 2}, {2, 2}}, 2, 1},         // tetrahedral throughout
        {3, {{1, 1}, {2, 1}}, 1, 0},         // hexahedral throughout: never
        {3, {{1, 1}, {2, 1}}, 2, 0},         //
        {3, {{1, 1}, {2, 2}}, 2, 1},         // type changes, the stage's own steps tetrahedral
        {3, {{1, 1}, {2, 2}}, 1, 0},         // type changes, the stage hexahedral
        {3, {{1, 1}, {2, 1}, {2, 2}}, 2, 0}, // the stage's first step hexahedral
        {3, {{1, 1}, {1, 1}, {3, 2}}, 2, 0}, // the type changes, no step of the stage
        {3, {{1, 0}, {2, 2}}, 2, 0},         // a step that cannot be read
        {3, {{1, 2}, {2, 0}}, 2, 0},         //
        {3, {{1, 2}, {1, 2}}, 2, 0},         // the stage lies beyond the result
        {3, {}, 1, 0},                       // no result shown
        {2, {{1, 1}, {2, 1}}, 2, 1},         // 2-D: code 1 at both ends
        {2, {{1, 1}, {2, 0}}, 2, 0},         //
        {2, {{1, 0}, {2, 1}}, 1, 0},         //
    };
    Insert_Stage();
    Insert_Stage();
    int row = 0;
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        Steps(c.steps);
        Stale();
        EXPECT_EQ(Springback(Target_Of(Entry_Of(10, c.stage))), c.ready) << "row " << row;
        EXPECT_EQ(Spring_Name(), c.ready ? "workpiece" : "") << "row " << row;
        Stale();
        EXPECT_EQ(Die(Target_Of(Entry_Of(14, c.stage))), c.ready) << "row " << row;
        if (!c.ready) {
            // Both body records reset: texts empty, counter 0, numbers kept.
            EXPECT_EQ(Die_Name(), "") << "row " << row;
            EXPECT_EQ(Spring_Name(), "") << "row " << row;
            const E3D_Run& d3 = E3D.Die_Run;
            const E2D_Run& d2 = E2D.Spring_Run;
            EXPECT_EQ(c.type == 2 ? d2.File_Count : d3.File_Count, 0) << "row " << row;
            EXPECT_EQ(c.type == 2 ? d2.Setting.Body_Index : d3.Setting.Body_Index, 77) << "row " << row;
        }
        ++row;
    }

    // Items without a parent or a stage are never ready.
    PRJ.Info.Type = 3;
    Steps({{1, 2}});
    EXPECT_EQ(Springback(Target_Of(1)), 0);                         // the root
    EXPECT_EQ(Die(Target_Of(Entry_Of(1))), 0);                      // the process control: no stage
    EXPECT_EQ(Die(PRJ_Tree_Target{0, PRJ.Tree_Item.nItem + 5}), 0); // outside the table
}

TEST_F(Readiness, Springback_Record) {
    Insert_Stage();
    Insert_Stage();
    Steps({{1, 2}, {2, 2}});
    for (int type : {3, 2}) {
        PRJ.Info.Type = type;
        if (type == 2) Steps({{1, 1}, {2, 1}});
        E3D_Run& r3 = E3D.Spring_Run;
        E2D_Run& r2 = E2D.Spring_Run;
        Analysis_Setting& set = type == 2 ? r2.Setting : r3.Setting;
        set.Body_Index_Copy = 9;
        set.Body_Index = 9;
        set.Body_Flag = 9;
        ASSERT_EQ(Springback(Target_Of(Entry_Of(10, 2))), 1);
        EXPECT_EQ(Spring_Name(), "workpiece");
        EXPECT_EQ(set.Body_Index_Copy, 9); // left as it was
        EXPECT_EQ(set.Body_Index, 0);
        EXPECT_EQ(set.Body_Flag, 0);
        EXPECT_EQ(set.Elem_Count, 10000);
        EXPECT_EQ(set.Elem_Auto, 10000);
        EXPECT_DOUBLE_EQ(set.Touch_Limit, 0.01);
        EXPECT_DOUBLE_EQ(set.Touch_Auto, 0.01);
        EXPECT_EQ(type == 2 ? r2.Stage_Number : r3.Stage_Number, 2);
    }
}

TEST_F(Readiness, Die_Name_And_Body_Number) {
    // Stage 1: upper dies 1, 2 and lower dies 1, 2. Stage 2: upper die 3, lower dies 3, 4.
    const std::int32_t stage1 = Add(2, 1, 0, "Stage1");
    Add(10, 1, stage1);
    Add(12, 1, stage1);
    Add(12, 2, stage1);
    Add(14, 1, stage1);
    const PRJ_Tree_Target second_of_1{0, Add(14, 2, stage1)};
    const std::int32_t stage2 = Add(2, 2, 0, "Stage2");
    Add(10, 2, stage2);
    Add(12, 3, stage2);
    Add(14, 3, stage2);
    const PRJ_Tree_Target second_of_2{0, Add(14, 4, stage2, "Lower Die Right")};

    struct Case {
        int type;
        Steps_List steps;
        PRJ_Tree_Target item;
        const char* name;
        std::int32_t body, stage;
    };
    const Case cases[] = {
        {2, {{1, 1}, {2, 1}}, second_of_1, "lower_die 2", 4, 1}, // (2 - 1 + 1) + (2 - 1 + 1)
        {2, {{1, 1}, {2, 1}}, second_of_2, "lower_die 2", 3, 2}, // (3 - 3 + 1) + (4 - 3 + 1)
        {3, {{1, 2}, {2, 2}}, second_of_1, "lower_die 2", 4, 1}, // ul + n
        {3, {{1, 2}, {2, 2}}, second_of_2, "lower_die 2", 7, 2}, //
        // The type changes after stage 1: the label; 3 + 4 less the offset of stage 2 (3 + 3 - 2).
        {3, {{1, 1}, {2, 2}}, second_of_2, "Lower Die Right", 3, 2},
    };
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        Steps(c.steps);
        ASSERT_EQ(Die(c.item), 1) << c.name;
        EXPECT_EQ(Die_Name(), c.name);
        EXPECT_EQ(Die_Setting().Body_Index, c.body) << c.name << " " << c.type;
        EXPECT_EQ(Die_Setting().Body_Index_Copy, c.body);
        EXPECT_EQ(Die_Setting().Body_Flag, 0);
        EXPECT_EQ(Die_Stage(), c.stage);
    }
}

TEST_F(Readiness, Touch_Limit_Of_The_Groups_Friction) {
    Insert_Stage();
    Insert_Stage();
    const PRJ_Tree_Target plain = Target_Of(Entry_Of(14, 1));
    const PRJ_Tree_Target rubbed = Target_Of(Entry_Of(14, 2));
    Add_Friction(rubbed.Param, -0.02);
    Steps({{1, 2}, {2, 2}});
    for (auto [item, touch] : {std::pair{plain, 0.01}, std::pair{rubbed, 0.02}}) {
        ASSERT_EQ(Die(item), 1);
        EXPECT_DOUBLE_EQ(E3D.Die_Run.Setting.Touch_Limit, touch);
        EXPECT_DOUBLE_EQ(E3D.Die_Run.Setting.Touch_Auto, touch);
    }
}

TEST_F(Readiness, Die_Element_Count) {
    Insert_Stage();
    const PRJ_Tree_Target group = Target_Of(Entry_Of(14));
    const auto count = [&] {
        EXPECT_EQ(Die(group), 1);
        EXPECT_EQ(Die_Setting().Elem_Auto, Die_Setting().Elem_Count);
        return Die_Setting().Elem_Count;
    };
    for (int type : {3, 2}) {
        PRJ.Info.Type = type;
        Steps({{1, type == 2 ? 1 : 2}});
        const std::int32_t d = type == 2 ? 3000 : 10000;
        PRJ.Zaveduv(1).Number_Of_Elements = 20000;
        EXPECT_EQ(count(), d) << "no lower-die model";
        if (PRJ.nLDIE == 0) Add_Lower_Die(group.Param, 500);
        EXPECT_EQ(count(), d) << "no workpiece in project or result";
        PRJ.Zaveduv(1).Number_Of_Elements = 0;
        PST_Resize_WPCS(PST.WPCS, 2);
        PST.nWPCS = 2;
        PST.WPCS(1).Volume = 1;
        PST.WPCS(2).Volume = 1000;
        EXPECT_EQ(count(), d) << "no forming element count";
        // The result's last workpiece body: a share of 20000 * 500 / 1000.
        PRJ.Zaveduv(1).Number_Of_Elements = -20000;
        EXPECT_GE(count(), 9999);
        EXPECT_LE(Die_Setting().Elem_Count, 10000);
        PST_Resize_WPCS(PST.WPCS, 0);
        PST.nWPCS = 0;
    }

    // 3-D, the project's workpiece first: equal volumes give the whole forming count, a share of 99
    // is raised to 100.
    PRJ.Info.Type = 3;
    Steps({{1, 2}});
    Add_Workpiece(500);
    PRJ.Zaveduv(1).Number_Of_Elements = 20000;
    EXPECT_GE(count(), 19999);
    EXPECT_LE(Die_Setting().Elem_Count, 20000);
    PRJ_WPCS(1).Volume = 500.0 * 20000 / 99;
    EXPECT_EQ(count(), 100);
}

// The element-type answers of an installed reader are kept per file, its size and last-write time.
TEST_F(Readiness, Element_Type_Answers_Kept_Per_File_And_Time) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bg_element_type_cache";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "case.q3d";
    { std::ofstream(file) << "steps"; }
    std::map<std::int32_t, int> asked;
    std::int32_t answer = 2;
    Set_Q3DSRF_Element_Type_Hook([&](std::string_view, std::int32_t step) {
        ++asked[step];
        return answer;
    });
    const std::string path = file.string();
    const auto ask = [&](std::int32_t step) {
        std::int32_t code = -1;
        Check_QUELM3D_Q3DSRF_NELTYPE(path, step, code);
        return code;
    };

    EXPECT_EQ(ask(1), 2);
    EXPECT_EQ(ask(1), 2);
    EXPECT_EQ(ask(4), 2);
    EXPECT_EQ(asked, (std::map<std::int32_t, int>{{1, 1}, {4, 1}}));

    // The solver writes the file again: asked again, the new answer kept.
    answer = 1;
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    EXPECT_EQ(ask(1), 1);
    EXPECT_EQ(ask(1), 1);
    EXPECT_EQ(asked[1], 2);
    { std::ofstream(file, std::ios::app) << " more"; } // a longer file, whatever its time
    EXPECT_EQ(ask(4), 1);
    EXPECT_EQ(asked[4], 2);

    // A reader installed again forgets every answer; the 2-D reader keeps its own.
    Set_Q3DSRF_Element_Type_Hook([&](std::string_view, std::int32_t step) {
        ++asked[step];
        return 2;
    });
    EXPECT_EQ(ask(1), 2);
    EXPECT_EQ(asked[1], 3);

    // A file that is not there is asked each time.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ask(1), 2);
    EXPECT_EQ(ask(1), 2);
    EXPECT_EQ(asked[1], 5);

    // Without a reader: 0 and a log line.
    Set_Q3DSRF_Element_Type_Hook(nullptr);
    std::vector<std::string> log;
    Log_Capture(&log);
    EXPECT_EQ(ask(1), 0);
    Log_Capture(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"Check_QUELM3D_Q3DSRF_NELTYPE " + path});
}

// The popup asks the same steps each time it opens: a kept file is read once.
TEST_F(Readiness, Popup_Reads_A_Result_Once) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bg_readiness_once.q3d";
    { std::ofstream(file) << "steps"; }
    Insert_Stage();
    Insert_Stage();
    Steps({{1, 1}, {2, 2}, {2, 2}});
    int reads = 0;
    Set_Q3DSRF_Element_Type_Hook([&](std::string_view, std::int32_t step) {
        ++reads;
        return step == 1 ? 1 : 2;
    });
    PST.File.Set(file.string());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Die(Target_Of(Entry_Of(14, 2))), 1);
        EXPECT_EQ(Springback(Target_Of(Entry_Of(10, 2))), 1);
    }
    // Steps 1 and 3 for the ends, 2 and 3 for the stage; step 1 again for the die offset.
    EXPECT_EQ(reads, 3);
    std::filesystem::remove(file);
}

} // namespace
