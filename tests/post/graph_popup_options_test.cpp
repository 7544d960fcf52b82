// The history graph's popup without its widgets: the items of each side and code in the languages,
// their checks from the option words (odd words set to 0 on the way), and the commands: what each
// changes, and the refresh, status text and redraw after a change, none after a choice that
// changes nothing.
#include "post/graph_popup_options.h"

#include "mesh/model_record.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Items as "position:command:text" with a "*" after a checked one.
std::vector<std::string> Graph_Popup_Test_Lines(const std::vector<Graph_Popup_Item>& items) {
    std::vector<std::string> lines;
    for (const Graph_Popup_Item& i : items)
        lines.push_back(std::to_string(i.Position) + ":" + std::to_string(i.Command) + ":" +
                        std::string(i.Text) + (i.Checked ? "*" : ""));
    return lines;
}

struct Graph_Popup_Options_Test : ::testing::Test {
    Graph_Popup_Redraw_Sink Before;
    int Redraws = 0;
    void SetUp() override {
        Reset_Words();
        Before = Graph_Popup_Set_Redraw_Sink([this] { ++Redraws; });
    }
    void TearDown() override {
        Graph_Popup_Set_Redraw_Sink(std::move(Before));
        Language_Index = LANGUAGE_ENGLISH;
        Reset_Words();
    }
    // The words as at program start, nothing shown.
    static void Reset_Words() {
        PST_Reset(PST);
        PST.Load_History.Filter = PST.Torque_History.Filter = 1;
        PST.Load_History.Section = PST.Torque_History.Section = 0;
        PST.Load_History.Average = PST.Torque_History.Average = 0;
        PST_Node_Element_History& h = PST.Node_Element_History;
        h.Show_Node = h.Show_Element = h.Versus_Time = 1;
    }
    static void Show(std::int16_t kind, std::int16_t code) {
        PST.Kind = Model_Word(kind, 1);
        PST.Variable = Model_Word(-40, code);
    }
};

} // namespace

// Each side and code in English, Japanese (the energy texts with their opening parenthesis),
// Korean, both Chinese forms and an unknown language (English); no items for the volume change and
// the time step.
TEST_F(Graph_Popup_Options_Test, ItemsBySideCodeAndLanguage) {
    struct Case {
        const char* Name;
        std::int16_t Kind, Code;
        std::int32_t Language;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"2-D load", 2, 116, LANGUAGE_ENGLISH, {"0:1:Apply Fil&ter*", "2:2:Show &Average"}},
        {"2-D die power", -2, -119, LANGUAGE_KOREAN, {"0:1:필터적용(&T)*", "2:2:평균보기(&A)"}},
        {"3-D load",
         3,
         115,
         LANGUAGE_ENGLISH,
         {"0:1:Apply Fil&ter*", "2:2:&Full Load*", "3:3:&Section Load", "5:4:Show &Average"}},
        {"3-D torque, Japanese",
         3,
         118,
         LANGUAGE_JAPANESE,
         {"0:1:フィルターを適用(&T)*", "2:2:全トルク(&F)*", "3:3:部分トルク(&S)", "5:4:平均表示(&A)"}},
        {"3-D energy, Japanese",
         -3,
         120,
         LANGUAGE_JAPANESE,
         {"0:1:フィルターを適用(&T)*", "2:2:全エネルギー&F)*", "3:3:部分エネルギー&S)", "5:4:平均表示(&A)"}},
        {"3-D power, traditional Chinese",
         3,
         119,
         LANGUAGE_CHINESE_TRADITIONAL,
         {"0:1:使用數據處理(&T)*", "2:2:全功率(&F)*", "3:3:部分功率(&S)", "5:4:平均顯示(&A)"}},
        {"3-D energy, Korean",
         3,
         120,
         LANGUAGE_KOREAN,
         {"0:1:필터적용(&T)*", "2:2:전체에너지(&F)*", "3:3:부분에너지(&S)", "5:4:평균보기(&A)"}},
        {"3-D load, simplified Chinese",
         3,
         117,
         LANGUAGE_CHINESE_SIMPLIFIED,
         {"0:1:使用数据处理(&T)*", "2:2:全荷重(&F)*", "3:3:部分荷重(&S)", "5:4:平均显示(&A)"}},
        {"2-D counts",
         2,
         122,
         LANGUAGE_ENGLISH,
         {"0:1:&Node*", "1:2:&Element*", "3:3:vs. &Time*", "4:4:vs. &Step"}},
        {"3-D counts, Japanese",
         3,
         122,
         LANGUAGE_JAPANESE,
         {"0:1:節点(&N)*", "1:2:要素(&E)*", "3:3:vs. 時間(&T)*", "4:4:vs. ステップ(&S)"}},
        {"3-D counts, simplified Chinese",
         3,
         -122,
         LANGUAGE_CHINESE_SIMPLIFIED,
         {"0:1:节点(&N)*", "1:2:单元(&E)*", "3:3:vs. 时间(&T)*", "4:4:vs. 计算步(&S)"}},
        {"unknown language",
         3,
         118,
         9,
         {"0:1:Apply Fil&ter*", "2:2:&Full Torque*", "3:3:&Section Torque", "5:4:Show &Average"}},
        {"volume change", 3, 121, LANGUAGE_ENGLISH, {}},
        {"time step", 2, 123, LANGUAGE_ENGLISH, {}},
        {"field variable", 2, 0, LANGUAGE_ENGLISH, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Language_Index = c.Language;
        Show(c.Kind, c.Code);
        EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()), c.Lines);
    }
}

