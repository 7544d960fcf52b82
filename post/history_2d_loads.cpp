// The load, torque, power and energy readers of 2-D results: one curve per die body over the rows of
// the history (upper dies first), and with Average 1 a combined curve after them.
#include "post/history_2d.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_2d_blocks.h"
#include "post/history_filter.h"
#include "post/history_read.h"
#include "post/history_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Torque (N·m), power (W) and energy (J) from the file's units: 0.01 in kgf·mm results (not
// 0.00980665), 0.001 in N·mm; loads in tons: 1/981 (not 1/1000), 1/9810. The 3-D readers use the same
// factors, so that the curves of both sides read alike.
double PST_Die_History_Factor(PST_Combined_Rule family) {
    if (family == PST_Combined_Rule::Mean) return PST.Unit == 1 ? 0.01 : 0.001;
    return PST.Unit == 1 ? 1.0 / 981.0 : 1.0 / 9810.0;
}

struct PST_Die_Reader {
    const PST_Filter_Twin& Twin;
    PST_Die_History& Record;
    std::int32_t& Curves;
    std::int32_t Code; // the shown history code
};

PST_Die_Reader PST_Die_Reader_Of(const PST_Filter_Twin& twin) {
    return {twin, *twin.Record, *twin.Curves,
            std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)))};
}

// Freshness and the curve count. False when nothing is to be read: the record reset (the result's
// time unchanged and no steps), or no die bodies (the curve count then 0, the record untouched).
bool PST_Die_History_Start(PST_Die_Reader& r) {
    if (r.Record.File_Time == PST.File_Time && PST.Step.nStep < 1) {
        PST_History_Reset(r.Record, r.Curves);
        return false;
    }
    const std::int32_t n = PST.nUDIE + PST.nLDIE;
    if (n < 1) {
        r.Curves = 0;
        return false;
    }
    r.Curves = n + (r.Record.Average == 1 ? 1 : 0);
    return true;
}

// The rows sized; cleared when the reader may leave some unfilled (no earlier values stand in them).
void PST_Die_History_Size(PST_Die_Reader& r, std::int32_t rows, bool clear) {
    PST_Grow_Die_History(r.Record, rows, r.Curves);
    if (clear) {
        std::fill(r.Record.X.begin(), r.Record.X.end(), 0.0);
        std::fill(r.Record.V.begin(), r.Record.V.end(), 0.0);
        std::fill(r.Record.Step.begin(), r.Record.Step.end(), 0);
    }
    r.Record.nRow = rows;
}

void PST_Die_History_Fail(PST_Die_Reader& r) { PST_History_Reset(r.Record, r.Curves); }

// The strokes and die curves checked (filled already in the graph's units), then the combined curve,
// Vmax and the file time; a value that is no finite number refuses the file and resets the record.
void PST_Die_History_Finish(Q2DSRF_Unit& unit, PST_Die_Reader& r) {
    std::string refused = PST_Die_History_Not_Finite(r.Code, r.Record);
    if (!refused.empty()) {
        PST_History_2D_Fault(unit, std::move(refused));
        PST_Die_History_Fail(r);
        return;
    }
    PST_Combine_Die_Curves(r.Record, r.Curves, r.Twin.Rule);
    r.Record.File_Time = PST.File_Time;
}

// The die places of a row against the result's die bodies.
bool PST_Die_History_Slots(Q2DSRF_Unit& unit, std::int32_t slots) {
    const std::int32_t n = PST.nUDIE + PST.nLDIE;
    if (n <= slots) return true;
    return PST_History_2D_Fault(
        unit, PST_History_Text(PST_HISTORY_TEXT_DIES, {std::to_string(n), std::to_string(slots)}));
}

