#include "post/q2dsrf_stages.h"

#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q2dsrf_texts.h"
#include "post/result_stages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

void QUELM2D_Q2DSRF_COMPARE() {
    if (Result_Register_Stage() != Result_Stage_Outcome::Stage_Zero) return;
    // Stages are numbered from 1: the file's kind word is malformed, which is no reason to stop.
    Log_Write("nPROC == 0 (QUELM2D_Q2DSRF_COMPARE)");
    const std::int32_t current = PST.Step.Current;
    const std::int32_t step = current <= PST.Step.Step_Number.Count() ? PST.Step.Step_Number(current) : 0;
    Q2DSRF_Report_Once(Q2DSRF_Reader(), Q2DSRF_Text(Q2DSRF_TEXT_STAGE_ZERO, {std::to_string(step)}));
}

void Q2DSRF_Symmetry_Kind(Q2DSRF_Unit& unit) {
    std::vector<std::int32_t> block;
    if (Q2DSRF_Read_Words_At(unit, 501, 12, block) != Result_Section::Read) return;
    const std::int32_t word = block[1];
    if (word != 3)
        PST.Kind = Model_Word(Model_Word_Low(PST.Kind), static_cast<std::int16_t>(word == 2 ? 2 : 1));
    if (PST.nAUX > 1) PST_Free_Model_Array4(PST.AUX);
}

namespace {

void Q2DSRF_Stages_Log_Mirror(const char* kind) {
    const PST_Mirror_Settings& m = PST.Mirror;
    Log_Write(kind);
    Log_Write_Values("PST.Mirror.Angl  ", {m.Angl});
    Log_Write_Values("PST.Mirror.nMax  ", {static_cast<double>(m.nMax)});
    Log_Write_Values("PST.Mirror.P(1:6)", {m.P[0], m.P[1], m.P[2], m.P[3], m.P[4], m.P[5]});
}

void Q2DSRF_Stages_Set_Axis(PST_Mirror_Settings& m) {
    const double axis[6] = {0, 0, 0, 0, 1, 0}; // the y axis
    std::copy(axis, axis + 6, m.P);
}

// The depth a plane-strain section is extruded over: twice the larger side of the box of its
// boundary nodes (25 for a side without any); false when the coordinates or loop codes of the
// loaded step cannot be read.
bool Q2DSRF_Stages_Depth(Q2DSRF_Unit& unit, double& depth) {
    const std::int64_t n = std::max(unit.Head.NUMNP, 0);
    std::vector<double> xy;
    std::vector<std::int32_t> codes;
    const Result_Section read_xy =
        Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, 1, 2 * n, "N(2) - N(1) < NUMNP * 2", xy);
    if (read_xy == Result_Section::Short || read_xy == Result_Section::Failed) return false;
    const Result_Section read_codes =
        Q2DSRF_Read_Words(unit, Q2DSRF_Family::C, 2, n, "BC(3) - BC(2) < NUMNP", codes);
    if (read_codes == Result_Section::Short || read_codes == Result_Section::Failed) return false;
    constexpr double big = std::numeric_limits<double>::max();
    double box[4] = {big, -big, big, -big};
    if (read_xy == Result_Section::Read && read_codes == Result_Section::Read)
        for (std::int64_t v = 0; v < n; ++v) {
            if (codes[static_cast<std::size_t>(v)] == 0) continue;
            for (int c = 0; c < 2; ++c) {
                const double x = xy[static_cast<std::size_t>(2 * v + c)];
                if (std::isnan(x)) continue;
                box[2 * c] = std::min(box[2 * c], x);
                box[2 * c + 1] = std::max(box[2 * c + 1], x);
            }
        }
    for (int c = 0; c < 2; ++c)
        if (box[2 * c] > box[2 * c + 1]) {
            box[2 * c] = 0;
            box[2 * c + 1] = 25;
        }
    depth = 2 * std::max(box[1] - box[0], box[3] - box[2]);
    return std::isfinite(depth);
}

} // namespace

void Q2DSRF_Mirror_Info(Q2DSRF_Unit& unit, std::int32_t step) {
    PST_Mirror_Settings& m = PST.Mirror;
    PST_Cut_Settings& cut = PST.Cut;
    const std::int16_t kind = Model_Word_High(PST.Kind);
    if (kind == 1) {
        m.Angl = 5;
        m.nMax = 72; // 72 positions of 5 degrees make the full turn
        Q2DSRF_Stages_Set_Axis(m);
        m.WPCS = Model_Word(2, 54); // three quarters of the turn
        m.UDIE = m.LDIE = Model_Word(1, 36);
        Q2DSRF_Stages_Log_Mirror("PST_INFO_AXISYMMETRIC");
        cut.Kind = Model_Word(2, 2); // angular section about the y axis
        cut.Flag = 0;
    } else if (kind == 2) {
        // Measured on the step whose bodies were just read (its tables stay loaded for the readers
        // after this one).
        std::int32_t status = 1;
        if (unit.Head.Step != step) Q2DSRF_Read_Step_Directory(unit, step, status);
        double depth = 0;
        if (status != 1 || !Q2DSRF_Stages_Depth(unit, depth)) return;
        m.Angl = depth / 50;
        m.nMax = 50;
        Q2DSRF_Stages_Set_Axis(m);
        m.WPCS = Model_Word(0, 50); // the full depth
        m.UDIE = m.LDIE = Model_Word(1, 25);
        Q2DSRF_Stages_Log_Mirror("PST_INFO_PLANE_STRAIN");
        cut.Kind = Model_Word(1, 1); // planar section in the XY plane
        cut.Flag = 0;
        cut.Range[0] = -depth;
        cut.Range[1] = 0;
        cut.Range[2] = depth;
        cut.Range[3] = -depth / 3;
    }
}
