/*
 * Checks the two stroke-control points of each stage that uses them and orders them by height.
 * Stroke_Check_Stages works through callbacks that tell which methods need points and give a die's
 * node count and a node's y; Check_Stroke_Control_2D supplies them from PM2D, whose die list must
 * be filled beforehand. A failing stage shows a message and loses its points. The body fields
 * change meaning on the way, from signed model ordinals to positive die numbers, so the check must
 * run once per filling of the record.
 */
#include "model/assembly/stroke_check.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "model/records/process_settings.h"
#include "model/shell/run_check_texts.h"
#include "model/shell/shell_settings.h"
#include "model/tree/stage_die_count.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr const char* TEXT_NOT_ENTERED = "The point for stroke control is not entered  in stage";
constexpr const char* TEXT_INVALID = "The point for stroke control is invalid in stage";

// A code outside this list, 0 and -1 included, counts as using points.
bool Stroke_Check_Has_No_Points(std::int32_t code) {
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

// The sentence of the check dialog's stage line (in English the stage number right after "stage").
void Stage_Message(const char* text, int stage) {
    const std::string line = CHK_Stage_Line_Text(text, stage, ".", Language_Index);
    MsgBox_Set_Text(MsgBox.Text, line);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
    Show_Message_Box(MsgBox);
}

// Model nodes of die d of the die list: the node count bounded by the coordinates held; 0 for a die
// the list does not hold.
int Die_Node_Count(std::int32_t d) {
    const PM2D_SIF& sif = PM2D.SIF;
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    if (d < 1 || d > n_die) return 0;
    const PM2D_Die& die = sif.Die_Data(sif.Die_Data.Lower() + d - 1);
    return PM2D_Die_Model_Points(die);
}

// Coordinates lie as x, y, z per node, so node 4 has its y at offset 10 from the lower bound. The
// caller must have checked d and node.
double Node_Y(std::int32_t d, std::int32_t node) {
    const PM2D_Die& die = PM2D.SIF.Die_Data(PM2D.SIF.Die_Data.Lower() + d - 1);
    return die.Model_XYZ(die.Model_XYZ.Lower() + 3 * node - 2);
}

} // namespace

int Stroke_Check_Stages(SCF& r, bool (*uses_points)(std::int32_t method),
                        const std::function<int(std::int32_t die)>& node_count,
                        const std::function<double(std::int32_t die, std::int32_t node)>& node_y) {
    if (r.nStage < 1) return 0;
    // Every per-stage point field must hold the stage.
    const int n_stage =
        std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(), r.Stroke_P2_Body.Count(),
                  r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});

    Array_I4 upper;
    Array_I4 lower;
    std::int32_t count = 0;
    PRJ_Count_Stage_Dies(1, count, upper, lower);

    int failed = 0;
    for (int s = 1; s <= n_stage; ++s) {
        if (!uses_points(r.Stroke_Control_Type(s))) continue;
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
            // Signed die numbers: negative for a point on a lower-die model.
            die1 = PRJ_Die_Of_Model(b1, upper, lower);
            die2 = PRJ_Die_Of_Model(b2, upper, lower);
            // An ordinal found in no die group is reported like a missing point.
            if (die1 == 0 || die2 == 0) {
                fault = TEXT_NOT_ENTERED;
            } else {
                // The side is kept as the sign because the tie rule below needs it.
                if (b1 < 0) die1 = -die1;
                if (b2 < 0) die2 = -die2;
                // A die that is not held has 0 nodes, so its points fail here and never reach
                // node_y.
                if (n1 < 1 || n1 > node_count(std::abs(die1)) || n2 < 1 || n2 > node_count(std::abs(die2)))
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

        const double y1 = node_y(std::abs(die1), n1);
        const double y2 = node_y(std::abs(die2), n2);
        // The higher point comes first: y1 = 10 and y2 = 35 are swapped. At equal height the upper
        // die goes first, so dies -2 and 1 become 1 and 2.
        const bool swap = std::fabs(y1 - y2) < EPS_R8 ? (die1 < 0 && die2 > 0) : (y1 < y2);
        r.Stroke_P1_Body(s) = std::abs(swap ? die2 : die1);
        r.Stroke_P1_Node(s) = swap ? n2 : n1;
        r.Stroke_P2_Body(s) = std::abs(swap ? die1 : die2);
        r.Stroke_P2_Node(s) = swap ? n1 : n2;
    }
    return failed;
}

int Check_Stroke_Control_2D() {
    return Stroke_Check_Stages(
        PM2D.SCF, [](std::int32_t method) { return !Stroke_Check_Has_No_Points(method); }, Die_Node_Count,
        Node_Y);
}
