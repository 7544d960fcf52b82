/*
 * Checks a project's settings before a simulation run and records what is missing or wrong as
 * error and warning lines of the current check item in the shared CHK record. A check opens its
 * item, adds lines and closes it, and the close turns the line counts into a status, so the three
 * steps must stay in that order. The checks on dies, friction, press and material flatten the
 * project tree, walk it once per stage and compare the counters of that stage. The step-range and
 * stroke checks read the PRJ record directly instead. A continued run looks up its preceding step
 * in the loaded result (PST) to find the first stage worth checking.
 */
#include "model/project/pre_run_checks.h"

#include "mesh/model_record.h"
#include "model/process/stroke_codes.h"
#include "model/shell/run_check_texts.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The shared geometric tolerance: a stroke value closer to 0 than this is "too small".
constexpr double STROKE_EPSILON = 4.5341508325691393e-13;

// Null when the item table is not allocated or CHK.Current lies outside its bounds. The checks and
// line functions below test for this and then do nothing, so CHK.Current must be set before a
// check is called.
CHK_Item* Current_Item() {
    const std::int32_t k = CHK.Current;
    if (!CHK.Item.Allocated() || k < CHK.Item.Lower() || k > CHK.Item.Upper()) return nullptr;
    return &CHK.Item(k);
}

// Steps of the loaded result's directory whose step number and stage word both exist.
std::int32_t Result_Steps() {
    // The arrays may be shorter than nStep says, so the smallest of the three sizes counts: nStep
    // 120 with 100 step numbers and 120 stage words gives 100. Arrays that do not start at 1 count
    // as no steps at all.
    const PST_Step_Directory& d = PST.Step;
    if (d.nStep <= 0 || d.Step_Number.Lower() != 1 || d.Stage_Word.Lower() != 1) return 0;
    return std::max(0, std::min({d.nStep, d.Step_Number.Upper(), d.Stage_Word.Upper()}));
}

// The first entry of the directory whose step number is `step`; 0 when none.
std::int32_t Find_Step(std::int32_t step) {
    // The returned index also fits Stage_Word, since Result_Steps bounds both arrays. Entries
    // start at 1, which leaves 0 free to mean "not found".
    const std::int32_t n = Result_Steps();
    for (std::int32_t j = 1; j <= n; ++j)
        if (PST.Step.Step_Number(j) == step) return j;
    return 0;
}

bool Pre_Run_Checks_In(std::int32_t kind, std::int32_t first, std::int32_t last) {
    return kind >= first && kind <= last;
}

// Which of the three counters an item adds to: 1 workpiece, 2 upper die, 3 lower die, 0 none.
int Side_Of_Group(std::int32_t kind) {
    if (Pre_Run_Checks_In(kind, 10, 11)) return 1;
    if (Pre_Run_Checks_In(kind, 12, 13)) return 2;
    if (Pre_Run_Checks_In(kind, 14, 15)) return 3;
    return 0;
}
int Side_Of_Model(std::int32_t kind) {
    if (Pre_Run_Checks_In(kind, 30, 33)) return 1;
    if (Pre_Run_Checks_In(kind, 34, 37)) return 2;
    if (Pre_Run_Checks_In(kind, 38, 41)) return 3;
    return 0;
}

// What a walker counts: models by their own kind, the other items (kinds first..last, or first and
// last alone for the heats) by the kind of their parent.
struct Walk_Rule {
    // With Models set the range is not looked at. The default range 0 to -1 is empty and matches
    // no kind.
    bool Models = false;
    std::int32_t First = 0, Last = -1;
};

