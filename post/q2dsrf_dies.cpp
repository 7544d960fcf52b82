#include "post/q2dsrf_dies.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "post/q2dsrf_die_outline.h"
#include "post/q2dsrf_models.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_die_models.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr std::int16_t DIES_DWELLING = 1;
constexpr std::int16_t DIES_TRANSFER = 2;
constexpr std::int16_t DIES_COOLING = 3;

// Integer word w (from 0) of row k (from 1); 0 outside the row.
std::int32_t Dies_Row_Word(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t i_len, int w) {
    if (w >= i_len) return 0;
    return I[static_cast<std::size_t>(static_cast<std::int64_t>(k - 1) * i_len + w)];
}
// Real position p (from 0) of row k (from 1); 0 outside the row.
double Dies_Row_Real(const std::vector<double>& R, std::int32_t k, std::int32_t r_len, int p) {
    if (p >= r_len) return 0.0;
    return R[static_cast<std::size_t>(static_cast<std::int64_t>(k - 1) * r_len + p)];
}

bool Dies_Of_Step(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t i_len) {
    return std::llabs(Dies_Row_Word(I, k, i_len, 4)) == std::llabs(Dies_Row_Word(I, k, i_len, 6));
}

// Counts cleared, Measure_2 and the problem counters 0: a die row that is there but shows nothing.
void Dies_Empty(Model& die) {
    Die_Model_Empty(die);
    die.Kind = MODEL_KIND_2D;
    die.Dim = 2;
}

// Resets bodies 1 .. count of one side; true when the dies of a transfer or cooling step were met
// (the builder then stops), else the side's count becomes 0.
bool Dies_Reset_Side(Model_Array& dies, std::int32_t& count, std::int16_t step_kind) {
    if (count <= 0) return false;
    for (std::int32_t b = 1; b <= std::min(count, dies.Count()); ++b) Q2DSRF_Reset_Die(dies(b), true);
    if (step_kind == DIES_TRANSFER || step_kind == DIES_COOLING) return true;
    count = 0;
    return false;
}

// Axis snap: vertices in use whose x lies below the tolerance go onto the axis x = 0.
void Dies_Snap_To_Axis(Model& die, double tolerance) {
    const int n = std::min(die.V3.nXYZ, std::min(die.V3.Type.Count(), die.V3.XYZ.Count() / 3));
    for (int v = 1; v <= n; ++v)
        if (die.V3.Type(v) != 0 && die.V3.XYZ(3 * v - 2) < tolerance) die.V3.XYZ(3 * v - 2) = 0.0;
}

void Dies_Finish_Side(Model_Array& dies, std::int32_t count) {
    const std::int32_t n = std::min(count, dies.Count());
    for (std::int32_t b = 1; b <= n; ++b) {
        if (dies(b).T3.nFace > 0)
            Q2DSRF_Build_T3_Edge_Faces(dies(b));
        else if (dies(b).Q4.nFace > 0)
            Q2DSRF_Build_Q4_Edge_Faces(dies(b));
    }
    for (std::int32_t b = 1; b <= n; ++b) Q2DSRF_Model_Extent(dies(b));
    for (std::int32_t b = 1; b <= n; ++b) Q2DSRF_Model_Area(dies(b));
}

std::string Dies_Number(std::int64_t v) { return std::to_string(v); }

// No die bodies: both counts 0, and what was wrong told once per file.
void Dies_None(Q2DSRF_Unit& unit, const std::string& why) {
    PST.nUDIE = PST.nLDIE = 0;
    if (!why.empty()) Q2DSRF_Report_Once(unit, why);
}

