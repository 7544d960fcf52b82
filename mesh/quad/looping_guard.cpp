/*
 * Holds the careful-mode flag, the mesh snapshot and the wrapper that runs one clean-up step at a
 * time. A step runs unguarded outside the careful mode or when its planned quadrilaterals pass the
 * check; otherwise the tallies before and after it decide whether it stands, is repaired by
 * untangling, or is undone from the snapshot.
 */
#include "mesh/quad/looping_guard.h"

#include <algorithm>

#include "mesh/quad/looping_smooth.h"
#include "mesh/quad/looping_untangle.h"
#include "mesh/quad/quad_mesh_measure.h"

namespace {

bool careful = false;

// Gives the planned position for the node being moved and the stored one for the rest, so a step
// can be judged before the mesh is touched.
const double* Place_Of(const Looping_Planned_Quad& q, int n) {
    return n == q.Moved ? q.XY : Looping.V2.XY.At(2 * n - 1);
}

} // namespace

void Looping_Mesh_Copy::Take() {
    V2 = Looping.V2;
    E2 = Looping.E2;
    Q4 = Looping.Q4;
    Held = true;
}

void Looping_Mesh_Copy::Put_Back() const {
    Looping.V2 = V2;
    Looping.E2 = E2;
    Looping.Q4 = Q4;
}

// The previous value is kept, so an inner scope that ends does not switch off an outer one.
Looping_Careful_Scope::Looping_Careful_Scope() : was_(careful) { careful = true; }
Looping_Careful_Scope::~Looping_Careful_Scope() { careful = was_; }
bool Looping_Careful() { return careful; }

bool Looping_Quads_Stay_Sound(const std::vector<Looping_Planned_Quad>& planned) {
    for (const Looping_Planned_Quad& q : planned) {
        const auto& c = q.Corner;
        // A repeated corner is refused outright, even where the quadrilateral replaced was unsound
        // already.
        for (int k = 0; k < 4; ++k)
            for (int m = k + 1; m < 4; ++m)
                if (c[k] == c[m]) return false;
        const double* p[4] = {Place_Of(q, c[0]), Place_Of(q, c[1]), Place_Of(q, c[2]), Place_Of(q, c[3])};
        const double j = Quad_Smallest_Jacobian(p);
        if (j > FLAT_JACOBIAN) continue;
        // One unsound already may stay so, but no worse.
        if (q.Was > 0) {
            const double was = Looping_Quad_Jacobian(q.Was);
            if (was <= FLAT_JACOBIAN && j >= was) continue;
        }
        return false;
    }
    return true;
}

bool Looping_Guarded_Change(const std::function<std::vector<Looping_Planned_Quad>()>& plan,
                            const std::function<bool()>& change) {
    if (!careful) return change();
    if (plan && Looping_Quads_Stay_Sound(plan())) return change();
    const Looping_Unsound_Tally before = Looping_Tally_Mesh();
    Looping_Mesh_Copy copy;
    copy.Take();
    // A step that reports no change is taken to have left the mesh alone, so nothing is restored.
    if (!change()) return false;
    if (!Looping_Tally_Mesh().Worse_Than(before)) return true;
    // Neighbouring quadrilaterals share corners, so the list is sorted and stripped of duplicates
    // before untangling.
    std::vector<int> nodes;
    for (int q : Looping_Unsound_Quads())
        for (int k = 4 * q - 3; k <= 4 * q; ++k) nodes.push_back(Looping.Q4.Face(k));
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    Looping_Untangle_Nodes(nodes);
    if (!Looping_Tally_Mesh().Worse_Than(before)) return true;
    copy.Put_Back();
    Laplace_Q4_Note_Change();
    return false;
}