// Walks depth first from node through its later siblings, entering children before the next
// sibling. c.Stage counts the stages met so far, and items are counted only while it equals the
// wanted stage. For stage 2 the first stage item makes it 1 and its contents are passed over, the
// second makes it 2 and its contents are counted, and the third ends its level.
void Stage_Walk(const CHK_Tree& t, std::int32_t node, std::int32_t stage, CHK_Stage_Counters& c,
                const Walk_Rule& rule) {
    const PRJ_Tree_Shape& s = t.Shape;
    if (!s.Shown(node) || node >= static_cast<std::int32_t>(t.Kind.size())) return;
    // One level per depth: the sibling list and the next position in it. An explicit stack, so a
    // deep chain of items cannot exhaust the call stack.
    struct Level {
        // Points into the tree's own child lists, so the shape must not change during a walk.
        const std::vector<std::int32_t>* List;
        std::size_t Next;
    };
    std::vector<Level> levels;
    // The first level is the list node itself stands in, entered at node's own row; earlier
    // siblings are left out.
    levels.push_back(
        {&s.Children[static_cast<std::size_t>(s.Parent[node])], static_cast<std::size_t>(s.Row[node])});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.Next >= level.List->size()) {
            levels.pop_back();
            continue;
        }
        // Next must advance before the push at the end of the loop: the push can reallocate levels
        // and leave the reference level dangling.
        const std::int32_t e = (*level.List)[level.Next++];
        const std::int32_t kind = t.Kind[static_cast<std::size_t>(e)];
        if (kind == PRJ_ITEM_STAGE) {
            // c.Stage is not raised here, so it still equals the wanted stage when the walk
            // returns to the outer levels.
            if (c.Stage >= stage) { // the next stage begins: this level ends
                levels.pop_back();
                continue;
            }
            ++c.Stage;
            c.WPCS_Groups = c.UDIE_Groups = c.LDIE_Groups = 0;
        } else if (c.Stage == stage) {
            int side = 0;
            // A group is a workpiece or die itself and raises the group count only; side stays 0,
            // so it is not also counted as an item.
            if (const int g = Side_Of_Group(kind)) {
                (g == 1 ? c.WPCS_Groups : g == 2 ? c.UDIE_Groups : c.LDIE_Groups) += 1;
            } else if (rule.Models) {
                side = Side_Of_Model(kind);
            } else if (Pre_Run_Checks_In(kind, rule.First, rule.Last)) {
                // Only the direct parent decides the side: an item nested deeper below a group is
                // not counted for it.
                side = Side_Of_Group(t.Kind[static_cast<std::size_t>(s.Parent[e])]);
            }
            if (side != 0) (side == 1 ? c.WPCS : side == 2 ? c.UDIE : c.LDIE) += 1;
        }
        if (!s.Children[static_cast<std::size_t>(e)].empty())
            levels.push_back({&s.Children[static_cast<std::size_t>(e)], 0});
    }
}

using Walker = void (*)(const CHK_Tree&, std::int32_t, std::int32_t, CHK_Stage_Counters&);

// The frame of a per-stage rule: every stage from the start stage on is walked from the root with
// `walker` and its counters handed to `test`.
template <class Test> void Stage_Rule(Walker walker, Test test) {
    // Without a current item no line could be stored, so the tree is not even built.
    if (Current_Item() == nullptr) return;
    CHK_Open_Item();
    CHK_Tree tree;
    CHK_Tree_Build(tree);
    std::int32_t stages = 0;
    CHK_Count_Stages(tree, 1, stages);
    // CHK_Start_Stage gives 0 when there is no earlier result to continue from, and the maximum
    // turns that into stage 1. Each stage gets fresh counters and its own walk from the root,
    // entry 1. When the start stage lies beyond the last stage nothing is tested and the item
    // closes without new lines.
    for (std::int32_t i = std::max(1, CHK_Start_Stage()); i <= stages; ++i) {
        CHK_Stage_Counters c;
        walker(tree, 1, i, c);
        test(tree, i, c);
    }
    CHK_Close_Item();
}

void Stage_Line(std::uint8_t kind, std::string_view head, std::int32_t stage, std::string_view tail = ".") {
    CHK_Add_Line(kind, CHK_Stage_Line_Text(head, stage, tail, Language_Index));
}

