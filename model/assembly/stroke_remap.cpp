/*
 * Carries the stroke-control and slave-motion point numbers of PM2D from one die numbering to the
 * other, in place, by matching positions. Both renumbering passes end in Convert, which picks the
 * source and target lists from the mode, and in Nearest, which searches the target list. The
 * results overwrite the numbers they came from, so a second run in the same mode would read
 * converted numbers as unconverted ones. The dies must hold both point lists when a pass runs.
 */
#include "model/assembly/stroke_remap.h"

#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Stroke_Remap_Has_No_Points(std::int32_t code) {
    return code == 1 || code == 21 || code == -21 || code == 31 || code == -31 || code == 51 || code == -51;
}

// Stroke_Remap_Has_No_Points does not list these three methods, so in mode 1 their points are
// first converted and then replaced by the ones taken from the dies.
bool Takes_Die_Points(std::int32_t code) { return code == -22 || code == -32 || code == -52; }

// The stored count may exceed the coordinates held, three per point, so the smaller one counts:
// nOutline_ID 10 with 24 coordinates gives 8 points.
int Stroke_Remap_Outline_Count(const PM2D_Die& die) {
    return std::max(0, std::min(die.nOutline_ID, die.Outline_XYZ.Count() / 3));
}

// Number of the point of `to` nearest to point `k` of `from`; 0 when `k` is not in `from` or `to` is
// empty. On equal distances the later point wins.
std::int32_t Nearest(const Array_R8& from, int n_from, const Array_R8& to, int n_to, std::int32_t k) {
    // This test must precede the coordinate reads below, because k comes straight from the stored
    // record.
    if (k < 1 || k > n_from || n_to < 1) return 0;
    // Points are numbered from 1 and take three values each, so point 2 has its x at offset 3 and
    // its y at offset 4. The third value is not compared.
    const double x = from(from.Lower() + 3 * k - 3);
    const double y = from(from.Lower() + 3 * k - 2);
    std::int32_t best = 0;
    double best_d = 0;
    for (int j = 1; j <= n_to; ++j) {
        const double dx = to(to.Lower() + 3 * j - 3) - x;
        const double dy = to(to.Lower() + 3 * j - 2) - y;
        const double d = dx * dx + dy * dy;
        // The test best == 0 accepts the first point at whatever distance. Squared distances order
        // the points as true ones would, so no root is taken; squares 4, 1, 1 give point 3.
        if (best == 0 || d <= best_d) {
            best_d = d;
            best = j;
        }
    }
    return best;
}

// Every mode but -1 converts from model to outline points, so the callers turn away modes other
// than 1 and -1 first.
std::int32_t Convert(const PM2D_Die& die, std::int32_t mode, std::int32_t k) {
    if (mode == -1)
        return Nearest(die.Outline_XYZ, Stroke_Remap_Outline_Count(die), die.Model_XYZ,
                       PM2D_Die_Model_Points(die), k);
    return Nearest(die.Model_XYZ, PM2D_Die_Model_Points(die), die.Outline_XYZ,
                   Stroke_Remap_Outline_Count(die), k);
}

int Stroke_Remap_Die_Count() { return std::min(std::abs(PM2D.SIF.nDie), PM2D.SIF.Die_Data.Count()); }

PM2D_Die& Stroke_Remap_Die_At(int d) { return PM2D.SIF.Die_Data(PM2D.SIF.Die_Data.Lower() + d - 1); }

// The first die of the stage on the given side whose |Index| is `number`; null when there is none.
const PM2D_Die* Stroke_Remap_First_Die(std::int32_t stage, bool upper, std::int32_t number) {
    for (int d = 1; d <= Stroke_Remap_Die_Count(); ++d) {
        const PM2D_Die& die = Stroke_Remap_Die_At(d);
        if (die.Stage_No != stage || (die.Side == 1) != upper) continue;
        // Signs are dropped on both sides: body -2 matches Index 2 as well as -2, and the side
        // comes from the argument alone. The 64-bit llabs also takes the smallest 32-bit value
        // without overflow.
        if (std::llabs(die.Index) == std::llabs(number)) return &die;
    }
    return nullptr;
}

