#include "post/q2dsrf_flow_lines.h"

#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "post/flow_clip_2d.h"
#include "post/q2dsrf_flow_net.h"
#include "post/q2dsrf_values.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const Q2DSRF_FLOW_LINES_MISSING[5] = {
    "Could Not Find  Flow Line Results...!", "找不到金属流线结果...!", "找不到金屬流線結果...!",
    "鍛流線の結果が見つかりません...!", "금속유동선 결과를 찾을 수 없습니다...!"};

// A flow-net point whose x is larger in magnitude is absent in the step.
constexpr double Q2DSRF_FLOW_LINES_ABSENT_X = 999999.0;

// The points of the net the point list holds.
std::int64_t Q2DSRF_Flow_Lines_Held(const PST_Flow_2D& flow) {
    return std::clamp<std::int64_t>(flow.Setting[GRID_NXYZ], 0, flow.Point.Count() / 3);
}

// Point p's position when it is one of the `held` points and present in the step, else nullptr.
const double* Q2DSRF_Flow_Lines_Present(const PST_Flow_2D& flow, std::int64_t p, std::int64_t held) {
    if (p < 1 || p > held) return nullptr;
    const double* xyz = flow.Point.Data() + 3 * (p - 1);
    return std::fabs(xyz[0]) <= Q2DSRF_FLOW_LINES_ABSENT_X ? xyz : nullptr;
}

void Q2DSRF_Flow_Lines_Set_Mark(PST_Flow_2D& flow, int k, const double* xyz) {
    flow.Bound[3 * (k - 1)] = xyz[0];
    flow.Bound[3 * (k - 1) + 1] = xyz[1];
    flow.Bound[3 * (k - 1) + 2] = 0.0;
}

// Grid form: mark k from the first present point of row j, looking at i = first, first + di, ... (at
// most `tries` points).
void Q2DSRF_Flow_Lines_Row_Mark(PST_Flow_2D& flow, int k, std::int64_t j, std::int64_t first, std::int64_t di,
                                std::int64_t tries, std::int64_t held) {
    const std::int64_t nI = flow.Setting[GRID_NI];
    for (std::int64_t n = 0, i = first; n < tries && i >= 1 && i <= nI + 1; ++n, i += di)
        if (const double* xyz = Q2DSRF_Flow_Lines_Present(flow, (j - 1) * (nI + 1) + i, held)) {
            Q2DSRF_Flow_Lines_Set_Mark(flow, k, xyz);
            return;
        }
}

void Q2DSRF_Flow_Lines_Marks(PST_Flow_2D& flow, std::int64_t held) {
    std::fill(std::begin(flow.Bound), std::end(flow.Bound), FLOW_UNSET);
    const std::int64_t nI = flow.Setting[GRID_NI], nJ = flow.Setting[GRID_NJ];
    if (flow.Setting[GRID_NSEG] != 0 || flow.Setting[GRID_NCELL] != 0) {
        // nI and nJ name the points of least and greatest reference x.
        int k = 1;
        if (const double* xyz = Q2DSRF_Flow_Lines_Present(flow, nI, held))
            Q2DSRF_Flow_Lines_Set_Mark(flow, k++, xyz);
        if (const double* xyz = Q2DSRF_Flow_Lines_Present(flow, nJ, held))
            Q2DSRF_Flow_Lines_Set_Mark(flow, k, xyz);
        return;
    }
    const std::int64_t full = flow.Setting[GRID_NFULL_H];
    const std::int64_t s = full != 0 ? nI / full : 1;
    // No rows, no step along them, or a grid larger than its point list: no marks.
    if (nI < 0 || nJ < 1 || s < 1 || (nI + 1) * (nJ + 1) > held) return;
    const std::int64_t tries = (nI + s) / s;
    Q2DSRF_Flow_Lines_Row_Mark(flow, 1, 1, nI + 1, -s, tries, held);
    Q2DSRF_Flow_Lines_Row_Mark(flow, 2, nJ + 1, nI + 1, -s, tries, held);
    if (Q2DSRF_Symmetry_Kind() == Q2DSRF_SYMMETRY_AXISYMMETRIC) return;
    Q2DSRF_Flow_Lines_Row_Mark(flow, 3, 1, 1, s, tries, held);
    Q2DSRF_Flow_Lines_Row_Mark(flow, 4, nJ + 1, 1, s, tries, held);
}

// The last workpiece body's value lists made ready for the step's nodes, as every field read does; a
// node count larger than the file could hold sizes nothing.
void Q2DSRF_Flow_Lines_Values(const Q2DSRF_Unit& unit, Model& body) {
    if (4 * static_cast<std::int64_t>(std::max<std::int32_t>(0, unit.Head.NUMNP)) > unit.Size) {
        Log_Write("Q2DSRF: NUMNP " + std::to_string(unit.Head.NUMNP) + " is more than the file holds");
        Q3DSRF_Field_Clear(body, 0, false);
        return;
    }
    Q2DSRF_Field_Start(unit);
}

} // namespace

void Q2DSRF_Flow_Lines_Of_Step(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t /*b*/) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr || Q3DSRF_Ring_On()) return;
    if (a == 1) {
        Q2DSRF_Read_Reference_Flow_Net(unit);
        return;
    }
    PST_Flow_2D& flow = PST.Flow2D;
    const std::int64_t length = Q2DSRF_Section_Length(unit, Q2DSRF_Family::N, 35);
    const std::int64_t points = Q2DSRF_Global().IGRID[3];
    if (points < 1 || length < 2 * points) {
        PST_Reset_Flow_Lines_2D(flow);
        // Once per file: a play through the steps would show it on every step.
        Q2DSRF_Notice_Once(unit, std::string(Language_Text(Q2DSRF_FLOW_LINES_MISSING, Language_Index)));
        return;
    }
    Q2DSRF_Flow_Lines_Values(unit, *body);

    // The section read as far as the net's points go, and never further than it holds.
    const std::int64_t held = Q2DSRF_Flow_Lines_Held(flow);
    const std::int64_t read = std::min(length / 2, held);
    std::vector<double>& r = unit.Reals;
    if (read > 0 && Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, 35, 2 * read, {}, r) != Result_Section::Read) {
        Log_Write("Q2DSRF: the flow-line section of step " + std::to_string(unit.Head.Step) +
                  " cannot be read");
        return;
    }
    double* xyz = flow.Point.Data();
    for (std::int64_t p = 0; p < held; ++p, xyz += 3) {
        const bool in = p < read && std::isfinite(r[2 * p]) && std::isfinite(r[2 * p + 1]);
        xyz[0] = in ? r[2 * p] : FLOW_UNSET;
        xyz[1] = in ? r[2 * p + 1] : FLOW_UNSET;
        xyz[2] = 0.0;
    }
    Q2DSRF_Flow_Lines_Marks(flow, held);
    PST_Clip_Flow_Lines_2D();
    Q2DSRF_Copy_Step_Time(unit);
}