// The per-die tests: a side with dies that has fewer of the items than dies gets one line.
void Die_Lines(std::uint8_t kind, const CHK_Stage_Counters& c, std::int32_t stage, std::string_view tail) {
    // Totals are compared per side, so 3 upper dies with 2 items give one line, not one per die. A
    // side without dies gives none.
    if (c.UDIE_Groups != 0 && c.UDIE_Groups > c.UDIE)
        Stage_Line(kind, "There is an upper die in stage", stage, tail);
    if (c.LDIE_Groups != 0 && c.LDIE_Groups > c.LDIE)
        Stage_Line(kind, "There is a lower die in stage", stage, tail);
}

// The texts of one stroke value: what it is called when too small and when negative.
struct Stroke_Value_Texts {
    const char* Small;
    const char* Negative;
};
constexpr Stroke_Value_Texts STROKE_TIME{"The time for stroke control is too small in stage",
                                         "Negative time was entered stroke control in stage"};
constexpr Stroke_Value_Texts STROKE_DISTANCE{"The distance for stroke control is too small in stage",
                                             "Negative distance was entered stroke control in stage"};
// Piercing and trimming stop at a ratio of the stroke.
constexpr Stroke_Value_Texts STROKE_RATIO{"The ratio for stroke control is too small in stage",
                                          "Negative ratio is entered for stroke control in stage"};
constexpr Stroke_Value_Texts STROKE_RADIUS{"The radius for stroke control is too small in stage",
                                           "Negative radius is entered for stroke control in stage"};
constexpr Stroke_Value_Texts STROKE_LENGTH{"The length for stroke control is too small in stage",
                                           "Negative length is entered for stroke control in stage"};
constexpr Stroke_Value_Texts STROKE_FORCE{"The force limit for stroke control is too small in stage",
                                          "Negative force limit is entered for stroke control in stage"};

// The texts of what a stroke value holds under its method; null for a value the method does not
// use.
const Stroke_Value_Texts* Stroke_Texts_Of(Stroke_Quantity quantity) {
    // The null result is how CHK_Stroke learns that a method leaves its value or limit unused and
    // that the test must be skipped.
    switch (quantity) {
    case STROKE_QUANTITY_TIME:
        return &STROKE_TIME;
    case STROKE_QUANTITY_DISTANCE:
        return &STROKE_DISTANCE;
    case STROKE_QUANTITY_RATIO:
        return &STROKE_RATIO;
    case STROKE_QUANTITY_RADIUS:
        return &STROKE_RADIUS;
    case STROKE_QUANTITY_FORCE:
        return &STROKE_FORCE;
    case STROKE_QUANTITY_LENGTH:
        return &STROKE_LENGTH;
    default:
        return nullptr;
    }
}

// Adds the value's line when it is too small or negative; true when a line was added.
bool Stroke_Value_Fails(double value, const Stroke_Value_Texts& texts, std::int32_t stage) {
    // The absolute value is tested first so that tiny negatives count as too small: 0 and -1e-13
    // give the warning, while -2 passes on to the next test and gives the error. Only negative
    // values can meet that second test, because everything near 0 has already returned.
    if (std::fabs(value) < STROKE_EPSILON) {
        Stage_Line(CHK_KIND_WARNING, texts.Small, stage);
        return true;
    }
    if (value < STROKE_EPSILON) {
        Stage_Line(CHK_KIND_ERROR, texts.Negative, stage);
        return true;
    }
    return false;
}

} // namespace

