// The load readers of 3-D results: one curve per die (upper dies first) of the XX, YY or ZZ loads in
// tons against the stroke, and with Average 1 a combined curve after them; and what the load and
// torque readers share before their values.
#include "post/q3dsrf_history.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_3d_blocks.h"
#include "post/history_filter.h"
#include "post/history_read.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Where a version keeps its loads: the words one point's row of die loads takes and the first word of
// the XX, YY and ZZ tables (-1: the file holds none).
struct PST_Load_Layout_3D {
    std::int64_t Row_Words;
    std::int64_t Table[3];
};

PST_Load_Layout_3D PST_Load_Layout_Of(std::int32_t version) {
    if (version >= 20) return {32, {8002, 40002, 72002}};
    if (version == 0) return {16, {-1, 2000, -1}};
    return {16, {4002, 12002, 20002}};
}

void PST_Read_Load_History_3D_Any(Q3DSRF_Unit& unit) {
    PST_Die_History& record = PST.Load_History;
    std::int32_t& curves = PST.nLoad_Curves;
    PST_History_3D_Block block;
    if (!PST_Die_History_3D_Begin(unit, record, curves, block)) return;
    const std::int32_t dies = PST.nUDIE + PST.nLDIE;
    const std::int32_t n = record.nRow;
    const PST_Load_Layout_3D layout = PST_Load_Layout_Of(block.Version);
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    if (code >= 115 && code <= 117) {
        record.Vmin = 0;
        record.Vmax = 0;
        // Tons: 1/981 in kgf results, 1/9810 in N; from version 19 the loads of one section of the
        // part, the full part being the section count times them.
        double factor = block.Unit_Flag == 1 ? 1.0 / 981.0 : 1.0 / 9810.0;
        if (block.Version >= 19) factor /= std::max(PST.Mirror.nMax, 1);
        const std::int64_t table = layout.Table[code - 115];
        double* V = record.V.Data();
        // Point after point, as the file keeps the rows, into the curves.
        for (std::int32_t i = 0; i < n; ++i) {
            const double* row = table < 0 ? nullptr : block.Values + (table + layout.Row_Words * i) / 2;
            for (std::int32_t c = 0; c < dies; ++c)
                V[static_cast<std::int64_t>(c) * n + i] = row ? factor * row[c] : 0.0;
        }
    }
    PST_Die_History_3D_Finish(unit, record, curves, PST_Combined_Rule::Load_Sum);
}

} // namespace

bool PST_Die_History_3D_Begin(Q3DSRF_Unit& unit, PST_Die_History& record, std::int32_t& curves,
                              PST_History_3D_Block& block) {
    if (record.File_Time == PST.File_Time && PST.Step.nStep < 1) {
        PST_History_Reset(record, curves);
        return false;
    }
    const std::int32_t dies = PST.nUDIE + PST.nLDIE;
    if (dies < 1) {
        curves = 0;
        return false;
    }
    curves = dies + (record.Average == 1 ? 1 : 0);
    if (!PST_Read_History_3D_Block(unit, block) ||
        !PST_History_3D_Counts_Fit(unit, block, PST_History_3D_Points(block.Version), dies,
                                   PST_History_3D_Columns(block.Version))) {
        PST_History_Reset(record, curves);
        return false;
    }
    PST_Grow_Die_History(record, block.Count, curves);
    record.nRow = block.Count;
    PST_History_3D_Abscissa(block, block.Count, record);
    return true;
}

void PST_Die_History_3D_Finish(Q3DSRF_Unit& unit, PST_Die_History& record, std::int32_t& curves,
                               PST_Combined_Rule rule) {
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    std::string refused = PST_Die_History_Not_Finite(code, record);
    if (!refused.empty()) {
        PST_History_3D_Fault(unit, std::move(refused));
        PST_History_Reset(record, curves);
        return;
    }
    PST_Combine_Die_Curves(record, curves, rule);
    record.File_Time = PST.File_Time;
}

void PST_Read_Load_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Load_History_3D_Any(unit);
}
void PST_Read_Load_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Load_History_3D_Any(unit);
}
