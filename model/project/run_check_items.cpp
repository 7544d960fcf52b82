#include "model/project/run_check_items.h"

#include "model/project/pre_run_checks.h"
#include "model/records/project_record.h"
#include "model/shell/run_check_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <iterator>

namespace {

// Literals, so that .data() ends with a NUL.
struct Two_Texts {
    std::string_view English, Korean;
};

constexpr Two_Texts ITEM_NAMES[CHK_ITEM_COUNT] = {
    {"Process control...", "공정 제어..."},
    {"Workpiece geometry...", "소재 형상..."},
    {"Upper/lower die's geometry...", "상/하 금형 형상..."},
    {"Friction...", "마찰..."},
    {"Press...", "프레스..."},
    {"Stroke...", "스트로크..."},
    {"Material data for flow analysis...", "유동해석용 재료 데이터..."},
    {"Material data for heat transfer analysis...", "열전달해석용 재료 데이터..."},
};

std::string_view In_Language(const Two_Texts& t, std::int32_t language) {
    return CHK_Translated(t.English, t.Korean, language);
}

CHK_Item* Item_Of(std::int32_t number) {
    if (number < 1 || number > CHK.nItem || number > CHK.Item.Count()) return nullptr;
    return &CHK.Item(number);
}

void Run(const std::function<void()>& rule) {
    if (rule) rule();
}

// A move of a list's current row from `from` to `to`, within 1 .. last.
CHK_Row_Change Move_Row(CHK_List_Id list, std::int32_t& selected, std::int32_t& previous, int to) {
    CHK_Row_Change change;
    if (to == selected) return change;
    previous = selected;
    selected = to;
    change.Taken = true;
    change.List = list;
    change.Previous = previous;
    change.Current = selected;
    change.Refill_Lines = list == CHK_LIST_ITEMS;
    return change;
}

// The row a list key leads to from `row` in a list of `last` rows; `row` itself when it moves nothing.
int Key_Target(int key, int row, int last) {
    switch (key) {
    case CHK_KEY_HOME:
        return 1;
    case CHK_KEY_END:
        return last;
    case CHK_KEY_UP:
    case CHK_KEY_LEFT:
        return row > 1 ? row - 1 : row;
    case CHK_KEY_DOWN:
    case CHK_KEY_RIGHT:
        return row < last ? row + 1 : row;
    default:
        return row;
    }
}

} // namespace

std::string_view CHK_Text(CHK_Text_Id id, std::int32_t language) {
    static constexpr Two_Texts TEXTS[] = {
        {"Check Simulation Data...", "해석 데이터 체크..."},
        {"List", "목록"},
        {"Error", "에러"},
        {"Warning", "경고"},
        {"Message", "메시지"},
        {"The workpiece of 1st stage does not have geometry data.", "1단 소재형상이 입력되지 않았습니다."},
        {"&Check", "체크(&C)"},
        {"&Run", "실행(&R)"},
    };
    if (id < 0 || id >= static_cast<int>(std::size(TEXTS))) return {};
    // A check's line reads in the interface language; the buttons, whose faces carry the words, read
    // the same in every language; the dialog's other texts in Korean in Korean and in English in
    // every other language.
    if (id == CHK_TEXT_NO_WORKPIECE) return In_Language(TEXTS[id], language);
    if (id == CHK_TEXT_CHECK || id == CHK_TEXT_RUN) return TEXTS[id].English;
    return English_Or_Korean(TEXTS[id].English.data(), TEXTS[id].Korean.data(), language);
}

std::string_view CHK_Item_Name(int item, std::int32_t language) {
    if (item < 1 || item > CHK_ITEM_COUNT) return {};
    return English_Or_Korean(ITEM_NAMES[item - 1].English.data(), ITEM_NAMES[item - 1].Korean.data(),
                             language);
}

const CHK_Rule_Set& CHK_Project_Rules() {
    static const CHK_Rule_Set rules{CHK_Step_Range, CHK_Die_Geometry,  CHK_Friction,     CHK_Press,
                                    CHK_Stroke,     CHK_Flow_Material, CHK_Heat_Material};
    return rules;
}

void CHK_Reset_Items() {
    CHK_Free_Items(CHK);
    CHK_Free_List(CHK);
    CHK.nItem = CHK_ITEM_COUNT;
    CHK.nList = 0;
    CHK_Resize_Items(CHK, CHK_ITEM_COUNT);
    for (int i = 1; i <= CHK_ITEM_COUNT; ++i) {
        CHK_Item& item = CHK.Item(i);
        item = CHK_Item();
        item.Label.Set(CHK_Item_Name(i, Language_Index));
    }
}

void CHK_Check_Workpiece_Geometry() {
    CHK_Open_Item();
    // A continuation starts from stored results and needs no geometry of its own.
    if (PRJ.Process.First_Step == 1) {
        CHK_Tree tree;
        CHK_Tree_Build(tree);
        CHK_Stage_Counters counters;
        CHK_Stage_Models(tree, 1, 1, counters);
        if (counters.WPCS == 0) CHK_Add_Line(CHK_KIND_ERROR, CHK_Text(CHK_TEXT_NO_WORKPIECE, Language_Index));
    }
    CHK_Close_Item();
}