// Counts the line for the current item and appends it to the list shared by all items. Kinds other
// than error and warning are dropped before any counter changes, so the counts and the list stay
// in step.
void CHK_Add_Line(std::uint8_t kind, std::string_view text) {
    CHK_Item* item = Current_Item();
    if (item == nullptr || (kind != CHK_KIND_ERROR && kind != CHK_KIND_WARNING)) return;
    (kind == CHK_KIND_ERROR ? item->nError : item->nWarning) += 1;
    ++CHK.nList;
    // The second test keeps a list whose capacity field says more than it holds from being overrun.
    if (CHK.nList > CHK.kList || CHK.nList > CHK.List.Upper()) {
        // Room for CHK_LIST_AHEAD further lines is added at once, so that not every new line
        // causes a resize.
        CHK_Resize_List(CHK, CHK.nList + CHK_LIST_AHEAD);
        CHK.kList = CHK.nList + CHK_LIST_AHEAD;
    }
    CHK_List& line = CHK.List(CHK.nList);
    line.Kind = kind;
    // One byte is kept for the closing zero. When the text is cut, n moves back while the first
    // byte left out is a UTF-8 continuation byte (10xxxxxx), so no character is split: a cut
    // before the third byte of a Hangul syllable moves back by two and drops the whole syllable.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(CHK_TEXT_LENGTH - 1));
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memset(line.Text.C, ' ', CHK_TEXT_LENGTH);
    std::memcpy(line.Text.C, text.data(), n);
    line.Text.C[n] = '\0';
}

// Marks where the item's lines will begin: with 7 lines in the list First becomes 8, the place of
// the next line. It must run before the first CHK_Add_Line of the check.
void CHK_Open_Item() {
    if (CHK_Item* item = Current_Item()) item->First = CHK.nList + 1;
}

// One error outweighs any number of warnings. The status comes from counters that neither this nor
// CHK_Open_Item resets, so they have to be zero before the check starts. A passed item has no
// lines, hence First goes back to 0.
void CHK_Close_Item() {
    CHK_Item* item = Current_Item();
    if (item == nullptr) return;
    if (item->nError > 0) {
        item->Status = CHK_STATUS_ERROR;
    } else if (item->nWarning > 0) {
        item->Status = CHK_STATUS_WARNING;
    } else {
        item->Status = CHK_STATUS_PASSED;
        item->First = 0;
    }
}

void CHK_Tree_Build(CHK_Tree& tree) {
    const PRJ_Tree_Item& table = PRJ.Tree_Item;
    PRJ_Tree_Shape_Build(table, tree.Shape);
    const std::size_t n = tree.Shape.Parent.size(); // entries + 1
    // Slot 0 is no entry and keeps kind 0, which belongs to no side, so looking up the kind of
    // parent 0 is valid and counts nothing.
    tree.Kind.assign(n, 0);
    for (std::size_t e = 1; e < n; ++e) tree.Kind[e] = table.Kind(static_cast<int>(e));
}

// Adds to count without clearing it, so the caller starts it at 0. Only items below node are
// counted, not node itself. The stack takes siblings from the back, which does not matter for a
// total.
void CHK_Count_Stages(const CHK_Tree& tree, std::int32_t node, std::int32_t& count) {
    const PRJ_Tree_Shape& s = tree.Shape;
    if (!s.Shown(node)) return;
    std::vector<std::int32_t> open(s.Children[static_cast<std::size_t>(node)].begin(),
                                   s.Children[static_cast<std::size_t>(node)].end());
    while (!open.empty()) {
        const std::int32_t e = open.back();
        open.pop_back();
        if (tree.Kind[static_cast<std::size_t>(e)] == PRJ_ITEM_STAGE) ++count;
        const std::vector<std::int32_t>& children = s.Children[static_cast<std::size_t>(e)];
        open.insert(open.end(), children.begin(), children.end());
    }
}

void CHK_Stage_Models(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                      CHK_Stage_Counters& counters) {
    Stage_Walk(tree, node, stage, counters, {true, 0, -1});
}

void CHK_Stage_Materials(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                         CHK_Stage_Counters& counters) {
    Stage_Walk(tree, node, stage, counters, {false, 50, 53});
}

void CHK_Stage_Heats(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                     CHK_Stage_Counters& counters) {
    Stage_Walk(tree, node, stage, counters, {false, PRJ_ITEM_HEATWPCS, PRJ_ITEM_HEATDIES});
}

