// The status text of the shown history curve: the time of the shown step and each curve's value at
// it, by history group; the value read off a curve by the stage words of its points.
#include "post/post_pane_layout.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Array_R8 Status_Test_Reals(const std::vector<double>& v) {
    Array_R8 a;
    a.Resize(static_cast<int>(v.size()), 1);
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<std::int32_t>(i) + 1) = v[i];
    return a;
}

Array_I4 Status_Test_Words(const std::vector<std::int32_t>& v) {
    Array_I4 a;
    a.Resize(static_cast<int>(v.size()), 1);
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<std::int32_t>(i) + 1) = v[i];
    return a;
}

class PostStatusText : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        // Two steps, the second shown at time 0.5.
        PST_Resize_Step_Directory(PST.Step, 2);
        PST.Step.nStep = 2;
        PST.Step.Step_Number(1) = 10;
        PST.Step.Step_Number(2) = 20;
        PST.Step.Current = 2;
        PST.Time = 0.5;
    }
    void TearDown() override { Init_Module_PST(0); }

    // Die curves of two points at times 0 and 1, curve k from first[k] to last[k].
    static void Dies(PST_Die_History& h, std::int32_t& curves, const std::vector<double>& first,
                     const std::vector<double>& last) {
        h.nRow = 2;
        curves = static_cast<std::int32_t>(first.size());
        h.X = Status_Test_Reals({0, 1});
        h.Step = Status_Test_Words({0, 0});
        std::vector<double> v;
        for (std::size_t k = 0; k < first.size(); ++k) v.insert(v.end(), {first[k], last[k]});
        h.V = Status_Test_Reals(v);
    }
};

TEST_F(PostStatusText, EachGroupTellsTheTimeAndItsCurvesAtTheShownStep) {
    PST.Variable = 40; // a field variable: nothing to tell
    EXPECT_EQ(Pst_Status_Text(), "");

    // Loads of two upper dies, one lower die and the average; the time halfway gives the means.
    PST.nUDIE = 2;
    PST.nLDIE = 1;
    Dies(PST.Load_History, PST.nLoad_Curves, {10, 0, 8, 6}, {20, 4, 8, 12});
    PST.Variable = Model_Word(-40, 116);
    EXPECT_EQ(
        Pst_Status_Text(),
        "Time: 0.5000, Upper_Die_1: 15.0000, Upper_Die_2: 2.0000, Lower_Die_1: 8.0000, Average: 9.0000");
    // Torque, power and energy read their own record; a negative history code is the same code.
    Dies(PST.Torque_History, PST.nTorque_Curves, {1, 2}, {3, 4});
    PST.Variable = Model_Word(40, -119);
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.5000, Upper_Die_1: 2.0000, Upper_Die_2: 3.0000");

    // Only upper dies, no average: the last die's value ends the text.
    PST.nLDIE = 0;
    PST.Variable = Model_Word(40, 115);
    Dies(PST.Load_History, PST.nLoad_Curves, {10}, {20});
    PST.nUDIE = 1;
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.5000, Upper_Die_1: 15.0000");

    // A tenth upper die.
    PST.nUDIE = 10;
    Dies(PST.Load_History, PST.nLoad_Curves, std::vector<double>(10, 1), std::vector<double>(10, 1));
    EXPECT_NE(Pst_Status_Text().find(", Upper_Die_10: 1.0000"), std::string::npos);

    // Volume change; the time of one eightieth of a second.
    PST.Time = 0.0125;
    PST.Volume_History.nRow = 2;
    PST.nVolume_Curves = 1;
    PST.Volume_History.X = Status_Test_Reals({0, 1});
    PST.Volume_History.V = Status_Test_Reals({1.5, 1.5});
    PST.Variable = Model_Word(40, 121);
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.0125, Volume Change: 1.5000%");

    // The time step in exponent form.
    PST.Time_Step_History.nRow = 2;
    PST.nTime_Step_Curves = 1;
    PST.Time_Step_History.X = Status_Test_Reals({0, 1});
    PST.Time_Step_History.DT = Status_Test_Reals({0.000125, 0.000125});
    PST.Variable = Model_Word(40, 123);
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.0125, Time step: 1.2500E-04");

    // Node and element counts of the shown step, rounded halves away from zero, against time or step.
    PST_Node_Element_History& ne = PST.Node_Element_History;
    PST_Grow_Node_Element_History(ne, 2);
    ne.nRow = 2;
    PST.nNode_Element_Curves = 2;
    ne.Nodes(2) = 1234.5;
    ne.Elements(2) = 99.4;
    PST.Variable = Model_Word(40, 122);
    ne.Versus_Time = 1;
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.0125, Node: 1235, Element: 99");
    ne.Versus_Time = 0;
    EXPECT_EQ(Pst_Status_Text(), "Step: 20, Node: 1235, Element: 99");
}

