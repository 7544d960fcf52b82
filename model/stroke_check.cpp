/*
 * Checks the two stroke control points of each stage in PM2D.SCF and rewrites them in the form of
 * die number and node. A first walk of the project tree builds tables from model ordinals to die
 * numbers, which then resolve the signed body fields of the points. A point that cannot be
 * resolved brings up a message and clears both points of its stage; the others are ordered by
 * height. The body fields are read as signed ordinals and written back as positive die numbers, so
 * the check must not run twice on the same data.
 */
#include "model/stroke_check.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "model/process_settings.h"
#include "model/process_tree_walk.h"
#include "model/project_record.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* TEXT_NOT_ENTERED = "The point for stroke control is not entered  in stage";
constexpr const char* TEXT_INVALID = "The point for stroke control is invalid in stage";

bool Has_No_Points(std::int32_t code) {
    switch (code) {
    case -51:
    case -31:
    case -21:
    case 1:
    case 21:
    case 31:
    case 51:
        return true;
    default:
        return false;
    }
}

void Stage_Message(const char* text, int stage) {
    MsgBox_Set_Text(MsgBox.Text, std::string(text) + std::to_string(stage) + ".");
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
    Show_Message_Box(MsgBox);
}

// Die numbers of the die groups that hold each upper-die and lower-die model, indexed by the model's
// ordinal. The tables are as long as the largest ordinal the tree holds, so every ordinal that names
// a model item has an entry and every other one is answered with 0.
struct Die_Numbers {
    Array_I4 Upper;
    Array_I4 Lower;

    // The sign of body picks the table and is kept in the result, so the caller can still tell an
    // upper die from a lower one. INT32_MIN is refused because its negation overflows.
    std::int32_t Signed_Die(std::int32_t body) const {
        if (body > 0) return body <= Upper.Count() ? Upper(body) : 0;
        if (body < 0 && body != INT32_MIN) return -body <= Lower.Count() ? -Lower(-body) : 0;
        return 0;
    }
};

void Stroke_Die_Numbers(Die_Numbers& numbers) {
    std::int32_t max_upper = 0;
    std::int32_t max_lower = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t o) {
        if (kind >= 34 && kind <= 37) max_upper = std::max(max_upper, o);
        if (kind >= 38 && kind <= 41) max_lower = std::max(max_lower, o);
    });
    Array_Resize_I4(numbers.Upper, max_upper);
    Array_Resize_I4(numbers.Lower, max_lower);

    // Upper and lower die groups share one running number in tree order. With a group of kind 12
    // holding model 34 and then one of kind 14 holding model 38, both of ordinal 1, Upper(1) is 1
    // and Lower(1) is 2, so Signed_Die(-1) gives -2.
    std::int32_t d = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t o) {
        if (kind >= 12 && kind <= 15)
            ++d;
        else if (kind >= 34 && kind <= 37 && o >= 1)
            numbers.Upper(o) = d;
        else if (kind >= 38 && kind <= 41 && o >= 1)
            numbers.Lower(o) = d;
    });
}

// Model nodes of die d of the die list: the node count bounded by the coordinates held; 0 for a die
// the list does not hold.
int Die_Node_Count(std::int32_t d) {
    const PM2D_SIF& sif = PM2D.SIF;
    // The sign of nDie is dropped, and the list's real length limits the count.
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    if (d < 1 || d > n_die) return 0;
    const PM2D_Die& die = sif.Die_Data(sif.Die_Data.Lower() + d - 1);
    // Three coordinates make one node, so 8 values held allow for 2 nodes at most.
    return std::max(0, std::min(die.nModel_Node, die.Model_XYZ.Count() / 3));
}

double Node_Y(std::int32_t d, std::int32_t node) {
    const PM2D_Die& die = PM2D.SIF.Die_Data(PM2D.SIF.Die_Data.Lower() + d - 1);
    // Nodes count from 1 and coordinates are stored in threes, so node 1 reads the second value
    // and node 2 the fifth. The caller must have checked the node against Die_Node_Count.
    return die.Model_XYZ(die.Model_XYZ.Lower() + 3 * node - 2);
}

} // namespace

int Check_Stroke_Control_2D() {
    SCF& r = PM2D.SCF;
    if (r.nStage < 1) return 0;
    // Every per-stage point field must hold the stage.
    const int n_stage =
        std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(), r.Stroke_P2_Body.Count(),
                  r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});

    Die_Numbers numbers;
    Stroke_Die_Numbers(numbers);

    int failed = 0;
    for (int s = 1; s <= n_stage; ++s) {
        // Stages of these types keep their point fields as they are and do not count as failed.
        if (Has_No_Points(r.Stroke_Control_Type(s))) continue;
        const std::int32_t b1 = r.Stroke_P1_Body(s);
        const std::int32_t b2 = r.Stroke_P2_Body(s);
        const std::int32_t n1 = r.Stroke_P1_Node(s);
        const std::int32_t n2 = r.Stroke_P2_Node(s);
        const char* fault = nullptr;
        std::int32_t die1 = 0;
        std::int32_t die2 = 0;
        if (b1 == 0 || b2 == 0 || n1 == 0 || n2 == 0) {
            fault = TEXT_NOT_ENTERED;
        } else {
            die1 = numbers.Signed_Die(b1);
            die2 = numbers.Signed_Die(b2);
            if (die1 == 0 || die2 == 0) {
                // A node number of 0 was reported above as not entered; a negative one or one
                // beyond the die's nodes ends up here as invalid.
                fault = TEXT_NOT_ENTERED;
            } else if (n1 < 1 || n1 > Die_Node_Count(std::abs(die1)) || n2 < 1 ||
                       n2 > Die_Node_Count(std::abs(die2))) {
                fault = TEXT_INVALID;
            }
        }
        if (fault != nullptr) {
            Stage_Message(fault, s);
            r.Stroke_P1_Body(s) = 0;
            r.Stroke_P1_Node(s) = 0;
            r.Stroke_P2_Body(s) = 0;
            r.Stroke_P2_Node(s) = 0;
            ++failed;
            continue;
        }

        const double y1 = Node_Y(std::abs(die1), n1);
        const double y2 = Node_Y(std::abs(die2), n2);
        // The first point becomes the higher one: y1 = 2 and y2 = 5 swap. At equal height the
        // order changes only when the first point is on a lower die and the second on an upper
        // die, so die1 = -2 and die2 = 1 are stored as 1 and 2.
        const bool swap = std::fabs(y1 - y2) < EPS_R8 ? (die1 < 0 && die2 > 0) : (y1 <= y2);
        r.Stroke_P1_Body(s) = std::abs(swap ? die2 : die1);
        r.Stroke_P1_Node(s) = swap ? n2 : n1;
        r.Stroke_P2_Body(s) = std::abs(swap ? die1 : die2);
        r.Stroke_P2_Node(s) = swap ? n1 : n2;
    }
    return failed;
}