// The version-60 readers: the directory and the head blocks of the file, then the die curves from a
// table of 16 places per row (die place d of row k, both from 0, at real first + 16 k + d of the
// history block, or of the die history block with `die_block`); none (first < 0): every value 0.
void PST_Die_History_V60(Q2DSRF_Unit& unit, const PST_Filter_Twin& twin, bool die_block,
                         std::int64_t (*first_of)(std::int32_t code)) {
    PST_Die_Reader r = PST_Die_Reader_Of(twin);
    if (!PST_Die_History_Start(r)) return;
    std::int32_t rows = 0;
    std::vector<double>& die = PST_History_2D_Die_Block();
    if (!PST_History_2D_Directory(unit, true) || !unit.Steps.Keyed ||
        !PST_Die_History_Slots(unit, PST_HISTORY_2D_NEW_SLOTS) ||
        !PST_History_2D_Blocks(unit, PST_HISTORY_2D_ROWS, rows, die_block ? &die : nullptr)) {
        PST_Die_History_Fail(r);
        return;
    }
    PST_Die_History_Size(r, rows, false);
    const std::vector<double>& block = unit.History_New;
    PST_Die_History& record = r.Record;
    for (std::int32_t k = 1; k <= rows; ++k) {
        record.X(k) = std::fabs(block[static_cast<std::size_t>(k - 1)]);
        record.Step(k) = PST_History_2D_Word(block, 70000 + k - 1);
    }
    const std::int32_t dies = PST.nUDIE + PST.nLDIE;
    const double factor = PST_Die_History_Factor(twin.Rule);
    const std::int64_t first = first_of(r.Code);
    double* V = record.V.Data();
    if (first < 0) {
        std::fill(V, V + static_cast<std::int64_t>(dies) * rows, 0.0);
    } else {
        // Rows 1 .. 1000 of 16 places lie within either block (checked when the count was read).
        const double* table = (die_block ? die : block).data() + first;
        for (std::int32_t d = 0; d < dies; ++d) {
            double* curve = V + static_cast<std::int64_t>(d) * rows;
            const double* place = table + d;
            for (std::int32_t k = 0; k < rows; ++k) curve[k] = factor * place[PST_HISTORY_2D_NEW_SLOTS * k];
        }
    }
    PST_Die_History_Finish(unit, r);
}

// The strokes of the file's steps (entries 2 .. n) and the step words of the rows by them: a row gets
// the step word of the stage-ending step whose stroke it does not pass, the rows after the last such
// step the word of the last step. Only the steps the file holds take part.
bool PST_Load_History_Step_Words(Q2DSRF_Unit& unit, PST_Die_History& record) {
    const std::int32_t entries = unit.Steps.nEntry;
    std::vector<double> T(static_cast<std::size_t>(std::max(entries, 1)), 0.0); // T[k], k = 1 .. entries - 1
    for (std::int32_t k = 1; k <= entries - 1; ++k)
        if (!PST_History_2D_Step_Time(unit, k + 1, T[static_cast<std::size_t>(k)])) return false;
    const std::int32_t steps = std::min({PST.Step.nStep, PST.Step.Stage_Word.Count(), entries - 1});
    const double tol = 4.5341508325691393e-13;
    const std::int32_t rows = record.nRow;
    std::int32_t r0 = 1;
    for (std::int32_t k = 1; k <= steps - 1; ++k) {
        const std::int32_t w = PST.Step.Stage_Word(k);
        if (k + 1 < steps) {
            const std::int32_t next = PST.Step.Stage_Word(k + 1);
            const bool boundary = Model_Word_Low(w) != Model_Word_Low(next) || Model_Word_High(w) != 0 ||
                                  Model_Word_High(next) != 0;
            const double stroke = T[static_cast<std::size_t>(k)] + tol;
            if (!boundary || r0 > rows || record.X(r0) > stroke) continue;
            std::int32_t r = r0;
            for (; r <= rows && record.X(r) <= stroke; ++r) record.Step(r) = w;
            if (r <= rows) r0 = r;
        } else {
            for (std::int32_t r = r0; r <= rows; ++r) record.Step(r) = PST.Step.Stage_Word(steps);
        }
    }
    return true;
}

} // namespace

void PST_Read_Load_History_2D_V60(Q2DSRF_Unit& unit) {
    // XX (115) from real 18000 of the history block, YY (116) from 2000; the file holds no ZZ load.
    PST_Die_History_V60(unit, PST_Filter_Twin_Load(), false, [](std::int32_t code) -> std::int64_t {
        return code == 115 ? 18000 : code == 116 ? 2000 : -1;
    });
}

void PST_Read_Torque_History_2D_V60(Q2DSRF_Unit& unit) {
    // Torque from real 0 of the die history block, power (119) from 16000, energy (120) from 32000.
    PST_Die_History_V60(unit, PST_Filter_Twin_Torque(), true, [](std::int32_t code) -> std::int64_t {
        return code == 119 ? 16000 : code == 120 ? 32000 : 0;
    });
}

void PST_Read_Load_History_2D_V1(Q2DSRF_Unit& unit) {
    PST_Die_Reader r = PST_Die_Reader_Of(PST_Filter_Twin_Load());
    if (!PST_Die_History_Start(r)) return;
    std::int32_t rows = 0;
    if (!PST_History_2D_Directory(unit, false) || unit.Steps.Keyed || unit.Steps.nEntry < 1 ||
        !PST_Die_History_Slots(unit, PST_HISTORY_2D_OLD_SLOTS) ||
        !PST_History_2D_Blocks(unit, PST_HISTORY_2D_ROWS, rows, nullptr)) {
        PST_Die_History_Fail(r);
        return;
    }
    PST_Die_History_Size(r, rows, true);
    const std::vector<double>& block = unit.History_Old;
    PST_Die_History& record = r.Record;
    for (std::int32_t k = 1; k <= rows; ++k) record.X(k) = std::fabs(block[static_cast<std::size_t>(k - 1)]);
    if (r.Code == 116) {
        const std::int32_t dies = PST.nUDIE + PST.nLDIE;
        const double factor = PST_Die_History_Factor(PST_Combined_Rule::Load_Sum);
        for (std::int32_t d = 0; d < dies; ++d)
            for (std::int32_t k = 0; k < rows; ++k)
                record.V.Data()[k + static_cast<std::int64_t>(d) * rows] =
                    factor * block[static_cast<std::size_t>(1000 + PST_HISTORY_2D_OLD_SLOTS * k + d)];
    }
    if (!PST_Load_History_Step_Words(unit, record)) {
        PST_Die_History_Fail(r);
        return;
    }
    PST_Die_History_Finish(unit, r);
}

