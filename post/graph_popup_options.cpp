/*
 * Offers the popup menu of a history graph and carries out the command picked from it. The
 * variable code in PST.Variable and the dimension in PST.Kind choose the items, and the tick marks
 * come from the history records in PST. A picked command is interpreted by the same code and
 * dimension, changes one setting of the record, and only then are the curves, the status text and
 * the graph brought up to date. Item lists and command handling must agree on the command numbers,
 * since a number can mean different things in 2-D and 3-D.
 */
#include "post/graph_popup_options.h"

#include "mesh/model_record.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/history_refresh.h"
#include "post/post_pane_layout.h"

#include <cstdlib>
#include <utility>

namespace {

// May be empty: Graph_Popup_Command tests it before calling.
Graph_Popup_Redraw_Sink Graph_Popup_Redraw;

// The first function tells whether a sink is set, the second empties it.
const Hook_Registration Graph_Popup_Set_Redraw_Sink_Registration(
    "Graph_Popup_Set_Redraw_Sink", [] { return static_cast<bool>(Graph_Popup_Redraw); },
    [] { Graph_Popup_Redraw = {}; });

// Texts in the order of Language_Text: English, simplified Chinese, traditional Chinese, Japanese,
// Korean.
using Graph_Popup_Texts = const char* const[5];

constexpr Graph_Popup_Texts GRAPH_POPUP_FILTER = {"Apply Fil&ter", "使用数据处理(&T)", "使用數據處理(&T)",
                                                  "フィルターを適用(&T)", "필터적용(&T)"};
constexpr Graph_Popup_Texts GRAPH_POPUP_AVERAGE = {"Show &Average", "平均显示(&A)", "平均顯示(&A)",
                                                   "平均表示(&A)", "평균보기(&A)"};
constexpr Graph_Popup_Texts GRAPH_POPUP_NODE = {"&Node", "节点(&N)", "節點(&N)", "節点(&N)", "절점(&N)"};
constexpr Graph_Popup_Texts GRAPH_POPUP_ELEMENT = {"&Element", "单元(&E)", "單元(&E)", "要素(&E)",
                                                   "요소(&E)"};
constexpr Graph_Popup_Texts GRAPH_POPUP_TIME = {"vs. &Time", "vs. 时间(&T)", "vs. 時間(&T)", "vs. 時間(&T)",
                                                "vs. 시간(&T)"};
constexpr Graph_Popup_Texts GRAPH_POPUP_STEP = {"vs. &Step", "vs. 计算步(&S)", "vs. 計算步(&S)",
                                                "vs. ステップ(&S)", "vs. 스텝(&S)"};

// The full and the section texts of loads (115 to 117), torque (118), power (119) and energy (120). The
// Japanese energy texts have no opening bracket before their key, as the system's menu has them.
struct Graph_Popup_Part_Texts {
    Graph_Popup_Texts Full;
    Graph_Popup_Texts Section;
};
constexpr Graph_Popup_Part_Texts GRAPH_POPUP_PARTS[] = {
    {{"&Full Load", "全荷重(&F)", "全荷重(&F)", "全荷重(&F)", "전체하중(&F)"},
     {"&Section Load", "部分荷重(&S)", "部分荷重(&S)", "部分荷重(&S)", "부분하중(&S)"}},
    {{"&Full Torque", "全扭矩(&F)", "全扭矩(&F)", "全トルク(&F)", "전체토크(&F)"},
     {"&Section Torque", "部分扭矩(&S)", "部分扭矩(&S)", "部分トルク(&S)", "부분토크(&S)"}},
    {{"&Full Power", "全功率(&F)", "全功率(&F)", "全パワー(&F)", "전체파워(&F)"},
     {"&Section Power", "部分功率(&S)", "部分功率(&S)", "部分パワー(&S)", "부분파워(&S)"}},
    {{"&Full Energy", "全能量(&F)", "全能量(&F)", "全エネルギー&F)", "전체에너지(&F)"},
     {"&Section Energy", "部分能量(&S)", "部分能量(&S)", "部分エネルギー&S)", "부분에너지(&S)"}},
};

bool Graph_Popup_Die_Code(std::int32_t code) { return code >= 115 && code <= 120; }

// The sign is dropped, so -118 and 118 lead to the same menu and the same record.
std::int32_t Graph_Popup_Code() { return std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable))); }

bool Graph_Popup_Two_D() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

// The record of a load or torque code.
PST_Die_History& Graph_Popup_Record(std::int32_t code) {
    // Codes 118, 119 and 120 share one record, so a filter or average switched under torque is
    // switched for power and energy too.
    return code <= 117 ? PST.Load_History : PST.Torque_History;
}

Graph_Popup_Item Graph_Popup_Entry(std::int32_t position, std::int32_t command,
                                   const Graph_Popup_Texts& texts) {
    // Every item starts unticked; Graph_Popup_Items sets the marks afterwards from the records.
    return {position, command, Language_Text(texts, Language_Index), false};
}

void Graph_Popup_Node_Element(std::vector<Graph_Popup_Item>& items) {
    items = {Graph_Popup_Entry(0, 1, GRAPH_POPUP_NODE), Graph_Popup_Entry(1, 2, GRAPH_POPUP_ELEMENT),
             Graph_Popup_Entry(3, 3, GRAPH_POPUP_TIME), Graph_Popup_Entry(4, 4, GRAPH_POPUP_STEP)};
}

// 1 becomes 0, any other value 1.
void Graph_Popup_Flip(std::int32_t& word) { word = word == 1 ? 0 : 1; }

// Sets `word` to `value`; false when it held it already.
bool Graph_Popup_Set(std::int32_t& word, std::int32_t value) {
    // The false travels up to Graph_Popup_Command, which then skips the refresh and the redraw.
    if (word == value) return false;
    word = value;
    return true;
}