// The checks follow the words of the code's record: loads and torques apart, power and energy with
// the torque's; exactly one of full and section, of time and step; any mix of node and element,
// none among them; a Filter, Average or Full word that is neither 0 nor 1 shows no check and becomes
// 0 (Full 0 is Section 1).
TEST_F(Graph_Popup_Options_Test, ChecksFollowTheRecordAndOddWordsBecomeZero) {
    PST.Load_History.Filter = 0;
    PST.Load_History.Average = 1;
    PST.Torque_History.Section = 1;
    Show(3, 116);
    EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()),
              (std::vector<std::string>{"0:1:Apply Fil&ter", "2:2:&Full Load*", "3:3:&Section Load",
                                        "5:4:Show &Average*"}));
    Show(3, 119);
    EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()),
              (std::vector<std::string>{"0:1:Apply Fil&ter*", "2:2:&Full Power", "3:3:&Section Power*",
                                        "5:4:Show &Average"}));

    PST.Torque_History.Filter = 7;
    PST.Torque_History.Average = -1;
    PST.Torque_History.Section = 5;
    Show(3, 120);
    EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()),
              (std::vector<std::string>{"0:1:Apply Fil&ter", "2:2:&Full Energy", "3:3:&Section Energy*",
                                        "5:4:Show &Average"}));
    EXPECT_EQ(PST.Torque_History.Filter, 0);
    EXPECT_EQ(PST.Torque_History.Average, 0);
    EXPECT_EQ(PST.Torque_History.Section, 1);
    EXPECT_EQ(PST.Load_History.Filter, 0);
    EXPECT_EQ(PST.Load_History.Average, 1);

    PST_Node_Element_History& h = PST.Node_Element_History;
    h.Show_Node = h.Show_Element = 0;
    h.Versus_Time = 3;
    Show(2, 122);
    EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()),
              (std::vector<std::string>{"0:1:&Node", "1:2:&Element", "3:3:vs. &Time", "4:4:vs. &Step*"}));
    h.Show_Element = 1;
    h.Versus_Time = 1;
    EXPECT_EQ(Graph_Popup_Test_Lines(Graph_Popup_Items()),
              (std::vector<std::string>{"0:1:&Node", "1:2:&Element*", "3:3:vs. &Time*", "4:4:vs. &Step"}));
}