void PST_Read_Torque_History_2D_V1(Q2DSRF_Unit& unit) {
    PST_Die_Reader r = PST_Die_Reader_Of(PST_Filter_Twin_Torque());
    if (!PST_Die_History_Start(r)) return;
    if (!PST_History_2D_Directory(unit, false) || unit.Steps.Keyed || unit.Steps.nEntry < 2) {
        PST_Die_History_Fail(r);
        return;
    }
    const std::int32_t rows = unit.Steps.nEntry - 1;
    PST_Die_History_Size(r, rows, true);
    PST_Die_History& record = r.Record;
    std::vector<double> reals;
    std::vector<std::int32_t> ints;
    std::int32_t table[Q2DSRF_TABLE_WORDS + 1] = {};
    const std::int32_t code = r.Code;
    const double factor = PST_Die_History_Factor(PST_Combined_Rule::Mean);
    for (std::int32_t s = 1; s <= rows; ++s) {
        const std::int32_t entry = s + 1;
        std::int32_t A[10] = {}, B[10] = {}, count = 0;
        if (!PST_History_2D_Step_Table(unit, entry, table) ||
            !PST_History_2D_Table_Block(unit, entry, table, 4, A, 10) ||
            !PST_History_2D_Table_Block(unit, entry, table, 7, B, 10) ||
            !PST_History_2D_Table_Block(unit, entry, table, 11, &count, 1)) {
            PST_Die_History_Fail(r);
            return;
        }
        const std::int64_t m = std::abs(static_cast<std::int64_t>(count));
        const std::int64_t a = static_cast<std::int64_t>(A[1]) - A[0],
                           b = static_cast<std::int64_t>(B[1]) - B[0];
        if (a <= 0 || b <= 0 || m == 0) continue; // the row stays unfilled
        // Both sections lie in the file before anything is sized by them.
        if (!PST_History_2D_Table_Fits(unit, entry, table, 301, 2 * a) ||
            !PST_History_2D_Table_Fits(unit, entry, table, 601, b)) {
            PST_Die_History_Fail(r);
            return;
        }
        const std::int64_t br = a / (m + 1), bi = b / (m + 1);
        if (br < 174 || bi < 7) {
            PST_History_2D_Fault(
                unit, PST_History_Text(PST_HISTORY_TEXT_DIE_BLOCK,
                                       {std::to_string(unit.Steps.Step[static_cast<std::size_t>(s)]),
                                        std::to_string(br), std::to_string(bi)}));
            PST_Die_History_Fail(r);
            return;
        }
        reals.resize(static_cast<std::size_t>(a));
        ints.resize(static_cast<std::size_t>(b));
        if (!PST_History_2D_Table_Block(unit, entry, table, 301, reals.data(), 2 * a) ||
            !PST_History_2D_Table_Block(unit, entry, table, 601, ints.data(), b)) {
            PST_Die_History_Fail(r);
            return;
        }
        // Die blocks in order; a block counts when its 5th and 7th integers agree. An upper die (6th
        // integer 1) takes the next upper curve, any other the next lower one; a block beyond the
        // result's dies of its kind is passed over, so no curve takes another die's values.
        std::int32_t u = 0, l = 0;
        for (std::int64_t j = 0; j < m; ++j) {
            const std::int32_t* I = ints.data() + j * bi;
            const double* R = reals.data() + j * br;
            if (std::abs(static_cast<std::int64_t>(I[4])) != std::abs(static_cast<std::int64_t>(I[6])))
                continue;
            std::int32_t curve = 0;
            if (I[5] == 1)
                curve = ++u <= PST.nUDIE ? u : 0;
            else
                curve = ++l <= PST.nLDIE ? PST.nUDIE + l : 0;
            if (curve < 1 || curve > r.Curves) continue;
            record.X(s) = R[173];
            record.Step(s) = I[6];
            // Files before version 60 carry no torque: its curves are zero.
            record.V(s + (curve - 1) * rows) = factor * (code == 119 ? R[168] : code == 120 ? R[169] : 0.0);
        }
    }
    PST_Die_History_Finish(unit, r);
}