// Die temperature mesh j into `die` (emptied before): it stays empty when the entry holds no nodes or
// no quadrilaterals or its blocks do not lie in the file.
void Dies_Temperature_Mesh(Q2DSRF_Unit& unit, std::int32_t j, std::int32_t copies, Model& die) {
    const std::int32_t nn = unit.Head.DIEINFO[1 + j], nq = unit.Head.DIEINFO[21 + j];
    if (nn < 1 || nq < 1) return;
    std::vector<double> xy;
    std::vector<std::int32_t> quads;
    const int node_word = 705 + 5 * j, quad_word = 746 + 5 * j;
    if (Q2DSRF_Read_Reals_At(unit, node_word, 2 * static_cast<std::int64_t>(nn), xy) !=
        Result_Section::Read) {
        Q2DSRF_Report_Once(unit,
                           Q2DSRF_Text(Q2DSRF_TEXT_PAST_END,
                                       {Dies_Number(unit.Head.Step), "RECTAB(" + Dies_Number(node_word) + ")",
                                        Dies_Number(unit.Head.Table[node_word])}));
        return;
    }
    if (Q2DSRF_Read_Words_At(unit, quad_word, 4 * static_cast<std::int64_t>(nq), quads) !=
        Result_Section::Read) {
        Q2DSRF_Report_Once(unit,
                           Q2DSRF_Text(Q2DSRF_TEXT_PAST_END,
                                       {Dies_Number(unit.Head.Step), "RECTAB(" + Dies_Number(quad_word) + ")",
                                        Dies_Number(unit.Head.Table[quad_word])}));
        return;
    }
    // Coordinates that are no finite numbers have refused the step before; such a mesh is never built.
    if (Result_First_Non_Finite_Node(xy.data(), nn, 2) != 0) return;
    Q2DSRF_Build_Quad_Model(xy.data(), quads.data(), nn, nq, copies, die);
}

// The die temperature meshes in place of the die models: upper dies from entry 1 (none in a dwelling
// step, whose lower dies start after the upper dies' entries), then the lower dies; in a transfer or
// cooling step the first die of each side is emptied and nothing is read.
void Dies_Temperature_Meshes(Q2DSRF_Unit& unit) {
    if (PST.nUDIE < 1 && PST.nLDIE < 1) return;
    const std::int32_t named = std::min(unit.Head.DIEINFO[1], Q2DSRF_DIE_MESH_LIMIT);
    if (named < 1) {
        // Told at every step read: the step shows the dies' outlines in place of their temperatures.
        Q2DSRF_Notice(unit, Q2DSRF_Text(Q2DSRF_TEXT_NO_DIE_TEMPERATURE));
        return;
    }
    // From mesh 9 on the temperature words are those of the meshes before: such meshes are not shown.
    if (named > Q2DSRF_DIE_MESH_DISTINCT)
        Q2DSRF_Report_Once(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_MESH_BEYOND,
                              {Dies_Number(unit.Head.DIEINFO[1]), Dies_Number(Q2DSRF_DIE_MESH_DISTINCT)}));
    const std::int32_t c = std::min(named, Q2DSRF_DIE_MESH_DISTINCT);
    const std::int16_t kind = Q3DSRF_Shown_Step_Kind();
    std::int32_t j = kind == DIES_DWELLING ? PST.nUDIE : 0;
    const auto side = [&](Model_Array& dies, std::int32_t count, std::int32_t copy_word, bool skip) {
        for (std::int32_t i = 1; i <= std::min(count, dies.Count()); ++i) {
            Q2DSRF_Reset_Die(dies(i), false);
            if (skip || ++j > c) return;
            Dies_Temperature_Mesh(unit, j, Q2DSRF_Copy_Factor(copy_word), dies(i));
        }
    };
    side(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE, kind >= DIES_DWELLING && kind <= DIES_COOLING);
    side(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE, kind == DIES_TRANSFER || kind == DIES_COOLING);
}

// Calls f(k, upper, slot, built) for every die row of kind 3 of the step, in row order, `slot` the
// body the builder gives it on its side (from 1) and `built` false for a row whose build word leaves
// the body empty; upper and lower count the slots given.
template <class F>
void Dies_For_Outline_Rows(const std::vector<std::int32_t>& integer, std::int32_t n, std::int32_t i_len,
                           std::int32_t& upper, std::int32_t& lower, F f) {
    upper = lower = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (!Dies_Of_Step(integer, k, i_len) || Dies_Row_Word(integer, k, i_len, 1) != 3) continue;
        const std::int32_t w6 = Dies_Row_Word(integer, k, i_len, 6);
        const bool is_upper = Dies_Row_Word(integer, k, i_len, 5) == 1;
        const std::int32_t slot = is_upper ? ++upper : ++lower;
        f(k, is_upper, slot, !(is_upper ? w6 <= 0 : w6 == 0));
    }
}