// What each identifier does on each side, and that a change refreshes the curve (here: the shown
// result file is gone, so the refresh empties the step list), clears and recomposes the status text
// and redraws, while a choice that changes nothing (full on full, time on time, a dismissed menu, an
// identifier the menu does not hold) does none of it. Flipping twice returns a word to where it was.
TEST_F(Graph_Popup_Options_Test, CommandsChangeOneWordThenRefreshStatusAndRedraw) {
    struct Case {
        const char* Name;
        std::int16_t Kind, Code;
        std::int32_t Command;
        bool Changed;
        std::int32_t PST_Die_History::*Word; // of the code's record; nullptr for the counts
        std::int32_t PST_Node_Element_History::*Count_Word;
        std::int32_t After;
    };
    const Case cases[] = {
        {"2-D filter", 2, 115, 1, true, &PST_Die_History::Filter, nullptr, 0},
        {"2-D average", -2, 118, 2, true, &PST_Die_History::Average, nullptr, 1},
        {"2-D has no third", 2, 115, 3, false, &PST_Die_History::Section, nullptr, 0},
        {"3-D filter", 3, 120, 1, true, &PST_Die_History::Filter, nullptr, 0},
        {"3-D full on full", 3, 117, 2, false, &PST_Die_History::Section, nullptr, 0},
        {"3-D section", 3, 117, 3, true, &PST_Die_History::Section, nullptr, 1},
        {"3-D average", 3, 119, 4, true, &PST_Die_History::Average, nullptr, 1},
        {"3-D dismissed", 3, 119, 0, false, &PST_Die_History::Average, nullptr, 0},
        {"node", 3, 122, 1, true, nullptr, &PST_Node_Element_History::Show_Node, 0},
        {"element", 2, 122, 2, true, nullptr, &PST_Node_Element_History::Show_Element, 0},
        {"time on time", 2, 122, 3, false, nullptr, &PST_Node_Element_History::Versus_Time, 1},
        {"step", 3, 122, 4, true, nullptr, &PST_Node_Element_History::Versus_Time, 0},
        {"time step, nothing", 3, 123, 1, false, nullptr, &PST_Node_Element_History::Show_Node, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset_Words();
        Redraws = 0;
        PST.File.Set("/nonexistent/graph_popup_options.srf");
        PST.Step.nStep = 4;
        Show(c.Kind, c.Code);
        Scoped_Hook_Recorder hooks;
        EXPECT_EQ(Graph_Popup_Command(c.Command), c.Changed);
        PST_Die_History& record = std::abs(c.Code) <= 117 ? PST.Load_History : PST.Torque_History;
        EXPECT_EQ(c.Word ? record.*c.Word : PST.Node_Element_History.*c.Count_Word, c.After);
        EXPECT_EQ(Redraws, c.Changed ? 1 : 0);
        EXPECT_EQ(PST.Step.nStep, c.Changed ? 0 : 4) << "refreshed";
        const std::vector<std::string> texts =
            c.Changed ? std::vector<std::string>{"", ""} : std::vector<std::string>{};
        EXPECT_EQ(hooks.Status_Texts, texts);
    }

    Reset_Words();
    Redraws = 0;
    Show(2, 116);
    PST.Load_History.Filter = 5;
    EXPECT_TRUE(Graph_Popup_Command(1));
    EXPECT_EQ(PST.Load_History.Filter, 1);
    EXPECT_TRUE(Graph_Popup_Command(1));
    EXPECT_TRUE(Graph_Popup_Command(1));
    EXPECT_EQ(PST.Load_History.Filter, 1);
    EXPECT_EQ(PST.Torque_History.Filter, 1) << "the torque's word moved with the load's";
    EXPECT_EQ(Redraws, 3);
}
