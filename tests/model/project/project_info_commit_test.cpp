// The classification choices of the project-information dialog without widgets: what opens for a
// record, what each process type and simulation offers and moves, what OK writes, and the rows of
// the units dialog.
#include "model/project/project_info_commit.h"

#include "model/records/project_conditions.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PRJ_Info Project_Info_Commit_Record(std::int32_t cls, std::int32_t type, std::int32_t zaveduv,
                                    std::int32_t problem, std::int32_t simulation, std::int32_t unit,
                                    std::int32_t plastic) {
    PRJ_Info info;
    PRJ_Init_Info(info);
    info.Class = cls, info.Type = type, info.Zaveduv = zaveduv, info.Problem = problem;
    info.Simulation = simulation, info.Unit = unit, info.Plastic = plastic;
    return info;
}

TEST(InfoChoiceTable, WhatEachProcessTypeOffersAndMoves) {
    // Per process type and simulation: the offered problems (the lists of simulations and models
    // are always whole) and what an elastoplastic model becomes when the type is chosen.
    struct Case {
        std::int32_t cls, simulation;
        bool workpiece_offered;
        std::int32_t plastic_after;
    };
    const Case cases[] = {
        {PRJ_CLASS_FORGING, 1, false, 2}, {PRJ_CLASS_FORGING, 2, false, 2}, {PRJ_CLASS_FORGING, 3, true, 1},
        {PRJ_CLASS_FORGING, 4, true, 1},  {PRJ_CLASS_DRAWING, 1, false, 2}, {PRJ_CLASS_DRAWING, 4, true, 1},
        {PRJ_CLASS_PLATE, 2, false, 2},   {PRJ_CLASS_PLATE, 3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " simulation " << c.simulation);
        PRJ_Info_Choice choice;
        choice.Class = 0;
        choice.Simulation = c.simulation;
        choice.Plastic = 2;
        PRJ_Info_Select_Class(choice, c.cls);
        EXPECT_EQ(choice.Class, c.cls);
        EXPECT_EQ(choice.Plastic, c.plastic_after);
        const PRJ_Info_Offer o = PRJ_Info_Offered(choice);
        EXPECT_EQ(o.Simulation, (std::array<bool, 4>{true, true, true, true}));
        EXPECT_EQ(o.Plastic, (std::array<bool, 3>{true, true, true}));
        EXPECT_EQ(o.Problem, (std::array<bool, 3>{true, c.workpiece_offered, true}));

        // The tree's root keeps the type; a later model choice stays.
        PRJ_Info_Select_Class(choice, 0);
        EXPECT_EQ(choice.Class, c.cls);
        choice.Plastic = 2;
        PRJ_Info_Select_Simulation(choice, c.simulation);
        EXPECT_EQ(choice.Plastic, 2);
    }
}