// Whether the dies of the shown step are built: a transfer or cooling step keeps none of those held.
bool Dies_Built(std::int16_t step_kind) {
    return !((PST.nUDIE > 0 || PST.nLDIE > 0) && (step_kind == DIES_TRANSFER || step_kind == DIES_COOLING));
}

// The die tables of the loaded step: b die parts in rows of r_len reals and i_len integers. False
// when the step has no dies or its tables cannot be read, with what to tell in `why` (empty: nothing).
bool Dies_Read_Tables(Q2DSRF_Unit& unit, std::vector<double>& real, std::vector<std::int32_t>& integer,
                      std::int32_t& b, std::int32_t& r_len, std::int32_t& i_len, std::string& why) {
    const Q2DSRF_Step_Header& h = unit.Head;
    const std::string step = Dies_Number(h.Step);
    const std::int64_t parts = std::llabs(static_cast<long long>(h.Body_Count));
    const std::int64_t nr = static_cast<std::int64_t>(h.R[2]) - h.R[1];
    const std::int64_t ni = static_cast<std::int64_t>(h.I[2]) - h.I[1];
    why.clear();
    if (h.Step == 0 || parts == 0 || nr <= 0 || ni <= 0) return false;
    // Every die part has a row of each table (and the tables one row more).
    if (parts >= std::min(nr, ni) || parts >= std::numeric_limits<std::int32_t>::max()) {
        why = Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE, {step, "RECTAB(11)", Dies_Number(h.Body_Count), "0",
                                                    Dies_Number(std::min(nr, ni) - 1)});
        return false;
    }
    if (Q2DSRF_Read_Reals_At(unit, 301, nr, real) != Result_Section::Read) {
        why = Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {step, "A", Dies_Number(h.R_Record())});
        return false;
    }
    if (Q2DSRF_Read_Words_At(unit, 601, ni, integer) != Result_Section::Read) {
        why = Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {step, "B", Dies_Number(h.I_Record())});
        return false;
    }
    b = static_cast<std::int32_t>(parts);
    r_len = static_cast<std::int32_t>(nr / (parts + 1));
    i_len = static_cast<std::int32_t>(ni / (parts + 1));
    return true;
}

// False (Fault set) at the first die outline the builder would take that has a stored value or a
// sampled point that is not a finite number, naming the step, the die and the point (or the die row
// and its real).
bool Dies_Outlines_Finite(Q2DSRF_Unit& unit) {
    std::vector<double> real;
    std::vector<std::int32_t> integer;
    std::int32_t n = 0, r_len = 0, i_len = 0;
    std::string why;
    // Tables that cannot be read are the die reader's to tell.
    if (!Dies_Read_Tables(unit, real, integer, n, r_len, i_len, why) || !Dies_Built(Q3DSRF_Shown_Step_Kind()))
        return true;
    const bool analysis = PST.Die_Mode != 0;
    std::vector<double> points;
    std::vector<std::int32_t> flags;
    std::string fault;
    std::int32_t upper = 0, lower = 0;
    Dies_For_Outline_Rows(
        integer, n, i_len, upper, lower, [&](std::int32_t k, bool is_upper, std::int32_t slot, bool built) {
            if (!fault.empty() || !built || Dies_Row_Word(integer, k, i_len, 10) == 0 ||
                Dies_Row_Word(integer, k, i_len, 11) == 0)
                return;
            const Die_Outline_Place place = Q2DSRF_Die_Place(integer, k, i_len, analysis);
            std::int64_t value = 0;
            if (Q2DSRF_Die_Place_Past(place, analysis, r_len, i_len, value) != 0) return;
            Die_Non_Finite at = Die_Outline_Words_Non_Finite(real, k, r_len, place);
            if (at.Node == 0 && at.Real == 0)
                Die_Outline_Points(real, integer, k, r_len, i_len, place, points, flags, at.Node);
            if (at.Node != 0)
                fault = Result_Node_Not_Finite_Text(unit.Head.Step, Result_Body_Name(is_upper ? 1 : 2, slot),
                                                    at.Node);
            else if (at.Real != 0)
                fault = Q2DSRF_Text(Q2DSRF_TEXT_DIE_REAL,
                                    {Dies_Number(unit.Head.Step), Dies_Number(k), Dies_Number(at.Real)});
        });
    return fault.empty() || Q2DSRF_Refuse(unit, fault);
}

} // namespace

