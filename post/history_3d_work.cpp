// The torque, power and energy readers of 3-D results: one curve per die (upper dies first) of the
// quantity the history code names against the stroke, from the torque block behind the history
// block, and with Average 1 the mean of the die curves after them.
#include "post/q3dsrf_history.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_3d_blocks.h"
#include "post/history_filter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The torque block of a version: its words (0: the file holds none, every value 0) and the doubles
// one quantity's matrix and one point's row of die columns take.
struct PST_Torque_Layout_3D {
    std::int64_t Words;
    std::int64_t Quantity_Reals;
    std::int64_t Row_Reals;
};

PST_Torque_Layout_3D PST_Torque_Layout_Of(std::int32_t version) {
    if (version >= 20) return {96300, 16000, 16};
    if (version >= 16) return {24300, 4000, 8};
    return {0, 4000, 8};
}

void PST_Read_Torque_History_3D_Any(Q3DSRF_Unit& unit) {
    PST_Die_History& record = PST.Torque_History;
    std::int32_t& curves = PST.nTorque_Curves;
    PST_History_3D_Block block;
    if (!PST_Die_History_3D_Begin(unit, record, curves, block)) return;
    const PST_Torque_Layout_3D layout = PST_Torque_Layout_Of(block.Version);
    static std::vector<double> torque; // the module's torque block, kept between reads
    torque.assign(static_cast<std::size_t>(3 * layout.Quantity_Reals), 0.0);
    if (layout.Words > 0) {
        torque.resize(static_cast<std::size_t>((layout.Words + 1) / 2), 0.0);
        if (!PST_Read_History_3D_Run(unit, block.Next_Record, torque.data(), layout.Words)) {
            PST_History_Reset(record, curves);
            return;
        }
    }
    const std::int32_t dies = PST.nUDIE + PST.nLDIE;
    const std::int32_t n = record.nRow;
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    if (code >= 118 && code <= 120) {
        record.Vmin = 0;
        record.Vmax = 0;
        // N m, W and J: 0.01 in kgf results, else 0.001; from version 19 one section's share.
        double factor = block.Unit_Flag == 1 ? 0.01 : 0.001;
        if (block.Version >= 19) factor /= std::max(PST.Mirror.nMax, 1);
        const double* matrix = torque.data() + (code - 118) * layout.Quantity_Reals;
        double* V = record.V.Data();
        for (std::int32_t i = 0; i < n; ++i)
            for (std::int32_t c = 0; c < dies; ++c)
                V[static_cast<std::int64_t>(c) * n + i] = factor * matrix[layout.Row_Reals * i + c];
    }
    PST_Die_History_3D_Finish(unit, record, curves, PST_Combined_Rule::Mean);
}

} // namespace

void PST_Read_Torque_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Torque_History_3D_Any(unit);
}
void PST_Read_Torque_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST_Read_Torque_History_3D_Any(unit);
}