void CHK_Run_Checks(const CHK_Rule_Set& rules) {
    for (int i = 1; i <= CHK.nItem && i <= CHK.Item.Count(); ++i) {
        CHK_Item& item = CHK.Item(i);
        item.Status = CHK_STATUS_PASSED;
        item.nError = item.nWarning = item.First = 0;
    }
    const auto check = [](int number, const std::function<void()>& rule) {
        CHK.Current = number;
        Run(rule);
    };
    check(CHK_ITEM_PROCESS, rules.Step_Range);
    check(CHK_ITEM_WORKPIECE, CHK_Check_Workpiece_Geometry);
    check(CHK_ITEM_DIES, rules.Die_Geometry);
    check(CHK_ITEM_FRICTION, rules.Friction);
    check(CHK_ITEM_PRESS, rules.Press);
    check(CHK_ITEM_STROKE, rules.Stroke);
    // The project's own information decides, not the information dialog's working copy, which may
    // hold another project's or the new-project defaults.
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const std::int32_t problem = PRJ.Info.Problem;
    CHK.Current = CHK_ITEM_FLOW;
    if (problem <= 1) Run(rules.Flow_Material);
    CHK.Current = CHK_ITEM_HEAT;
    if (two_d ? problem > 1 : problem == 2 || problem == 3) Run(rules.Heat_Material);
}

CHK_Row_Change CHK_Check_All(const CHK_Rule_Set& rules) {
    CHK_Reset_Items();
    CHK_Run_Checks(rules);
    return CHK_Select_First_Problem();
}

CHK_Row_Change CHK_Select_First_Problem() {
    CHK_Row_Change change;
    for (int i = 1; i <= CHK.nItem && i <= CHK.Item.Count(); ++i) {
        if (CHK.Item(i).Status == CHK_STATUS_PASSED) continue;
        CHK.ItemPrev = CHK.ItemSel;
        CHK.ItemSel = i;
        change.Taken = true;
        change.List = CHK_LIST_ITEMS;
        change.Previous = CHK.ItemPrev;
        change.Current = i;
        change.Refill_Lines = true;
        return change;
    }
    return change;
}

CHK_Line_Rows CHK_Show_Line_Rows() {
    CHK_Line_Rows rows;
    CHK.ListSel = CHK.ListPrev = 0;
    const CHK_Item* item = Item_Of(CHK.ItemSel);
    if (!item) {
        rows.Keep = true;
        return rows;
    }
    const int n = item->nError + item->nWarning;
    CHK.nListShown = n;
    if (n <= 0 || item->First < 1) return rows;
    const int last = std::min(item->First + n - 1, std::min(CHK.nList, CHK.List.Count()));
    for (std::uint8_t kind : {CHK_KIND_ERROR, CHK_KIND_WARNING})
        for (int l = item->First; l <= last; ++l)
            if (CHK.List(l).Kind == kind) rows.Lines.push_back(l);
    return rows;
}

CHK_Row_Change CHK_Click(CHK_List_Id list, int hit) {
    if (list == CHK_LIST_ITEMS) {
        if (CHK.nItem <= 0) return {};
        const int row = hit >= 0 && hit < CHK.nItem ? hit + 1 : 0;
        return Move_Row(CHK_LIST_ITEMS, CHK.ItemSel, CHK.ItemPrev, row);
    }
    if (list == CHK_LIST_LINES) {
        if (CHK.ItemSel <= 0 || CHK.nListShown <= 0) return {};
        const int row = hit >= 0 && hit < CHK.nListShown ? hit + 1 : 0;
        return Move_Row(CHK_LIST_LINES, CHK.ListSel, CHK.ListPrev, row);
    }
    return {};
}

CHK_Row_Change CHK_Key_Down(int key, CHK_List_Id focus) {
    CHK_Row_Change change;
    if (key == CHK_KEY_ESCAPE) {
        change.Taken = change.Close = true;
        return change;
    }
    if (focus == CHK_LIST_ITEMS && CHK.ItemSel > 0) {
        if (key == CHK_KEY_DELETE) {
            change.Taken = change.Refill_Lines = true;
            return change;
        }
        return Move_Row(CHK_LIST_ITEMS, CHK.ItemSel, CHK.ItemPrev, Key_Target(key, CHK.ItemSel, CHK.nItem));
    }
    if (focus == CHK_LIST_LINES && CHK.ItemSel > 0 && CHK.ListSel > 0)
        return Move_Row(CHK_LIST_LINES, CHK.ListSel, CHK.ListPrev,
                        Key_Target(key, CHK.ListSel, CHK.nListShown));
    return change;
}

bool CHK_Listing() { return CHK.ItemSel > 0 || CHK.ListSel > 0; }