bool Q2DSRF_Die_Coordinates_Finite(Q2DSRF_Unit& unit) {
    if (!Dies_Outlines_Finite(unit)) return false;
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if ((code != 81 && code != 82) || unit.Head.Step == 0) return true;
    // The meshes in the order the die bodies take them: the upper dies, then the lower dies.
    const std::int32_t meshes =
        std::min({unit.Head.DIEINFO[1], Q2DSRF_DIE_MESH_LIMIT, Q2DSRF_DIE_MESH_DISTINCT});
    std::vector<double> xy;
    for (std::int32_t j = 1; j <= meshes; ++j) {
        const std::int32_t nn = unit.Head.DIEINFO[1 + j];
        if (nn < 1 || unit.Head.DIEINFO[21 + j] < 1 ||
            Q2DSRF_Read_Reals_At(unit, 705 + 5 * j, 2 * static_cast<std::int64_t>(nn), xy) !=
                Result_Section::Read)
            continue;
        const std::int64_t bad = Result_First_Non_Finite_Node(xy.data(), nn, 2);
        if (bad == 0) continue;
        const bool upper = j <= PST.nUDIE;
        return Q2DSRF_Refuse(
            unit, Result_Node_Not_Finite_Text(
                      unit.Head.Step, Result_Body_Name(upper ? 1 : 2, upper ? j : j - PST.nUDIE), bad));
    }
    return true;
}

void Q2DSRF_Reset_Die(Model& die, bool result_flags) {
    const std::uint8_t r1[2] = {die.R1.Flag_A, die.R1.Flag_B}, r2[2] = {die.R2.Flag_A, die.R2.Flag_B};
    Die_Model_Reset(die);
    die.Kind = MODEL_KIND_2D; // a body of the 2-D result, as its workpiece
    die.Dim = 2;
    if (result_flags) return;
    die.R1.Flag_A = r1[0];
    die.R1.Flag_B = r1[1];
    die.R2.Flag_A = r2[0];
    die.R2.Flag_B = r2[1];
}