void CHK_Stage_Presses(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                       CHK_Stage_Counters& counters) {
    Stage_Walk(tree, node, stage, counters, {false, PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST});
}

void CHK_Stage_Frictions(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                         CHK_Stage_Counters& counters) {
    Stage_Walk(tree, node, stage, counters, {false, PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST});
}

// Example: with First_Step 41, step 40 is looked up; if the low half of its stage word is 2, the
// run starts in stage 2, or in stage 3 when Stage_Control is 1 or -1. A first step of 1 or less,
// or a preceding step that is not found, gives 0, and the callers then check from stage 1.
std::int32_t CHK_Start_Stage() {
    const std::int32_t first = PRJ.Process.First_Step;
    if (first <= 1) return 0;
    const std::int32_t j = Find_Step(first - 1);
    if (j == 0) return 0;
    const std::int32_t stage = Model_Word_Low(PST.Step.Stage_Word(j));
    const std::int32_t ic = PRJ.Process.Control.Stage_Control;
    return ic == 1 || ic == -1 ? stage + 1 : stage;
}

void CHK_Step_Range() {
    if (Current_Item() == nullptr) return;
    CHK_Open_Item();
    const auto line = [](std::uint8_t kind, std::string_view english, std::string_view hangul) {
        CHK_Add_Line(kind, CHK_Translated(english, hangul, Language_Index));
    };
    // The tests form one chain, so at most one line is added, and each may rely on those before
    // it: the result is searched only for a first step of at least 2. With no usable step
    // directory the preceding step can be neither found nor ruled out, which is only a warning; a
    // directory that lacks the step is an error.
    const std::int32_t first = PRJ.Process.First_Step;
    const std::int32_t last = PRJ.Process.Last_Step;
    if (first <= 0) {
        line(CHK_KIND_ERROR, "The first step is smaller than 1.", "시작스텝이 1보다 작습니다.");
    } else if (last <= 0) {
        line(CHK_KIND_ERROR, "The last step is smaller than 1.", "종료스텝이 1보다 작습니다.");
    } else if (first > last) {
        line(CHK_KIND_ERROR, "The first step is larger than the last step.",
             "시작스텝이 종료스텝보다 큽니다.");
    } else if (first == 1) {
        // an initial run needs no stored result
    } else if (Result_Steps() <= 0) {
        line(CHK_KIND_WARNING,
             "The existence of (first step-1) can not be checked in the simulation result file.",
             "시작스텝-1 스텝의 결과가 해석결과 파일에 저장되어 있지 않을수도 있습니다.");
    } else if (Find_Step(first - 1) == 0) {
        line(CHK_KIND_ERROR, "The first step-1th step can not be found in the simulation result file.",
             "시작스텝-1 스텝의 결과를 해석결과 파일에서 찾을 수가 없습니다.");
    }
    CHK_Close_Item();
}

void CHK_Die_Geometry() {
    Stage_Rule(CHK_Stage_Models, [](const CHK_Tree&, std::int32_t i, const CHK_Stage_Counters& c) {
        // The tests add up: a stage whose single upper die has no model gets this line and the
        // upper-die line below.
        if (c.UDIE + c.LDIE < 1) Stage_Line(CHK_KIND_ERROR, "The total number of dies is zero in stage", i);
        Die_Lines(CHK_KIND_ERROR, c, i, " that does not have geometry data.");
    });
}

void CHK_Friction() {
    Stage_Rule(CHK_Stage_Frictions, [](const CHK_Tree&, std::int32_t i, const CHK_Stage_Counters& c) {
        if (c.UDIE + c.LDIE < 1)
            Stage_Line(CHK_KIND_WARNING, "The friction is zero for all upper/lower dies in stage", i);
        Die_Lines(CHK_KIND_WARNING, c, i, " that does not have friction data.");
    });
}

