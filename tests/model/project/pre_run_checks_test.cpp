// The data-check rules on small projects built in memory: per-stage tree rules, stroke methods,
// step range and start stage against a loaded result's step directory, and the line list's counts.
#include "model/project/pre_run_checks.h"
#include "model/shell/run_check_texts.h"

#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class PreRunChecks : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        CHK_Reset(CHK);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Process.First_Step = 1;
        PRJ.Process.Last_Step = 2000;
        PRJ.Process.Control.Stage_Control = -3;
    }

    // Builds the project tree from words: "S" a stage under the root, "W", "U", "L" a workpiece,
    // upper-die or lower-die group of the last stage, a number an item of that kind below the last
    // group of the stage (below the stage itself before its first group). The process-control item
    // comes first, as in every project.
    static void Build(const std::string& words) {
        PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("Project"));
        PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        std::istringstream in(words);
        std::string w;
        std::int32_t stage = 0, group = 0, stages = 0;
        while (in >> w) {
            if (w == "S") {
                stage = group = Add(PRJ_ITEM_STAGE, 0, ++stages);
            } else if (w == "W" || w == "U" || w == "L") {
                group = Add(w == "W"   ? PRJ_ITEM_WORKPIECE
                            : w == "U" ? PRJ_ITEM_UPPER_DIE
                                       : PRJ_ITEM_LOWER_DIE,
                            stage);
            } else {
                Add(std::stoi(w), group);
            }
        }
    }
    // Appends an item below entry `parent` (0: the root); returns its entry.
    static std::int32_t Add(std::int32_t kind, std::int32_t parent, std::int32_t ordinal = 1) {
        const std::int32_t parent_id = parent == 0 ? 0 : parent - 1;
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), kind, ordinal, parent_id) + 1;
    }
    // The n-th entry of a kind in table order.
    static std::int32_t Entry_Of(std::int32_t kind, int n = 1) {
        for (int e = 1; e <= PRJ.Tree_Item.nItem; ++e)
            if (PRJ.Tree_Item.Kind(e) == kind && --n == 0) return e;
        return 0;
    }

    // A loaded result whose steps are (step number, stage).
    static void Result(const std::vector<std::pair<int, int>>& steps) {
        const int n = static_cast<int>(steps.size());
        PST_Resize_Step_Directory(PST.Step, n);
        PST.Step.nStep = n;
        for (int j = 1; j <= n; ++j) {
            PST.Step.Step_Number(j) = steps[j - 1].first;
            PST.Step.Stage_Word(j) = steps[j - 1].second | (7 << 16); // a high half the stage ignores
        }
    }

    // Runs one rule on item `k` of a fresh eight-item list.
    static void Run(void (*rule)(), int k = 1) {
        CHK_Reset(CHK);
        CHK_Resize_Items(CHK, 8);
        CHK.nItem = 8;
        CHK.Current = k;
        rule();
    }
    // The lines of item k as "E:text" or "W:text".
    static std::vector<std::string> Lines(int k = 1) {
        const CHK_Item& item = CHK.Item(k);
        std::vector<std::string> out;
        const int n = item.nError + item.nWarning;
        for (int j = item.First; j < item.First + n && j >= 1; ++j) {
            const CHK_List& line = CHK.List(j);
            out.push_back((line.Kind == CHK_KIND_ERROR ? "E:" : "W:") + std::string(line.Text.View()));
        }
        return out;
    }
    static std::uint8_t Status(int k = 1) { return CHK.Item(k).Status; }
};

using Lines_List = std::vector<std::string>;

