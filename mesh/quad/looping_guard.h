// Guarded clean-up of the looping quadrilateral mesh, for the second attempt of an improvement that
// left quadrilaterals no repair could mend (a narrow notch, where a collapse or a split can fold a
// corner across it, or leave three boundary corners around a reflex one).
//
// In the careful mode (a Looping_Careful_Scope is alive) a clean-up step that may leave a
// quadrilateral inverted or flat runs on the mesh with a copy of it kept aside; where it leaves more
// unsound quadrilaterals (or more inverted ones) than there were, the free nodes of the unsound ones
// are untangled (mesh/quad/looping_untangle.h), and where that does not bring the counts back the
// mesh goes back to the copy and the step counts as not made. Outside the careful mode every step
// runs as it is: the first attempt, which meshes nearly every outline, is not slowed and makes the
// mesh it always made.
//
// Works on the process-wide Looping record on the user-interface thread.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "mesh/looping_records.h"

// The mesh itself (nodes, edges, quadrilaterals with their measures and flags), to go back to.
struct Looping_Mesh_Copy {
    bool Held = false;
    Looping_V2_Group V2;
    Looping_E2_Group E2;
    Looping_Q4_Group Q4;

    void Take();
    void Put_Back() const;
};

// The careful mode for as long as the scope lives.
class Looping_Careful_Scope {
public:
    Looping_Careful_Scope();
    ~Looping_Careful_Scope();
    Looping_Careful_Scope(const Looping_Careful_Scope&) = delete;
    Looping_Careful_Scope& operator=(const Looping_Careful_Scope&) = delete;

private:
    bool was_;
};
bool Looping_Careful();

// A quadrilateral a step would leave: its corners counter-clockwise, with one node (Moved, 0 for
// none) placed at XY instead of where it is now, and the live quadrilateral it takes the place of
// (Was, 0 for a new one).
struct Looping_Planned_Quad {
    std::array<int, 4> Corner{};
    int Moved = 0;
    double XY[2] = {};
    int Was = 0;
};

// True when every planned quadrilateral is sound (each corner turns left with a scaled Jacobian
// above FLAT_JACOBIAN) or takes the place of one that is unsound already and is no worse: a step is
// judged by what it spoils.
bool Looping_Quads_Stay_Sound(const std::vector<Looping_Planned_Quad>& planned);

// Runs change() (true when it changed the mesh) and returns whether the change stands. Outside the
// careful mode it runs as it is. In it, plan() says what the change leaves (no plan: the change is
// always risky); when that is all sound the change runs as it is, otherwise guarded as the header
// says.
bool Looping_Guarded_Change(const std::function<std::vector<Looping_Planned_Quad>()>& plan,
                            const std::function<bool()>& change);