// The change a command makes; false when it changes nothing.
bool Graph_Popup_Apply(std::int32_t command) {
    // Read afresh from PST, so a command acts on the variable shown now, not on the one the menu
    // was built for.
    const std::int32_t code = Graph_Popup_Code();
    if (code == 122) {
        PST_Node_Element_History& h = PST.Node_Element_History;
        switch (command) {
        case 1:
            Graph_Popup_Flip(h.Show_Node);
            return true;
        case 2:
            Graph_Popup_Flip(h.Show_Element);
            return true;
        case 3:
            // Commands 3 and 4 exclude each other: picking the one already in force changes
            // nothing.
            return Graph_Popup_Set(h.Versus_Time, 1);
        case 4:
            return Graph_Popup_Set(h.Versus_Time, 0);
        default:
            return false;
        }
    }
    if (!Graph_Popup_Die_Code(code)) return false;
    PST_Die_History& h = Graph_Popup_Record(code);
    if (command == 1) {
        Graph_Popup_Flip(h.Filter);
        return true;
    }
    // Command 1 is common to both dimensions and is handled above. From here the numbers part: 2
    // is the average in 2-D but the full curve in 3-D, where the average is 4.
    if (Graph_Popup_Two_D()) {
        if (command != 2) return false;
        Graph_Popup_Flip(h.Average);
        return true;
    }
    switch (command) {
    case 2:
    case 3: {
        // Command 2 asks for full (1), command 3 for section (0).
        const std::int32_t full = command == 2 ? 1 : 0;
        if (PST_History_Full(h) == full) return false;
        PST_Set_History_Full(h, full);
        return true;
    }
    case 4:
        Graph_Popup_Flip(h.Average);
        return true;
    default:
        return false;
    }
}

} // namespace

// Codes other than 115 to 120 and 122 give an empty list.
std::vector<Graph_Popup_Item> Graph_Popup_Build_2D(std::int32_t code) {
    code = std::abs(code);
    std::vector<Graph_Popup_Item> items;
    if (Graph_Popup_Die_Code(code))
        items = {Graph_Popup_Entry(0, 1, GRAPH_POPUP_FILTER), Graph_Popup_Entry(2, 2, GRAPH_POPUP_AVERAGE)};
    else if (code == 122)
        Graph_Popup_Node_Element(items);
    return items;
}

std::vector<Graph_Popup_Item> Graph_Popup_Build_3D(std::int32_t code) {
    code = std::abs(code);
    std::vector<Graph_Popup_Item> items;
    if (Graph_Popup_Die_Code(code)) {
        // The three load codes share entry 0, the others follow one by one: 116 gives 0, 118 gives
        // 1, 120 gives 3.
        const Graph_Popup_Part_Texts& part = GRAPH_POPUP_PARTS[code <= 117 ? 0 : code - 117];
        items = {Graph_Popup_Entry(0, 1, GRAPH_POPUP_FILTER), Graph_Popup_Entry(2, 2, part.Full),
                 Graph_Popup_Entry(3, 3, part.Section), Graph_Popup_Entry(5, 4, GRAPH_POPUP_AVERAGE)};
    } else if (code == 122) {
        Graph_Popup_Node_Element(items);
    }
    return items;
}

std::vector<Graph_Popup_Item> Graph_Popup_Items() {
    const std::int32_t code = Graph_Popup_Code();
    const bool two_d = Graph_Popup_Two_D();
    std::vector<Graph_Popup_Item> items = two_d ? Graph_Popup_Build_2D(code) : Graph_Popup_Build_3D(code);
    // Marks the item by command number, not by place in the list; a number the list lacks is
    // passed over.
    const auto check = [&items](std::int32_t command, bool on) {
        for (Graph_Popup_Item& item : items)
            if (item.Command == command) item.Checked = on;
    };
    if (code == 122) {
        const PST_Node_Element_History& h = PST.Node_Element_History;
        check(1, h.Show_Node == 1);
        check(2, h.Show_Element == 1);
        check(h.Versus_Time == 1 ? 3 : 4, true);
    } else if (Graph_Popup_Die_Code(code)) {
        PST_Die_History& h = Graph_Popup_Record(code);
        // This writes to the record itself: any value but 1 becomes 0 as the menu is put together.
        if (h.Filter != 1) h.Filter = 0;
        if (h.Average != 1) h.Average = 0;
        check(1, h.Filter == 1);
        check(two_d ? 2 : 4, h.Average == 1);
        if (!two_d) {
            // Settling the value to 0 or 1 keeps the tick and the command in step. A stored 5
            // would tick section, yet picking section would still count as a change, as 5 differs
            // from 0.
            if (PST_History_Full(h) != 1) PST_Set_History_Full(h, 0);
            check(PST_History_Full(h) == 1 ? 2 : 3, true);
        }
    }
    return items;
}

bool Graph_Popup_Command(std::int32_t command) {
    // The setting has to change before the refresh, and the redraw comes last so that it follows
    // the refreshed history.
    if (!Graph_Popup_Apply(command)) return false;
    PST_Refresh_History();
    Set_Status_Text("");
    Set_Status_Text(Pst_Status_Text());
    if (Graph_Popup_Redraw) Graph_Popup_Redraw();
    return true;
}

Graph_Popup_Redraw_Sink Graph_Popup_Set_Redraw_Sink(Graph_Popup_Redraw_Sink sink) {
    // The former sink goes back to the caller, who can restore it later; passing an empty one
    // turns the redraw off.
    return std::exchange(Graph_Popup_Redraw, std::move(sink));
}