// The tree rules per stage: geometry, friction and press over groups and their items; one line per
// die side, however many dies lack the item; sides without dies never get a line.
TEST_F(PreRunChecks, DieFrictionPressTables) {
    struct Case {
        const char* tree;
        void (*rule)();
        Lines_List lines;
    };
    const Case cases[] = {
        {"S W 30 U 34 70 60 L 38 71 61", CHK_Press, {}},
        {"S W 30 U 34 L 38",
         CHK_Press,
         {"E:The translation/rotational velocity has not been entered in stage1.",
          "W:There is an upper die in stage1 that does not have press data.",
          "W:There is a lower die in stage1 that does not have press data."}},
        // Two upper dies and one press: one line; the workpiece's press counts for no die.
        {"S W 60 U 60 U L",
         CHK_Press,
         {"W:There is an upper die in stage1 that does not have press data.",
          "W:There is a lower die in stage1 that does not have press data."}},
        {"S W 60 U",
         CHK_Press,
         {"E:The translation/rotational velocity has not been entered in stage1.",
          "W:There is an upper die in stage1 that does not have press data."}},
        // Stage 2 only lacks the lower die's press; a press below the stage itself counts for nothing.
        {"S U 65 S 60 U 62 L",
         CHK_Press,
         {"W:There is a lower die in stage2 that does not have press data."}},
        {"S U",
         CHK_Die_Geometry,
         {"E:The total number of dies is zero in stage1.",
          "E:There is an upper die in stage1 that does not have geometry data."}},
        // Models count by their own kind, wherever they sit in the stage.
        {"S W 34 L 39", CHK_Die_Geometry, {}},
        {"S W 30 U 37 L",
         CHK_Die_Geometry,
         {"E:There is a lower die in stage1 that does not have geometry data."}},
        {"S U 34 L 38",
         CHK_Friction,
         {"W:The friction is zero for all upper/lower dies in stage1.",
          "W:There is an upper die in stage1 that does not have friction data.",
          "W:There is a lower die in stage1 that does not have friction data."}},
        {"S W 70 U 73 L 72 S U 70 U 70 L 71", CHK_Friction, {}},
    };
    for (const Case& c : cases) {
        Build(c.tree);
        Run(c.rule);
        EXPECT_EQ(Lines(), c.lines) << c.tree;
        bool error = false;
        for (const std::string& l : c.lines) error = error || l[0] == 'E';
        EXPECT_EQ(Status(), c.lines.empty() ? CHK_STATUS_PASSED
                            : error         ? CHK_STATUS_ERROR
                                            : CHK_STATUS_WARNING)
            << c.tree;
        if (c.lines.empty()) {
            EXPECT_EQ(CHK.Item(1).First, 0) << c.tree;
        }
    }
}

// Material and heat rules: items count by the group they sit under; the heat rule lists the
// material lines, then the heat-transfer lines; a stage number follows "stage" and a blank.
TEST_F(PreRunChecks, MaterialRulesByGroup) {
    struct Case {
        const char* tree;
        void (*rule)();
        Lines_List lines;
    };
    const Case cases[] = {
        {"S W 50 U L", CHK_Flow_Material, {}},
        {"S W 51", CHK_Flow_Material, {}},
        // A die material or a material below the stage is no workpiece material.
        {"S 50 W U 52",
         CHK_Flow_Material,
         {"E:There is a workpiece in stage1 that does not have material data."}},
        {"S W 50 80 U 52 81 L 53 81", CHK_Heat_Material, {}},
        {"S W U 52 L",
         CHK_Heat_Material,
         {"E:There is a workpiece in stage1 that does not have material data.",
          "E:There is a lower die in stage1 that does not have material data.",
          "E:There is a workpiece in stage1 that does not have heat transfer data.",
          "E:There is an upper die in stage1 that does not have heat transfer data.",
          "E:There is a lower die in stage1 that does not have heat transfer data."}},
        // Heats 80 and 81 count alike, by the group they sit under.
        {"S W 50 81 U 53 80 L 52 81", CHK_Heat_Material, {}},
        {"S W 50 80 U 52 U 52 81 L 52 81",
         CHK_Heat_Material,
         {"E:There is an upper die in stage1 that does not have heat transfer data."}},
    };
    for (const Case& c : cases) {
        Build(c.tree);
        Run(c.rule);
        EXPECT_EQ(Lines(), c.lines) << c.tree;
    }

    // Twelve stages, the last without a workpiece material.
    std::string tree;
    for (int s = 1; s <= 11; ++s) tree += "S W 50 ";
    Build(tree + "S W");
    Run(CHK_Flow_Material);
    EXPECT_EQ(Lines(), Lines_List{"E:There is a workpiece in stage12 that does not have material data."});
}

