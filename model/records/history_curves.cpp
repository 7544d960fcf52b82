/*
 * Empties, sizes and vets the run-long curve records kept in PST. A record's nRow, its lists and
 * the curve count beside it in PST have to agree: the resets clear all three together, while the
 * grow routines change only the lists and leave the other two to their caller. The named resets
 * each bind one count and pass it to the overload for the record's type. PST_History_Points reads
 * the same three and answers 0 unless both numbers are positive and the lists it checks reach that
 * far.
 */
#include "model/records/history_curves.h"

#include "model/records/post_record.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

void PST_History_Reset(PST_Die_History& record, std::int32_t& curve_count) {
    record.File_Time = 0;
    Array_Free_R8(record.X);
    Array_Free_R8(record.V);
    Array_Free_I4(record.Step);
    record.Xmin = record.Xmax = record.Vmin = record.Vmax = 0.0;
    record.nRow = 0;
    curve_count = 0;
}

void PST_History_Reset(PST_Volume_History& record, std::int32_t& curve_count) {
    record.File_Time = 0;
    Array_Free_R8(record.X);
    Array_Free_R8(record.V);
    Array_Free_I4(record.Step);
    record.Xmin = record.Xmax = record.Vmin = record.Vmax = 0.0;
    record.nRow = 0;
    curve_count = 0;
}

void PST_History_Reset(PST_Node_Element_History& record, std::int32_t& curve_count) {
    record.File_Time = 0;
    Array_Free_R8(record.X);
    Array_Free_R8(record.T);
    Array_Free_R8(record.Nodes);
    Array_Free_R8(record.Elements);
    record.nRow = 0;
    curve_count = 0;
}

void PST_History_Reset(PST_Time_Step_History& record, std::int32_t& curve_count) {
    record.File_Time = 0;
    Array_Free_R8(record.X);
    Array_Free_R8(record.DT);
    record.Xmin = record.Xmax = record.Vmin = record.Vmax = 0.0;
    record.nRow = 0;
    curve_count = 0;
}

// Load and torque records share one type, so the count named here is all that tells the two resets
// apart. A torque record given to the load reset would be emptied, but nLoad_Curves would be
// cleared and nTorque_Curves would stay set.
void PST_Reset_Load_History(PST_Die_History& record) { PST_History_Reset(record, PST.nLoad_Curves); }
void PST_Reset_Torque_History(PST_Die_History& record) { PST_History_Reset(record, PST.nTorque_Curves); }
void PST_Reset_Volume_History(PST_Volume_History& record) { PST_History_Reset(record, PST.nVolume_Curves); }
void PST_Reset_Node_Element_History(PST_Node_Element_History& record) {
    PST_History_Reset(record, PST.nNode_Element_Curves);
}
void PST_Reset_Time_Step_History(PST_Time_Step_History& record) {
    PST_History_Reset(record, PST.nTime_Step_Curves);
}

void PST_Grow_Node_Element_History(PST_Node_Element_History& record, std::int32_t n) {
    Array_Resize_R8(record.X, n);
    Array_Resize_R8(record.T, n);
    Array_Resize_R8(record.Nodes, n);
    Array_Resize_R8(record.Elements, n);
}

void PST_Grow_Time_Step_History(PST_Time_Step_History& record, std::int32_t n) {
    Array_Resize_R8(record.X, n);
    Array_Resize_R8(record.DT, n);
}

void PST_Grow_Die_History(PST_Die_History& record, std::int32_t rows, std::int32_t curves) {
    // Formed in 64 bits because the product can exceed an int: 100000 rows by 30000 curves is
    // 3000000000. Each factor is raised to 0 first, so two negative arguments cannot multiply into
    // a positive size.
    const std::int64_t values = static_cast<std::int64_t>(std::max(rows, 0)) * std::max(curves, 0);
    Array_Resize_R8(record.X, rows);
    // A product above INT32_MAX releases V while X and Step still get their rows.
    // PST_History_Points then finds no V and reports no points for the record.
    Array_Resize_R8(record.V, values > INT32_MAX ? 0 : static_cast<std::int32_t>(values));
    Array_Resize_I4(record.Step, rows);
}

void PST_Grow_Volume_History(PST_Volume_History& record, std::int32_t n) {
    Array_Resize_R8(record.X, n);
    Array_Resize_R8(record.V, n);
    Array_Resize_I4(record.Step, n);
}

std::int32_t PST_History_Full(const PST_Die_History& record) { return record.Section == 0 ? 1 : 0; }

// Only 1 means full here, so other values do not survive a round trip: full 2 stores Section 1 and
// reads back as 0.
void PST_Set_History_Full(PST_Die_History& record, std::int32_t full) { record.Section = full == 1 ? 0 : 1; }

namespace {

// Whether a list holds points 1 .. n.
bool PST_History_Holds(const Array_R8& list, std::int64_t n) {
    // A longer list passes, one with another lower bound does not: for n = 5, bounds 1 to 8 pass
    // and 0 to 5 fail.
    return list.Allocated() && list.Lower() == 1 && list.Upper() >= n;
}

} // namespace

std::int32_t PST_History_Points(std::int32_t code) {
    const auto held = [](std::int32_t rows, std::int32_t curves,
                         std::initializer_list<const Array_R8*> lists) {
        // This test also stops a negative nRow, for which the upper-bound test in
        // PST_History_Holds would prove nothing.
        if (rows < 1 || curves < 1) return 0;
        for (const Array_R8* list : lists)
            if (!PST_History_Holds(*list, rows)) return 0;
        return rows;
    };
    if (code >= 115 && code <= 120) {
        const PST_Die_History& record = code <= 117 ? PST.Load_History : PST.Torque_History;
        const std::int32_t curves = code <= 117 ? PST.nLoad_Curves : PST.nTorque_Curves;
        // The values hold at least the first die curve whole (a stroke without any die value is no
        // point of the curve, as the status line and the graphs read it); how many more they hold is
        // the writers' to work out.
        return held(record.nRow, curves, {&record.X, &record.V});
    }
    if (code == 121) {
        const PST_Volume_History& record = PST.Volume_History;
        // Step is not among the lists checked, so a positive result says nothing about its length.
        return held(record.nRow, PST.nVolume_Curves, {&record.X, &record.V});
    }
    if (code == 122) {
        const PST_Node_Element_History& record = PST.Node_Element_History;
        // One curve alone counts as none, since both Nodes and Elements must be there. T is not
        // checked because X is the abscissa.
        return held(record.nRow, PST.nNode_Element_Curves >= 2 ? 1 : 0,
                    {&record.X, &record.Nodes, &record.Elements});
    }
    if (code == 123) {
        const PST_Time_Step_History& record = PST.Time_Step_History;
        return held(record.nRow, PST.nTime_Step_Curves, {&record.X, &record.DT});
    }
    return 0;
}
