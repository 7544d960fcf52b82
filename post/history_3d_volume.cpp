// The volume-change readers of 3-D results: the workpiece volume of each history point as its change
// in per cent of the starting volume, limited to -100 .. 100, against the stroke.
#include "post/q3dsrf_history.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/history_3d_blocks.h"
#include "post/history_read.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The first word of the volumes in the value block of a version.
std::int64_t PST_Volume_Word_Of(std::int32_t version) {
    if (version >= 20) return 104002;
    if (version == 0) return 18000;
    return 28002;
}

// V(1 .. n) from stored volumes to per cent of the reference: the first volume, or the second when
// the first is none (below 1e-10, its point then 0); each limited to -100 .. 100. A zero reference
// gives no change at all, with a line in the log.
void PST_Volume_3D_Percent(PST_Volume_History& record) {
    const std::int32_t n = record.nRow;
    if (n < 2) {
        if (n == 1) record.V(1) = 0.0;
        return;
    }
    std::int32_t first = 1;
    if (std::fabs(record.V(1)) < 1e-10) {
        record.V(1) = 0.0;
        first = 2;
    }
    const double r = record.V(first);
    if (r == 0.0) {
        Log_Write(" PST_Read_Volume_History_3D: reference volume 0, volume change taken as 0");
        for (std::int32_t k = first; k <= n; ++k) record.V(k) = 0.0;
        return;
    }
    for (std::int32_t k = first; k <= n; ++k) {
        const double p = 100.0 * (record.V(k) - r) / r;
        record.V(k) = std::copysign(std::min(std::fabs(p), 100.0), p);
    }
}

void PST_Read_Volume_History_3D_Any(Q3DSRF_Unit& unit) {
    PST_Volume_History& record = PST.Volume_History;
    std::int32_t& curves = PST.nVolume_Curves;
    if (record.File_Time == PST.File_Time && PST.Step.nStep < 1) {
        PST_History_Reset(record, curves);
        return;
    }
    curves = 0;
    record.nRow = 0;
    PST_History_3D_Block block;
    if (!PST_Read_History_3D_Block(unit, block)) {
        PST_History_Reset(record, curves);
        return;
    }
    if (!PST_History_3D_Counts_Fit(unit, block, PST_History_3D_Points(block.Version), 0, 0)) {
        PST_History_Reset(record, curves);
        return;
    }
    const std::int32_t n = block.Count;
    curves = 1;
    PST_Grow_Volume_History(record, n);
    record.nRow = n;
    PST_History_3D_Abscissa(block, n, record);
    for (std::int32_t k = 1; k <= n; ++k)
        record.V(k) = block.Values[PST_Volume_Word_Of(block.Version) / 2 + k - 1];
    // Checked as the file gave them: the limit of the percentages would make an infinity 100.
    std::string refused = PST_Volume_History_Not_Finite(record, n);
    if (!refused.empty()) {
        PST_History_3D_Fault(unit, std::move(refused));
        PST_History_Reset(record, curves);
        return;
    }
    PST_Volume_3D_Percent(record);
    record.Vmin = 0;
    record.Vmax = 0;
    if (n > 1) {
        const auto [low, high] = std::minmax_element(record.V.begin(), record.V.begin() + n);
        record.Vmin = *low;
        record.Vmax = *high;
    }
    record.File_Time = PST.File_Time;
}

} // namespace

void PST_Read_Volume_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Volume_History_3D_Any(unit);
}
void PST_Read_Volume_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Volume_History_3D_Any(unit);
}