// The walks follow the tree as the pane shows it, not the table's order: an item added to stage 1
// after stage 2 exists belongs to stage 1; a stage item ends the walk of the stage before it.
TEST_F(PreRunChecks, StageWalkFollowsThePaneOrder) {
    Build("S W U L S W 50 U L");
    Add(50, Entry_Of(PRJ_ITEM_WORKPIECE, 1)); // stage 1's workpiece, appended last
    Run(CHK_Flow_Material);
    EXPECT_EQ(Lines(), Lines_List{});

    Build("S W 30 U 34 34 U L S W 30 30 L 38");
    CHK_Tree tree;
    CHK_Tree_Build(tree);
    std::int32_t stages = 0;
    CHK_Count_Stages(tree, 1, stages);
    EXPECT_EQ(stages, 2);
    struct Expect {
        std::int32_t stage, groups[3], items[3];
    };
    for (const Expect& x :
         {Expect{1, {1, 2, 1}, {1, 2, 0}}, Expect{2, {1, 0, 1}, {2, 0, 1}}, Expect{3, {}, {}}}) {
        CHK_Stage_Counters c;
        CHK_Stage_Models(tree, 1, x.stage, c);
        EXPECT_EQ(c.Stage, std::min(x.stage, 2));
        EXPECT_EQ(
            (std::vector<int>{c.WPCS_Groups, c.UDIE_Groups, c.LDIE_Groups, c.WPCS, c.UDIE, c.LDIE}),
            (std::vector<int>{x.groups[0], x.groups[1], x.groups[2], x.items[0], x.items[1], x.items[2]}))
            << "stage " << x.stage;
    }

    // No tree at all, or only the root: no stage, every tree rule passes.
    PRJ_Free_Items(PRJ.Tree_Item);
    for (void (*rule)() : {CHK_Die_Geometry, CHK_Friction, CHK_Press, CHK_Flow_Material, CHK_Heat_Material}) {
        Run(rule);
        EXPECT_EQ(Status(), CHK_STATUS_PASSED);
        EXPECT_EQ(CHK.nList, 0);
    }
}

