/*
 * Converts the point numbers in stroke records between a die's outline list and its model-node
 * list by nearest x, y position. The entry point walks the stages, skips control codes without
 * points, looks up one upper and one lower die, and sends each number through a nearest-point
 * search whose source and target depend on the direction. Results overwrite the shared PM2D.SCF
 * record, so a second call in the same direction would read new numbers as old ones.
 */
#include "model/stroke_remap.h"

#include "model/process_settings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

bool Has_No_Points(std::int32_t code) {
    return code == 1 || code == 21 || code == -21 || code == 31 || code == -31 || code == 51 || code == -51;
}

// Limits a stored count to the whole triples present: n = 5 with 12 values gives 4, and a negative
// n gives 0.
int Point_Count(const Array_R8& xyz, std::int32_t n) { return std::max(0, std::min(n, xyz.Count() / 3)); }

// Number of the point of `to` nearest to point `node` of `from`; 0 when `node` is not in `from` or
// `to` is empty.
std::int32_t Nearest(const Array_R8& from, std::int32_t n_from, const Array_R8& to, std::int32_t n_to,
                     std::int32_t node) {
    n_from = Point_Count(from, n_from);
    n_to = Point_Count(to, n_to);
    if (node < 1 || node > n_from || n_to < 1) return 0;
    const double x = from(from.Lower() + 3 * node - 3);
    const double y = from(from.Lower() + 3 * node - 2);
    std::int32_t best = 0;
    double best_d = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= n_to; ++k) {
        const double dx = to(to.Lower() + 3 * k - 3) - x;
        const double dy = to(to.Lower() + 3 * k - 2) - y;
        const double d = dx * dx + dy * dy;
        // Equality lets a later point win a tie; a NaN distance fails the test and is not chosen.
        if (d <= best_d) {
            best_d = d;
            best = k;
        }
    }
    return best;
}

const PM2D_Die* Find_Die(std::int32_t stage, bool upper, std::int32_t number) {
    const PM2D_SIF& sif = PM2D.SIF;
    const int n = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    for (int i = 0; i < n; ++i) {
        const PM2D_Die& die = sif.Die_Data(sif.Die_Data.Lower() + i);
        if (die.Stage_No != stage || (die.Side == 1) != upper) continue;
        // Widened before abs because the most negative 32-bit value has no positive 32-bit
        // counterpart.
        if (std::abs(static_cast<long long>(die.Index)) == std::abs(static_cast<long long>(number)))
            return &die;
    }
    return nullptr;
}

std::int32_t Remap(const PM2D_Die& die, std::int32_t direction, std::int32_t node) {
    if (direction == -1) return Nearest(die.Outline_XYZ, die.nOutline, die.Model_XYZ, die.nModel_Node, node);
    return Nearest(die.Model_XYZ, die.nModel_Node, die.Outline_XYZ, die.nOutline, node);
}

} // namespace

void PM2D_Remap_Stroke_Points(const std::int32_t& direction) {
    if (direction != 1 && direction != -1) return;
    SCF& r = PM2D.SCF;
    const int n_stage =
        std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(), r.Stroke_P2_Body.Count(),
                  r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});
    for (int s = 1; s <= n_stage; ++s) {
        if (Has_No_Points(r.Stroke_Control_Type(s))) continue;
        const PM2D_Die* d1 = Find_Die(s, true, r.Stroke_P1_Body(s));
        const PM2D_Die* d2 = Find_Die(s, false, r.Stroke_P2_Body(s));
        // Both dies are required before either number is written, so a stage is converted whole or
        // left alone.
        if (d1 == nullptr || d2 == nullptr) continue;
        r.Stroke_P1_Node(s) = Remap(*d1, direction, r.Stroke_P1_Node(s));
        r.Stroke_P2_Node(s) = Remap(*d2, direction, r.Stroke_P2_Node(s));
    }
}