// Point k on die number d of the list, converted; 0 when d names no die.
std::int32_t Convert_On(std::int32_t d, std::int32_t mode, std::int32_t k) {
    if (d < 1 || d > Stroke_Remap_Die_Count()) return 0;
    return Convert(Stroke_Remap_Die_At(d), mode, k);
}

} // namespace

// The smallest of the stage count and the lengths of the five arrays that the loops index
// unchecked. Stroke_Control_Value_2 is not among them and needs its own length test.
static int Stage_Count(const SCF& r) {
    return std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(),
                     r.Stroke_P2_Body.Count(), r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});
}

void PM2D_Renumber_Stroke_Points(std::int32_t mode) {
    if (mode != 1 && mode != -1) return;
    SCF& r = PM2D.SCF;
    for (int s = 1; s <= Stage_Count(r); ++s) {
        if (Stroke_Remap_Has_No_Points(r.Stroke_Control_Type(s))) continue;
        const PM2D_Die* d1 = Stroke_Remap_First_Die(s, true, r.Stroke_P1_Body(s));
        const PM2D_Die* d2 = Stroke_Remap_First_Die(s, false, r.Stroke_P2_Body(s));
        // Both dies must be found before either node is written, so a stage never ends up with its
        // two points in different numberings.
        if (d1 == nullptr || d2 == nullptr) continue;
        r.Stroke_P1_Node(s) = Convert(*d1, mode, r.Stroke_P1_Node(s));
        r.Stroke_P2_Node(s) = Convert(*d2, mode, r.Stroke_P2_Node(s));
    }
}

void PM2D_Renumber_Slave_Points(std::int32_t mode) {
    if (mode != 1 && mode != -1) return;
    for (int d = 1; d <= Stroke_Remap_Die_Count(); ++d) {
        PM2D_Die& die = Stroke_Remap_Die_At(d);
        // Press_D_First goes with the point in Press_D_Int[0], and the die in Press_D_Int[1] with
        // the point in Press_D_Int[2]. The points change, the die references stay.
        if (die.Press_Kind != 102 || die.Press_D_First == 0 || die.Press_D_Int[1] == 0) continue;
        die.Press_D_Int[0] = Convert_On(die.Press_D_First, mode, die.Press_D_Int[0]);
        die.Press_D_Int[2] = Convert_On(die.Press_D_Int[1], mode, die.Press_D_Int[2]);
    }
}

void PM2D_Stroke_Points_From_Dies() {
    SCF& r = PM2D.SCF;
    for (int s = 1; s <= Stage_Count(r); ++s) {
        if (!Takes_Die_Points(r.Stroke_Control_Type(s))) continue;
        if (s <= r.Stroke_Control_Value_2.Count()) r.Stroke_Control_Value_2(s) = 0.0;
        std::int32_t upper = 0;
        std::int32_t lower = 0;
        for (int d = 1; d <= Stroke_Remap_Die_Count(); ++d) {
            const PM2D_Die& die = Stroke_Remap_Die_At(d);
            // The loop runs on after a match, so a later die of the same side replaces an earlier
            // one: upper dies with Index 1 and then 2 leave 2.
            if (die.Stage_No != s || Stroke_Remap_Outline_Count(die) < 1) continue;
            (die.Side == 1 ? upper : lower) = die.Index;
        }
        r.Stroke_P1_Body(s) = upper;
        r.Stroke_P1_Node(s) = upper != 0 ? 1 : 0;
        r.Stroke_P2_Body(s) = lower;
        r.Stroke_P2_Node(s) = lower != 0 ? 1 : 0;
    }
}

void PM2D_Renumber_Control_Points(std::int32_t mode) {
    if (mode != 1 && mode != -1) return;
    PM2D_Renumber_Stroke_Points(mode);
    PM2D_Renumber_Slave_Points(mode);
    // This has to come last, since the points it sets are outline numbers already and must not be
    // converted again.
    if (mode == 1) PM2D_Stroke_Points_From_Dies();
}