// Stroke control per method: which tests run, in which order, and the first failing one alone.
TEST_F(PreRunChecks, StrokeLinesByMethod) {
    struct Case {
        bool two_d;
        std::int32_t method;
        bool points;
        double value, limit;
        const char* line; // nullptr: none
    };
    const double tiny = 1.0e-14;
    const Case cases[] = {
        {true, 1, false, 2.0, 0.0, nullptr},
        {true, 1, false, 0.0, 0.0, "W:The time for stroke control is too small in stage1."},
        {true, 1, false, -0.5, 0.0, "E:Negative time was entered stroke control in stage1."},
        {true, 2, false, 5.0, 0.0, "E:The point for stroke control is not entered  in stage1."},
        {true, 2, true, -tiny, 0.0, "W:The distance for stroke control is too small in stage1."},
        {true, 2, true, -1.0e-12, 0.0, "E:Negative distance was entered stroke control in stage1."},
        // Piercing and trimming: points, then the ratio.
        {true, 11, false, 0.1, 0.0, "E:The point for stroke control is not entered  in stage1."},
        {true, 11, true, 0.0, 0.0, "W:The ratio for stroke control is too small in stage1."},
        {true, 12, true, -0.2, 0.0, "E:Negative ratio is entered for stroke control in stage1."},
        {true, -111, true, 0.3, 0.0, nullptr},
        {true, -122, true, 0.0, 0.0, "W:The ratio for stroke control is too small in stage1."},
        {true, 21, false, 1.0, 0.0, "W:The radius for stroke control is too small in stage1."},
        {true, 31, false, 0.0, -1.0, "W:The time for stroke control is too small in stage1."},
        {true, 51, false, 1.0, -3.0, "E:Negative force limit is entered for stroke control in stage1."},
        {true, 22, true, 0.0, -1.0, "W:The distance for stroke control is too small in stage1."},
        {true, 32, true, 4.0, 0.0, "W:The length for stroke control is too small in stage1."},
        {true, 52, false, 4.0, 0.0, "E:The point for stroke control is not entered  in stage1."},
        {true, -22, false, 0.0, -2.0, "E:Negative radius is entered for stroke control in stage1."},
        {true, -31, false, 0.0, 2.0, nullptr},
        {true, -52, false, 0.0, 0.0, "W:The force limit for stroke control is too small in stage1."},
        {true, 60, false, 0.0, 0.0, nullptr},
        {true, 99, false, -1.0, -1.0, nullptr},
        {false, 1, false, -1.0, 0.0, "E:Negative time was entered stroke control in stage1."},
        {false, 60, false, 1.0, 0.0, "E:The point for stroke control is not entered  in stage1."},
        {false, 2, true, 0.0, 0.0, "W:The distance for stroke control is too small in stage1."},
        {false, 21, false, 0.0, 0.0, nullptr},
        {false, 11, false, 0.0, 0.0, nullptr},
    };
    for (const Case& c : cases) {
        PRJ.Info.Type = c.two_d ? 2 : 3;
        PRJ_Resize_Forming(PRJ.Zaveduv, 1);
        PRJ.nForming = 1;
        Zaveduv& f = PRJ.Zaveduv(1);
        f.Stroke_Control = c.method;
        f.Stroke_Value = c.value;
        f.Stroke_Limit = c.limit;
        for (int k = 0; k < 4; ++k) f.Stroke_Nodes[k] = c.points ? k + 1 : 0;
        Run(CHK_Stroke);
        EXPECT_EQ(Lines(), c.line ? Lines_List{c.line} : Lines_List{}) << c.two_d << " " << c.method;
        // The same line in the translated languages: whole sentences of that language, same kind.
        for (std::int32_t language : {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
            Language_Index = language;
            Run(CHK_Stroke);
            Language_Index = LANGUAGE_ENGLISH;
            const Lines_List lines = Lines();
            ASSERT_EQ(lines.size(), c.line ? 1u : 0u) << language << " " << c.method;
            if (!c.line) continue;
            EXPECT_EQ(lines[0].substr(0, 2), std::string(c.line, 2)) << language << " " << c.method;
            EXPECT_EQ(lines[0].find_first_of("abcdefghijklmnopqrstuvwxyz", 2), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find('1', 2), std::string::npos) << lines[0];
        }
    }

    // One missing point word is enough; the stage's number goes into the line.
    PRJ.Info.Type = 2;
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    PRJ.nForming = 3;
    for (int i = 1; i <= 3; ++i) {
        PRJ.Zaveduv(i).Stroke_Control = 2;
        PRJ.Zaveduv(i).Stroke_Value = 1.0;
        for (int k = 0; k < 4; ++k) PRJ.Zaveduv(i).Stroke_Nodes[k] = 9;
    }
    PRJ.Zaveduv(3).Stroke_Nodes[3] = 0;
    Run(CHK_Stroke);
    EXPECT_EQ(Lines(), Lines_List{"E:The point for stroke control is not entered  in stage3."});
}

// The per-stage lines in each language: the stage number sits where the language puts it, a
// stage past 9 included, and the English lines read as before.
TEST_F(PreRunChecks, StageLinesInEveryLanguage) {
    Build("S S S S S S S S S S S S W U 52 L");
    struct Case {
        std::int32_t language;
        Lines_List lines;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"E:There is a workpiece in stage12 that does not have material data.",
          "E:There is a lower die in stage12 that does not have material data.",
          "E:There is a workpiece in stage12 that does not have heat transfer data.",
          "E:There is an upper die in stage12 that does not have heat transfer data.",
          "E:There is a lower die in stage12 that does not have heat transfer data."}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"E:第12工步中有工件没有材料数据。", "E:第12工步中有下模没有材料数据。",
          "E:第12工步中有工件没有传热数据。", "E:第12工步中有上模没有传热数据。",
          "E:第12工步中有下模没有传热数据。"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"E:第12工步中有工件沒有材料數據。", "E:第12工步中有下模沒有材料數據。",
          "E:第12工步中有工件沒有傳熱數據。", "E:第12工步中有上模沒有傳熱數據。",
          "E:第12工步中有下模沒有傳熱數據。"}},
        {LANGUAGE_JAPANESE,
         {"E:ステージ12に材料データのない素材があります。", "E:ステージ12に材料データのない下型があります。",
          "E:ステージ12に伝熱データのない素材があります。", "E:ステージ12に伝熱データのない上型があります。",
          "E:ステージ12に伝熱データのない下型があります。"}},
        {LANGUAGE_KOREAN,
         {"E:12단에 재료 데이터가 없는 소재가 있습니다.", "E:12단에 재료 데이터가 없는 하금형이 있습니다.",
          "E:12단에 열전달 데이터가 없는 소재가 있습니다.",
          "E:12단에 열전달 데이터가 없는 상금형이 있습니다.",
          "E:12단에 열전달 데이터가 없는 하금형이 있습니다."}},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        Run(CHK_Heat_Material);
        // The eleven stages before have no workpiece either: only the last stage's lines are compared.
        Lines_List lines = Lines();
        ASSERT_GE(lines.size(), c.lines.size()) << c.language;
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(c.lines.size()));
        EXPECT_EQ(lines, c.lines) << c.language;
    }
}

// Every line a check writes has its row in the table, and every stage line its Korean form.
TEST_F(PreRunChecks, EveryLineHasItsTranslations) {
    EXPECT_EQ(Translation_Table_Faults({CHK_TEXTS}), "");
    EXPECT_EQ(CHK_Stage_Line_Faults(), "");
}