void Q2DSRF_Process_Die_Mesh(const std::vector<double>& real, const std::vector<std::int32_t>& integer,
                             std::int32_t n, std::int32_t r_len, std::int32_t i_len, Q2DSRF_Unit* unit) {
    // Tables that do not hold n rows of both kinds build nothing.
    if (n <= 0 || r_len <= 0 || i_len <= 0 ||
        static_cast<std::int64_t>(n) * r_len > static_cast<std::int64_t>(real.size()) ||
        static_cast<std::int64_t>(n) * i_len > static_cast<std::int64_t>(integer.size())) {
        PST.nUDIE = PST.nLDIE = 0;
        return;
    }
    const std::int16_t kind = Q3DSRF_Shown_Step_Kind();
    if (Dies_Reset_Side(PST.UDIE, PST.nUDIE, kind)) return;
    if (Dies_Reset_Side(PST.LDIE, PST.nLDIE, kind)) return;

    std::int32_t upper = 0, lower = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (!Dies_Of_Step(integer, k, i_len)) continue;
        ++(Dies_Row_Word(integer, k, i_len, 5) == 1 ? upper : lower);
    }
    if (upper == 0 && lower == 0) return;
    if (upper > PST.nUDIE) PST_Resize_Upper_Die(PST.UDIE, upper);
    if (lower > PST.nLDIE) PST_Resize_Lower_Die(PST.LDIE, lower);

    const bool analysis = PST.Die_Mode != 0;
    Q2DSRF_Outline_List list;
    std::int32_t u = 0, l = 0;
    Dies_For_Outline_Rows(
        integer, n, i_len, u, l, [&](std::int32_t k, bool is_upper, std::int32_t slot, bool built) {
            Model& die = is_upper ? PST.UDIE(slot) : PST.LDIE(slot);
            if (!built) {
                Dies_Empty(die);
                return;
            }
            Q2DSRF_Reset_Die(die, true);
            if (Dies_Row_Word(integer, k, i_len, 10) == 0 || Dies_Row_Word(integer, k, i_len, 11) == 0)
                return;
            const Die_Outline_Place place = Q2DSRF_Die_Place(integer, k, i_len, analysis);
            std::int64_t value = 0;
            if (const std::int32_t word = Q2DSRF_Die_Place_Past(place, analysis, r_len, i_len, value)) {
                if (unit != nullptr)
                    Q2DSRF_Report_Once(*unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_WORD,
                                                          {Dies_Number(unit->Head.Step), Dies_Number(k),
                                                           Dies_Number(word), Dies_Number(value)}));
                return;
            }
            Q2DSRF_Die_Outline(real, integer, k, r_len, i_len, place, list);
            if (list.Count() < 3) return;
            // A merge distance that is no number is none.
            const double merge = Dies_Row_Real(real, k, r_len, 152);
            std::int32_t uncut = 0;
            Q2DSRF_Die_Outline_Model(die, list,
                                     Q2DSRF_Copy_Factor(is_upper ? PST.Mirror.UDIE : PST.Mirror.LDIE),
                                     std::isfinite(merge) ? merge : 0.0, &uncut);
            if (uncut > 0 && unit != nullptr)
                Q2DSRF_Notice_Once(*unit, Q2DSRF_Text(Q2DSRF_TEXT_OUTLINE_CROSSES,
                                                      {Result_Body_Name(is_upper ? 1 : 2, slot)}));
        });
    PST.nUDIE = u;
    PST.nLDIE = l;

    if (Model_Word_Low(PST.Mirror.On) != 0 && Model_Word_High(PST.Kind) == 1) {
        const double tolerance = Q2DSRF_Die_Outline_Tolerance();
        for (std::int32_t b = 1; b <= u; ++b) Dies_Snap_To_Axis(PST.UDIE(b), tolerance);
        for (std::int32_t b = 1; b <= l; ++b) Dies_Snap_To_Axis(PST.LDIE(b), tolerance);
    }
    Dies_Finish_Side(PST.UDIE, PST.nUDIE);
    Dies_Finish_Side(PST.LDIE, PST.nLDIE);
}

void Q2DSRF_Read_Dies(Q2DSRF_Unit& unit) {
    // Dies of no finite coordinates refuse the step: the die bodies held stay.
    if (!Q2DSRF_Die_Coordinates_Finite(unit)) {
        Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        return;
    }
    for (std::int32_t b = 1; b <= std::min(PST.nUDIE, PST.UDIE.Count()); ++b)
        Q2DSRF_Reset_Die(PST.UDIE(b), true);
    for (std::int32_t b = 1; b <= std::min(PST.nLDIE, PST.LDIE.Count()); ++b)
        Q2DSRF_Reset_Die(PST.LDIE(b), true);
    {
        std::vector<double> real;
        std::vector<std::int32_t> integer;
        std::int32_t b = 0, r_len = 0, i_len = 0;
        std::string why;
        if (!Dies_Read_Tables(unit, real, integer, b, r_len, i_len, why)) return Dies_None(unit, why);
        Q2DSRF_Process_Die_Mesh(real, integer, b, r_len, i_len, &unit);
    }
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (code == 81 || code == 82) Dies_Temperature_Meshes(unit);
}