TEST(InfoChoiceTable, WhatARecordOpensWith) {
    struct Case {
        const char* what;
        PRJ_Info info;
        std::int32_t cls, zaveduv, simulation, unit, problem, plastic;
    };
    PRJ_Info reset;
    PRJ_Init_Info(reset);
    const Case cases[] = {
        {"reset record", reset, 1, 1, 2, 1, PRJ_PROBLEM_FLOW, 1},
        {"3-D elastoplastic", Project_Info_Commit_Record(2, 3, 1, 1, 3, 1, 2), 2, 1, 3, 1, PRJ_PROBLEM_FLOW,
         1},
        {"2-D coupled", Project_Info_Commit_Record(1, 2, 2, 2, 1, 2, 3), 1, 2, 1, 2,
         PRJ_PROBLEM_WORKPIECE_DIES, 3},
        {"3-D type, 2-D simulation", Project_Info_Commit_Record(1, 3, 1, 2, 1, 1, 1), 1, 1, 1, 1,
         PRJ_PROBLEM_FLOW, 1},
        {"3-D workpiece", Project_Info_Commit_Record(3, 3, 1, 2, 4, 1, 1), 3, 1, 4, 1, PRJ_PROBLEM_WORKPIECE,
         1},
        {"out of range", Project_Info_Commit_Record(-1, 3, 3, 9, 7, 3, 0), 1, 1, 1, 1,
         PRJ_PROBLEM_WORKPIECE_DIES, 1},
        {"3-D above the range", Project_Info_Commit_Record(5, 0, 0, 9, 3, -2, 2), 5, 1, 3, 1,
         PRJ_PROBLEM_WORKPIECE_DIES, 2},
        {"2-D structural", Project_Info_Commit_Record(1, -2, 1, 3, 2, 2, 1), 1, 1, 2, 2,
         PRJ_PROBLEM_WORKPIECE_DIES, 1},
        {"kind not set, 2-D coupled", Project_Info_Commit_Record(1, 0, 1, 2, 1, 1, 1), 1, 1, 1, 1,
         PRJ_PROBLEM_WORKPIECE_DIES, 1},
        {"kind not set, 3-D", Project_Info_Commit_Record(1, 0, 1, 2, 4, 1, 1), 1, 1, 4, 1,
         PRJ_PROBLEM_WORKPIECE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PRJ_Info_Choice k = PRJ_Info_Choice_Of(c.info);
        EXPECT_EQ(k.Class, c.cls);
        EXPECT_EQ(k.Zaveduv, c.zaveduv);
        EXPECT_EQ(k.Simulation, c.simulation);
        EXPECT_EQ(k.Unit, c.unit);
        EXPECT_EQ(k.Problem, c.problem);
        EXPECT_EQ(k.Plastic, c.plastic);
        EXPECT_FALSE(k.Save_As_Default);
    }
}

TEST(InfoChoiceTable, TwoDimensionalSimulationWithdrawsTheWorkpieceAnalysis) {
    PRJ_Info_Choice c = PRJ_Info_Choice_Of(Project_Info_Commit_Record(1, 3, 1, 2, 3, 1, 1));
    ASSERT_EQ(c.Problem, PRJ_PROBLEM_WORKPIECE);
    PRJ_Info_Select_Simulation(c, 2);
    EXPECT_EQ(c.Problem, PRJ_PROBLEM_FLOW);
    EXPECT_FALSE(PRJ_Info_Offered(c).Problem[1]);
    // Back in 3-D it is offered again, but flow analysis stays chosen.
    PRJ_Info_Select_Simulation(c, 4);
    EXPECT_EQ(c.Problem, PRJ_PROBLEM_FLOW);
    EXPECT_TRUE(PRJ_Info_Offered(c).Problem[1]);
}

TEST(InfoChoiceTable, TheChoicesWrittenOnOk) {
    struct Case {
        std::int32_t simulation, problem, plastic, unit;
        std::int32_t type, stored_problem, stored_plastic, stored_unit;
    };
    const Case cases[] = {
        {1, PRJ_PROBLEM_FLOW, 1, 1, 2, 1, 1, 1},      {2, PRJ_PROBLEM_WORKPIECE_DIES, 2, 2, 2, 2, 2, 2},
        {3, PRJ_PROBLEM_WORKPIECE, 3, 2, 3, 2, 3, 2}, {4, PRJ_PROBLEM_WORKPIECE_DIES, 2, 1, 3, 3, 2, 1},
        {3, PRJ_PROBLEM_FLOW, 1, 1, 3, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "simulation " << c.simulation << " problem " << c.problem);
        PRJ_Info_Choice k;
        k.Title = "Gear";
        k.Class = 2, k.Zaveduv = 2, k.Simulation = c.simulation, k.Problem = c.problem;
        k.Plastic = c.plastic, k.Unit = c.unit, k.Save_As_Default = true;
        PRJ_Info info = Project_Info_Commit_Record(0, -3, 0, 0, 0, 0, 0);
        info.File_Name.Set("gear.q3dprj");
        PRJ_Info_Apply_Choice(k, info);
        EXPECT_EQ(info.Type, c.type);
        EXPECT_EQ(info.Simulation, c.simulation);
        EXPECT_EQ(info.Problem, c.stored_problem);
        EXPECT_EQ(info.Plastic, c.stored_plastic);
        EXPECT_EQ(info.Unit, c.stored_unit);
        EXPECT_EQ(info.Class, 2);
        EXPECT_EQ(info.Zaveduv, 2);
        EXPECT_EQ(info.Save_As_Default, 1);
        EXPECT_EQ(info.Title.View(), "Gear");
        EXPECT_EQ(info.File_Name.View(), "gear.q3dprj");
    }
}

TEST(InfoChoiceTable, TitlesAreCutAtACharacterBoundary) {
    PRJ_Info info;
    PRJ_Info_Choice k;
    k.Title = std::string(259, 'a') + "가"; // the Korean letter needs three bytes: only 259 fit
    PRJ_Info_Apply_Choice(k, info);
    EXPECT_EQ(info.Title.View(), std::string(259, 'a'));
    k.Title = std::string(400, 'b');
    PRJ_Info_Apply_Choice(k, info);
    EXPECT_EQ(info.Title.View(), std::string(260, 'b'));
    EXPECT_EQ(info.Title.C[260], ' ');
    k.Title.clear();
    PRJ_Info_Apply_Choice(k, info);
    EXPECT_EQ(info.Title.View(), "");
}

TEST(InfoChoiceTable, KindAgreesWithTheSimulation) {
    const struct {
        std::int32_t type, simulation, type_after, simulation_after;
    } cases[] = {
        {0, 2, 0, 2},  {0, 9, 0, 9},   {3, 1, 2, 1}, {-2, 1, -2, 1}, {2, 3, 3, 3},
        {-2, 4, 3, 4}, {-3, 3, -3, 3}, {3, 0, 3, 3}, {2, 9, 2, 1},
    };
    for (const auto& c : cases) {
        PRJ_Info info = Project_Info_Commit_Record(1, c.type, 1, 1, c.simulation, 1, 1);
        PRJ_Info_Kind_Agree(info);
        EXPECT_EQ(info.Type, c.type_after) << c.type << " " << c.simulation;
        EXPECT_EQ(info.Simulation, c.simulation_after) << c.type << " " << c.simulation;
    }
}

// Two stages of the open project, one with a strain-rate limit of its own and one without.
class InfoCommitRecords : public ::testing::Test {
protected:
    void SetUp() override {
        saved_edit_ = PRJ_Info_Edit;
        saved_accepted_ = PRJ_Info_Accepted;
        saved_info_ = PRJ.Info;
        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
        PRJ.nForming = 2;
        PRJ.Zaveduv(1).Min_Strain_Rate = 0.5;
        PRJ.Zaveduv(2).Min_Strain_Rate = 0.0;
        PRJ_Scratch.Zaveduv.Reset_Temperature_Value = -1.0;
        PRJ_Init_Info(PRJ_Info_Accepted);
        PRJ.Info = Project_Info_Commit_Record(1, 2, 1, 1, 1, 1, 1);
        PRJ_Info_Edit = PRJ.Info;
    }
    void TearDown() override {
        PRJ_Resize_Forming(PRJ.Zaveduv, 0);
        PRJ.nForming = 0;
        PRJ_Info_Edit = saved_edit_;
        PRJ_Info_Accepted = saved_accepted_;
        PRJ.Info = saved_info_;
    }
    PRJ_Info saved_edit_, saved_accepted_, saved_info_;
};

TEST_F(InfoCommitRecords, CancelledChoicesLeaveEveryRecord) {
    const PRJ_Info edit = PRJ_Info_Edit, accepted = PRJ_Info_Accepted;
    PRJ_Info_Choice k = PRJ_Info_Choice_Of(PRJ_Info_Edit);
    PRJ_Info_Select_Class(k, PRJ_CLASS_PLATE);
    PRJ_Info_Select_Simulation(k, 3);
    k.Unit = 2, k.Zaveduv = 2, k.Plastic = 3;
    // Without the commit the dialog's choices went nowhere.
    EXPECT_EQ(PRJ_Info_Edit, edit);
    EXPECT_EQ(PRJ_Info_Accepted, accepted);
    EXPECT_EQ(PRJ.Zaveduv(1).Min_Strain_Rate, 0.5);
    EXPECT_EQ(PRJ_Scratch.Zaveduv.Reset_Temperature_Value, -1.0);
}

TEST_F(InfoCommitRecords, OkWritesTheWorkingRecordStagesAndDefaults) {
    const struct {
        std::int32_t zaveduv, plastic;
        bool save;
        double temperature, rate;
    } cases[] = {{2, 3, true, 1100.0, 1.0e-3}, {1, 2, false, 25.0, 1.0e-4}, {1, 1, false, 25.0, 1.0e-4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zaveduv " << c.zaveduv << " plastic " << c.plastic);
        PRJ.Zaveduv(1).Min_Strain_Rate = 0.5;
        PRJ_Info_Choice k = PRJ_Info_Choice_Of(PRJ_Info_Edit);
        PRJ_Info_Select_Simulation(k, 4);
        k.Zaveduv = c.zaveduv, k.Plastic = c.plastic, k.Unit = 2, k.Save_As_Default = c.save;
        PRJ_Info_Dialog_Commit(k, PRJ_Info_Edit);
        EXPECT_EQ(PRJ_Info_Edit.Type, 3);
        EXPECT_EQ(PRJ_Info_Edit.Simulation, 4);
        EXPECT_EQ(PRJ_Info_Edit.Unit, 2);
        EXPECT_EQ(PRJ_Scratch.Zaveduv.Reset_Temperature_Value, c.temperature);
        EXPECT_EQ(PRJ.Zaveduv(1).Min_Strain_Rate, c.rate);
        EXPECT_EQ(PRJ.Zaveduv(2).Min_Strain_Rate, 0.0); // a stage without a limit keeps none
        EXPECT_EQ(PRJ_Info_Accepted, PRJ_Info_Edit);    // Type and the save flag included
        EXPECT_EQ(PRJ_Info_Accepted.Save_As_Default, c.save ? 1 : 0);
        // The project's own record is its opener's business.
        EXPECT_EQ(PRJ.Info.Type, 2);
    }
}

TEST(InfoCommit, WithoutStagesOnlyTheRecordsChange) {
    ASSERT_EQ(PRJ.nForming, 0);
    PRJ_Info working;
    PRJ_Init_Info(working);
    const PRJ_Info accepted = PRJ_Info_Accepted;
    PRJ_Info_Choice k = PRJ_Info_Choice_Of(working);
    PRJ_Info_Dialog_Commit(k, working);
    EXPECT_EQ(working.Type, 2);
    EXPECT_EQ(working.Simulation, 2);
    EXPECT_EQ(working.Class, 1);
    EXPECT_EQ(PRJ_Info_Accepted, working);
    PRJ_Info_Accepted = accepted;
}

TEST(UnitLabelRows, BothSystemsInEveryLanguage) {
    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                  LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        const auto kgf = Unit_Label_Rows(0, language);
        const auto newton = Unit_Label_Rows(1, language);
        ASSERT_EQ(kgf.size(), 12u);
        ASSERT_EQ(newton.size(), 12u);
        EXPECT_EQ(kgf[0].Unit, "kgf");
        EXPECT_EQ(kgf[1].Unit, "kgf/mm^2");
        EXPECT_EQ(newton[0].Unit, "Newton (N)");
        EXPECT_EQ(newton[1].Unit, "MPa");
        for (int r = 0; r < 12; ++r) {
            EXPECT_EQ(kgf[r].Category, newton[r].Category);
            if (r >= 2) {
                EXPECT_EQ(kgf[r].Unit, newton[r].Unit) << r;
            }
        }
        EXPECT_EQ(kgf[9].Unit, "Celsius (°C)");
        EXPECT_EQ(kgf[11].Unit, "W/(mm^2*°C)");
    }
    EXPECT_EQ(Unit_Label_Rows(0, LANGUAGE_ENGLISH)[11].Category, "Heat Transfer Coefficient");
    EXPECT_EQ(Unit_Label_Rows(0, LANGUAGE_KOREAN)[0].Category, "힘");
    // Both Chinese and Japanese read the English names.
    EXPECT_EQ(Unit_Label_Rows(1, LANGUAGE_CHINESE_SIMPLIFIED)[1].Category, "Stress");
    EXPECT_EQ(Unit_Label_Rows(0, LANGUAGE_CHINESE_TRADITIONAL)[11].Category, "Heat Transfer Coefficient");
    EXPECT_EQ(Unit_Label_Rows(1, LANGUAGE_JAPANESE)[2].Category, "Length");
    EXPECT_EQ(Unit_Label_Rows(1, 9)[1].Category, "Stress");
    EXPECT_TRUE(Unit_Label_Rows(-1, LANGUAGE_ENGLISH).empty());
    EXPECT_TRUE(Unit_Label_Rows(2, LANGUAGE_ENGLISH).empty());
}

TEST(UnitLabelRows, TheSystemAUnitOpensWith) {
    const struct {
        std::int32_t unit;
        int index;
    } cases[] = {{1, 0}, {0, 0}, {-4, 0}, {2, 1}, {7, 1}};
    for (const auto& c : cases) EXPECT_EQ(Unit_System_Index(c.unit), c.index) << c.unit;
}

// Both Chinese translate the caption and the group title only, Japanese nothing, Korean everything.
TEST(InfoDialogTexts, EveryLanguageHasItsOwn) {
    const struct {
        std::int32_t language;
        const char *caption, *group, *cold;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Process Information", "Title && File Information", "&Cold"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "工艺信息", "标题和文件信息", "&Cold"},
        {LANGUAGE_CHINESE_TRADITIONAL, "製程資訊", "標題和檔案資訊", "&Cold"},
        {LANGUAGE_JAPANESE, "Process Information", "Title && File Information", "&Cold"},
        {LANGUAGE_KOREAN, "공정 정보", "제목 && 파일 정보", "냉간(&C)"},
        {9, "Process Information", "Title && File Information", "&Cold"},
    };
    for (const auto& c : cases) {
        const PRJ_Info_Dialog_Text t = PRJ_Info_Dialog_Texts(c.language);
        EXPECT_EQ(t.Caption, c.caption);
        EXPECT_EQ(t.Title_Group, c.group);
        EXPECT_EQ(t.Zaveduv[0], c.cold);
    }
    // Korean headings go without the leading "+".
    EXPECT_EQ(PRJ_Info_Dialog_Texts(LANGUAGE_ENGLISH).Problem_Heading, "+Problem");
    EXPECT_NE(PRJ_Info_Dialog_Texts(LANGUAGE_KOREAN).Problem_Heading.front(), '+');
}

} // namespace