// The process-control check: first and last step, then the result a continued run needs.
TEST_F(PreRunChecks, StepRangeAgainstLoadedResult) {
    struct Case {
        std::int32_t first, last;
        std::vector<std::pair<int, int>> steps;
        std::int32_t language;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, {}, LANGUAGE_ENGLISH, "E:The first step is smaller than 1."},
        {1, 0, {}, LANGUAGE_ENGLISH, "E:The last step is smaller than 1."},
        {5, 3, {{4, 1}}, LANGUAGE_ENGLISH, "E:The first step is larger than the last step."},
        {1, 2000, {}, LANGUAGE_ENGLISH, nullptr},
        {5,
         100,
         {},
         LANGUAGE_ENGLISH,
         "W:The existence of (first step-1) can not be checked in the simulation result file."},
        {5,
         100,
         {{3, 1}, {5, 1}},
         LANGUAGE_ENGLISH,
         "E:The first step-1th step can not be found in the simulation result file."},
        {5, 100, {{3, 1}, {4, 1}}, LANGUAGE_ENGLISH, nullptr},
        {5, 5, {{4, 2}}, LANGUAGE_KOREAN, nullptr},
        {-1, 3, {}, LANGUAGE_KOREAN, "E:시작스텝이 1보다 작습니다."},
        {2, 1, {}, LANGUAGE_KOREAN, "E:시작스텝이 종료스텝보다 큽니다."},
        {2,
         9,
         {},
         LANGUAGE_KOREAN,
         "W:시작스텝-1 스텝의 결과가 해석결과 파일에 저장되어 있지 않을수도 있습니다."},
        {2, 9, {{2, 1}}, LANGUAGE_KOREAN, "E:시작스텝-1 스텝의 결과를 해석결과 파일에서 찾을 수가 없습니다."},
        {2, 9, {{2, 1}}, LANGUAGE_JAPANESE, "E:解析結果ファイルに開始ステップ-1のステップが見つかりません。"},
        {0, 0, {}, LANGUAGE_CHINESE_SIMPLIFIED, "E:开始步小于1。"},
        {1, 0, {}, LANGUAGE_CHINESE_TRADITIONAL, "E:結束步小於1。"},
        {5,
         100,
         {},
         9,
         "W:The existence of (first step-1) can not be checked in the simulation result file."},
    };
    for (const Case& c : cases) {
        PRJ.Process.First_Step = c.first;
        PRJ.Process.Last_Step = c.last;
        Result(c.steps);
        Language_Index = c.language;
        Run(CHK_Step_Range);
        EXPECT_EQ(Lines(), c.line ? Lines_List{c.line} : Lines_List{}) << c.first << " " << c.last;
        EXPECT_EQ(Status(), !c.line            ? CHK_STATUS_PASSED
                            : c.line[0] == 'E' ? CHK_STATUS_ERROR
                                               : CHK_STATUS_WARNING);
    }
}

// A continued run examines the stages from the one it continues in (one later when IC is +1 or
// -1); without a result, or without step IS - 1 in it, every stage.
TEST_F(PreRunChecks, StartStageSkipsEarlierStages) {
    Build("S S S"); // three stages without dies or presses
    PRJ.Info.Type = 2;
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    PRJ.nForming = 3;
    for (int i = 1; i <= 3; ++i) PRJ.Zaveduv(i).Stroke_Control = 1; // time 0: a warning per stage
    struct Case {
        std::int32_t first, ic;
        std::vector<std::pair<int, int>> steps;
        std::int32_t start;
    };
    const Case cases[] = {
        {1, -3, {{4, 2}}, 0},        {5, -3, {}, 0},      {5, -3, {{3, 1}, {4, 2}}, 2},
        {5, 0, {{4, 2}, {4, 3}}, 2}, {5, 2, {{4, 2}}, 2}, {5, -1, {{4, 2}}, 3},
        {5, 1, {{4, 2}}, 3},         {5, 1, {{4, 3}}, 4}, {5, -3, {{3, 2}}, 0},
        {5, -3, {{4, -1}}, -1},
    };
    for (const Case& c : cases) {
        PRJ.Process.First_Step = c.first;
        PRJ.Process.Last_Step = 100;
        PRJ.Process.Control.Stage_Control = c.ic;
        Result(c.steps);
        EXPECT_EQ(CHK_Start_Stage(), c.start) << c.first << " " << c.ic;
        Lines_List press, stroke;
        for (int s = std::max(1, c.start); s <= 3; ++s) {
            press.push_back("E:The translation/rotational velocity has not been entered in stage" +
                            std::to_string(s) + ".");
            stroke.push_back("W:The time for stroke control is too small in stage" + std::to_string(s) + ".");
        }
        Run(CHK_Press);
        EXPECT_EQ(Lines(), press) << c.first << " " << c.ic;
        EXPECT_EQ(Status(), press.empty() ? CHK_STATUS_PASSED : CHK_STATUS_ERROR);
        Run(CHK_Stroke);
        EXPECT_EQ(Lines(), stroke) << c.first << " " << c.ic;
    }
}