// The readout's words are the user-interface language's, the dies named as the project tree names them.
TEST_F(PostStatusText, TheReadoutSpeaksTheUsersLanguage) {
    PST.nUDIE = 1;
    PST.nLDIE = 1;
    Dies(PST.Load_History, PST.nLoad_Curves, {10, 8, 6}, {20, 8, 12});
    PST.Variable = Model_Word(-40, 116);
    PST_Node_Element_History& ne = PST.Node_Element_History;
    PST_Grow_Node_Element_History(ne, 2);
    ne.nRow = 2;
    ne.Nodes(2) = 1234;
    ne.Elements(2) = 99;
    const struct {
        std::int32_t Language;
        const char* Load;
        const char* Counts;
    } cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "时间: 0.5000, 上模_1: 15.0000, 下模_1: 8.0000, 平均: 9.0000",
         "计算步: 20, 节点: 1234, 单元: 99"},
        {LANGUAGE_CHINESE_TRADITIONAL, "時間: 0.5000, 上模_1: 15.0000, 下模_1: 8.0000, 平均: 9.0000",
         "計算步: 20, 節點: 1234, 單元: 99"},
        {LANGUAGE_JAPANESE, "時間: 0.5000, 上型_1: 15.0000, 下型_1: 8.0000, 平均: 9.0000",
         "ステップ: 20, 節点: 1234, 要素: 99"},
        {LANGUAGE_KOREAN, "시간: 0.5000, 상부금형_1: 15.0000, 하부금형_1: 8.0000, 평균: 9.0000",
         "스텝: 20, 절점: 1234, 요소: 99"},
        {9, "Time: 0.5000, Upper_Die_1: 15.0000, Lower_Die_1: 8.0000, Average: 9.0000",
         "Step: 20, Node: 1234, Element: 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        PST.Variable = Model_Word(-40, 116);
        EXPECT_EQ(Pst_Status_Text(), c.Load);
        PST.nNode_Element_Curves = 2;
        ne.Versus_Time = 0;
        PST.Variable = Model_Word(40, 122);
        EXPECT_EQ(Pst_Status_Text(), c.Counts);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(PostStatusText, RecordsThatHoldNothingForTheShownStepTellNothing) {
    PST.nUDIE = 1;
    for (std::int32_t code : {115, 118, 121, 122, 123}) {
        PST.Variable = Model_Word(40, static_cast<std::int16_t>(code));
        EXPECT_EQ(Pst_Status_Text(), "") << code; // no curve read
    }
    // Counts that outrun their lists: only what the lists hold is read.
    Dies(PST.Load_History, PST.nLoad_Curves, {10}, {20});
    PST.Load_History.nRow = 5; // the lists hold 2 points
    PST.Variable = Model_Word(40, 115);
    EXPECT_EQ(Pst_Status_Text(), "");
    PST.Load_History.nRow = 2;
    PST.nLoad_Curves = 3; // the values of one curve
    EXPECT_EQ(Pst_Status_Text(), "Time: 0.5000, Upper_Die_1: 15.0000");
    // The node and element record shorter than the shown step.
    PST_Grow_Node_Element_History(PST.Node_Element_History, 1);
    PST.Node_Element_History.nRow = 1;
    PST.nNode_Element_Curves = 2;
    PST.Variable = Model_Word(40, 122);
    EXPECT_EQ(Pst_Status_Text(), "");
}

TEST_F(PostStatusText, SixteenDiesAndTheAverageKeepTheWholeText) {
    // 8 upper and 8 lower dies with the average: longer than the status bar keeps (287 bytes), which
    // shows up to the fourth lower die and cuts the rest.
    PST.nUDIE = 8;
    PST.nLDIE = 8;
    Dies(PST.Load_History, PST.nLoad_Curves, std::vector<double>(17, 15), std::vector<double>(17, 15));
    PST.Variable = Model_Word(40, 117);
    const std::string text = Pst_Status_Text();
    EXPECT_EQ(text.size(), 382u);
    EXPECT_EQ(text.substr(text.size() - 38), "Lower_Die_8: 15.0000, Average: 15.0000");
    EXPECT_LT(text.find("Lower_Die_4: 15.0000, "), 287u - 22u + 1u);
    EXPECT_GT(text.find("Lower_Die_5"), 287u - 22u);
    EXPECT_GT(text.find("Average"), 287u);
}

TEST_F(PostStatusText, ACurveIsReadOffBetweenThePointsOfTheShownStage) {
    struct Case {
        const char* name;
        std::vector<double> x, y;
        std::vector<std::int32_t> s;
        double time;
        std::int32_t stage;
        double value;
    } cases[] = {
        {"before the first point", {0, 1}, {10, 20}, {0, 0}, -1, 0, 10},
        {"after the last point", {0, 1}, {10, 20}, {0, 0}, 2, 0, 20},
        {"halfway", {0, 1}, {10, 20}, {0, 0}, 0.5, 0, 15},
        {"a quarter", {0, 1}, {10, 20}, {0, 0}, 0.25, 0, 12.5},
        {"a jump: the later point on a tie", {0, 1, 1, 2}, {0, 10, 30, 40}, {7, 0, 0, 0}, 1, 3, 30},
        {"a jump reached on its left", {0, 1, 1, 2}, {0, 10, 30, 40}, {0, 0, 0, 0}, 1, 3, 10},
        {"the shown stage's segment", {0, 1, 2, 3}, {0, 10, 100, 30}, {1, 1, 2, 2}, 2.5, 2, 65},
        {"before the stage: its first point", {0, 1, 2, 3}, {0, 10, 100, 30}, {1, 1, 2, 2}, 0.5, 2, 100},
        {"after the stage: its last point", {0, 1, 2, 3}, {0, 10, 100, 30}, {1, 1, 2, 2}, 2.5, 1, 10},
        {"no segment of the stage", {0, 1, 2}, {0, 10, 20}, {1, 1, 1}, 0.5, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Array_R8 x = Status_Test_Reals(c.x), y = Status_Test_Reals(c.y);
        const Array_I4 s = Status_Test_Words(c.s);
        EXPECT_DOUBLE_EQ(Pst_History_Value(x, y, 0, &s, x.Count(), c.time, c.stage), c.value);
    }
}

} // namespace