void CHK_Press() {
    Stage_Rule(CHK_Stage_Presses, [](const CHK_Tree&, std::int32_t i, const CHK_Stage_Counters& c) {
        // No press data on either side is an error, while a die without it beside one that has it
        // is only a warning.
        if (c.UDIE + c.LDIE < 1)
            Stage_Line(CHK_KIND_ERROR, "The translation/rotational velocity has not been entered in stage",
                       i);
        Die_Lines(CHK_KIND_WARNING, c, i, " that does not have press data.");
    });
}

void CHK_Flow_Material() {
    Stage_Rule(CHK_Stage_Materials, [](const CHK_Tree&, std::int32_t i, const CHK_Stage_Counters& c) {
        // One material under a workpiece is enough for the stage; the dies are not tested here,
        // unlike in CHK_Heat_Material.
        if (c.WPCS < 1)
            Stage_Line(CHK_KIND_ERROR, "There is a workpiece in stage", i,
                       " that does not have material data.");
    });
}

void CHK_Heat_Material() {
    Stage_Rule(CHK_Stage_Materials, [](const CHK_Tree& tree, std::int32_t i, const CHK_Stage_Counters& c) {
        constexpr std::string_view material = " that does not have material data.";
        if (c.WPCS < 1) Stage_Line(CHK_KIND_ERROR, "There is a workpiece in stage", i, material);
        Die_Lines(CHK_KIND_ERROR, c, i, material);
        // Heat items need a second walk with counters of their own, since the material counts
        // already fill c. A stage can get up to six lines: workpiece, upper die and lower die,
        // once for material and once for heat transfer.
        CHK_Stage_Counters heat;
        CHK_Stage_Heats(tree, 1, i, heat);
        constexpr std::string_view heat_data = " that does not have heat transfer data.";
        if (heat.WPCS < 1) Stage_Line(CHK_KIND_ERROR, "There is a workpiece in stage", i, heat_data);
        Die_Lines(CHK_KIND_ERROR, heat, i, heat_data);
    });
}

void CHK_Stroke() {
    if (Current_Item() == nullptr) return;
    CHK_Open_Item();
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    // Stages come from the PRJ.Zaveduv array here, not from the tree. The smaller of nForming and
    // the array's upper bound keeps the index valid, and an array that does not start at 1 leaves
    // nothing to check.
    const std::int32_t stages = PRJ.Zaveduv.Lower() == 1 ? std::min(PRJ.nForming, PRJ.Zaveduv.Upper()) : 0;
    for (std::int32_t i = std::max(1, CHK_Start_Stage()); i <= stages; ++i) {
        const Zaveduv& f = PRJ.Zaveduv(i);
        // The tests in order: the points, then the value (Stroke_Value), then the limit
        // (Stroke_Limit), as the method's entry of the stroke-code table says.
        const Stroke_Code* method = Stroke_Code_Of_Stored(f.Stroke_Control, two_d);
        // A stage whose stored code has no entry in the stroke-code table is skipped without a
        // line.
        if (method == nullptr) continue;
        // One zero among the four nodes is enough to fail, and the value and limit are then not
        // tested.
        if (method->Nodes && (f.Stroke_Nodes[0] == 0 || f.Stroke_Nodes[2] == 0 || f.Stroke_Nodes[1] == 0 ||
                              f.Stroke_Nodes[3] == 0)) {
            Stage_Line(CHK_KIND_ERROR, "The point for stroke control is not entered  in stage", i);
            continue;
        }
        const Stroke_Value_Texts* value = Stroke_Texts_Of(method->Value);
        // A failing value ends the stage, so it gets at most one line even if its limit is wrong
        // too.
        if (value && Stroke_Value_Fails(f.Stroke_Value, *value, i)) continue;
        if (const Stroke_Value_Texts* limit = Stroke_Texts_Of(method->Limit))
            Stroke_Value_Fails(f.Stroke_Limit, *limit, i);
    }
    CHK_Close_Item();
}