// The line list grows 100 ahead with blank lines, each line counted by its kind on the running item;
// lines and counts stay right beyond 32,767 lines; a check with no item to count on adds nothing.
TEST_F(PreRunChecks, LinesBeyondSixteenBits) {
    CHK_Resize_Items(CHK, 8);
    CHK.nItem = 8;
    CHK.Current = 1;
    // No line yet, no list.
    EXPECT_FALSE(CHK.List.Allocated());
    CHK_Add_Line(CHK_KIND_WARNING, "first");
    EXPECT_EQ(CHK.kList, 101);
    EXPECT_EQ(CHK.List.Count(), 101);
    for (int j = 2; j <= 101; ++j) CHK_Add_Line(CHK_KIND_ERROR, "more");
    EXPECT_EQ(CHK.kList, 101);
    CHK_Add_Line(CHK_KIND_ERROR, "line 102");
    EXPECT_EQ(CHK.kList, 202);
    EXPECT_EQ(CHK.List.Count(), 202);
    EXPECT_EQ(CHK.List(1).Text.View(), "first");
    EXPECT_EQ(CHK.List(1).Kind, CHK_KIND_WARNING);
    EXPECT_EQ(CHK.List(102).Text.View(), "line 102");
    EXPECT_EQ(CHK.List(102).Kind, CHK_KIND_ERROR);
    EXPECT_EQ(CHK.List(102).Text.C[8], '\0');
    // The lines grown ahead stay blank until a line is added.
    EXPECT_EQ(CHK.List(103).Kind, 0);
    EXPECT_EQ(CHK.List(103).Text.C[0], '\0');
    EXPECT_EQ(CHK.Item(1).nWarning, 1);
    EXPECT_EQ(CHK.Item(1).nError, 101);
    // A kind that is neither error nor warning adds nothing.
    CHK_Add_Line(0, "neither");
    EXPECT_EQ(CHK.nList, 102);
    EXPECT_EQ(CHK.Item(1).nError + CHK.Item(1).nWarning, 102);

    // Item 1 takes 33,000 lines (the list sized beforehand, so the test stays quick), then a rule
    // fills item 2 behind them.
    const int many = 33000;
    CHK_Resize_List(CHK, many);
    CHK.kList = many;
    while (CHK.nList < many) CHK_Add_Line(CHK_KIND_ERROR, "again");
    EXPECT_EQ(CHK.Item(1).nError, many - 1);
    EXPECT_EQ(CHK.Item(1).nWarning, 1);
    Build("S U");
    CHK.Current = 2;
    CHK_Press();
    const CHK_Item& item = CHK.Item(2);
    EXPECT_EQ(item.First, many + 1);
    EXPECT_EQ(item.nError, 1);
    EXPECT_EQ(item.nWarning, 1);
    EXPECT_EQ(item.Status, CHK_STATUS_ERROR);
    EXPECT_EQ(CHK.nList, many + 2);
    EXPECT_EQ(CHK.kList, many + 101);
    EXPECT_EQ(Lines(2), (Lines_List{"E:The translation/rotational velocity has not been entered in stage1.",
                                    "W:There is an upper die in stage1 that does not have press data."}));

    // A long text is cut at a character boundary and keeps its end mark.
    std::string korean;
    while (korean.size() < 300) korean += "시작";
    CHK_Add_Line(CHK_KIND_WARNING, korean);
    EXPECT_EQ(CHK.List(CHK.nList).Text.View(), korean.substr(0, 258));
    EXPECT_EQ(CHK.List(CHK.nList).Text.C[258], '\0');

    // No item 9: nothing changes.
    CHK.Current = 9;
    const std::int32_t lines = CHK.nList;
    CHK_Add_Line(CHK_KIND_ERROR, "lost");
    CHK_Step_Range();
    CHK_Press();
    EXPECT_EQ(CHK.nList, lines);
}

} // namespace
