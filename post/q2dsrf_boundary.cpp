/*
 * Turns a step's boundary loop, contact and fixed-DOF codes, and its die velocities, into nodal
 * marks and arrows on the workpiece body. The workpiece readers share one path: begin the record,
 * test that the sections exist, fetch them into local arrays, compute, set the value range and
 * copy the step time last. A missing section or a failed fetch leaves that path early, so the step
 * time is not copied. The arithmetic sits in two functions that take die count and symmetry as
 * arguments and touch no shared state. Die wear takes another path, over rebuilt die bodies.
 */
#include "post/q2dsrf_boundary.h"

#include "model/records/post_record.h"
#include "post/q2dsrf_dies.h"
#include "post/q2dsrf_values.h"
#include "post/q2dsrf_vectors.h"
#include "post/q2dsrf_wear.h"
#include "post/q3dsrf_tensors.h"

#include <algorithm>
#include <cmath>

namespace {

// State values are small integers offset by this, so that a slot holding one is never taken as free.
constexpr double BOUNDARY_MARK_OFFSET = 1e-5;

// Shifts the die codes up by one and raises the top of the range with them, which frees code 1 for
// nodes on the axis.
bool Boundary_Axisymmetric() { return Q2DSRF_Symmetry_Kind() == Q2DSRF_SYMMETRY_AXISYMMETRIC; }

// Both the die codes and the top of the value range derive from this sum, so they agree only while
// they use the same count.
std::int32_t Boundary_Die_Count() { return PST.nUDIE + PST.nLDIE; }

// The first free slot (magnitude below the offset) of a node's three takes the mark; none left drops it.
void Boundary_Put_Mark(double* slots, double mark) {
    // The comparison is strict, so even a stored state 0, which is exactly the offset, counts as
    // taken.
    for (int j = 0; j < 3; ++j) {
        if (std::fabs(slots[j]) < BOUNDARY_MARK_OFFSET) {
            slots[j] = mark;
            return;
        }
    }
}

} // namespace

// The caller must pass component 1 or 2, since it indexes the pair of each node directly. The
// stride of codes depends on kind: one entry per node for 1, two for 3.
void Q2DSRF_Boundary_Values(std::int32_t kind, std::int32_t component, std::int32_t dies, bool axisymmetric,
                            std::int32_t copies, std::int64_t n, const std::int32_t* loop,
                            const std::int32_t* codes, const double* axes, double* val, double* vec) {
    // Arrows are first built in nodal axes, two reals per node; nodes that get none stay zero.
    std::vector<double> uw(static_cast<std::size_t>(2 * n), 0.0);
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t v = 0;
        if (loop[i] > 0) {
            if (kind == 1 && codes[i] > 0) {
                uw[static_cast<std::size_t>(2 * i + component - 1)] = -1.0;
                // Codes run against the body numbers: with 3 dies, body 2 gets 3 and body 4 gets
                // 1; in an axisymmetric result they get 4 and 2.
                v = static_cast<std::int64_t>(dies) - codes[i] + (axisymmetric ? 3 : 2);
            } else if (kind == 3 && codes[2 * i + component - 1] > 0) {
                // The arrow is set whatever the number of copies; only the value below depends on
                // it.
                uw[static_cast<std::size_t>(2 * i + component - 1)] = 1.0;
                v = copies == 1 ? 1 : 0;
            }
        }
        // Nodes off the boundary or without a condition also get the offset, so their value is
        // 1e-5 and not zero.
        val[i] = static_cast<double>(v) + BOUNDARY_MARK_OFFSET;
    }
    // The turn works in place and must come before the copy, which widens each pair to three reals
    // with z zero.
    Q2DSRF_Turn_To_Global(axes, uw.data(), n);
    for (std::int64_t i = 0; i < n; ++i) {
        vec[3 * i] = uw[static_cast<std::size_t>(2 * i)];
        vec[3 * i + 1] = uw[static_cast<std::size_t>(2 * i + 1)];
        vec[3 * i + 2] = 0.0;
    }
}

void Q2DSRF_Contact_Marks(bool underfill, std::int32_t dies, bool axisymmetric, std::int64_t n,
                          const std::int32_t* loop, const std::int32_t* body, const std::int32_t* fixed,
                          double* vec) {
    std::fill(vec, vec + 3 * n, 0.0);
    for (std::int64_t i = 0; i < n; ++i) {
        if (loop[i] <= 0) continue;
        if (underfill) {
            // Underfill fills the whole triple with a plain 1.0, without the offset.
            if (body[i] <= 0) vec[3 * i] = vec[3 * i + 1] = vec[3 * i + 2] = 1.0;
        } else if (body[i] > 0) {
            const std::int64_t code = static_cast<std::int64_t>(dies) - body[i] + (axisymmetric ? 3 : 2);
            Boundary_Put_Mark(vec + 3 * i, static_cast<double>(code) + BOUNDARY_MARK_OFFSET);
        }
    }
    // A boundary node fixed in x lies on the axis of an axisymmetric result: it is marked as held
    // there, and is no underfill.
    if (!axisymmetric) return;
    // This pass must follow the first: it wipes underfill set there, and puts the axis mark after
    // a contact mark. With 3 dies, an axis node touching body 2 ends with 4 and 1 (each plus the
    // offset) in its first two slots.
    for (std::int64_t i = 0; i < n; ++i) {
        if (loop[i] <= 0 || fixed[2 * i] <= 0) continue;
        if (underfill) {
            vec[3 * i] = vec[3 * i + 1] = vec[3 * i + 2] = 0.0;
        } else {
            Boundary_Put_Mark(vec + 3 * i, 1.0 + BOUNDARY_MARK_OFFSET);
        }
    }
}

void Q2DSRF_Read_Boundary_Conditions(Q2DSRF_Unit& unit, std::int32_t kind, std::int32_t component) {
    Model* body = Q2DSRF_Vector_Begin(unit, false);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    // Has to precede the arithmetic, which indexes with component unchecked.
    if ((kind != 1 && kind != 3) || (component != 1 && component != 2)) return;
    // Section 19 (the interfacial stress) is only required to be there.
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 2) || !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 19) ||
        !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 2) ||
        !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, kind == 1 ? 8 : 1))
        return Q2DSRF_Vector_Empty(*body, n, true);
    std::vector<double> axes;
    std::vector<std::int32_t> loop, codes;
    if (Q2DSRF_Fetch_Axes(unit, axes) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Loop_Codes(unit, loop) != Q2DSRF_Fetch::Ok ||
        (kind == 1 ? Q2DSRF_Fetch_Contact_Bodies(unit, codes) : Q2DSRF_Fetch_Fixed_Codes(unit, codes)) !=
            Q2DSRF_Fetch::Ok)
        return Q3DSRF_Field_Clear(*body, n, true);
    const std::int32_t dies = Boundary_Die_Count();
    const bool axisymmetric = Boundary_Axisymmetric();
    Q2DSRF_Boundary_Values(kind, component, dies, axisymmetric, Q2DSRF_Copy_Count(PST.Mirror.WPCS), n,
                           loop.data(), codes.data(), axes.data(), body->R1.Val1.Data(),
                           body->R1.Val2.Data());
    // The highest code a die can take: with 3 dies, 3, or 4 when axisymmetric. Fixed degrees of
    // freedom use the same range although their values stay near 0 or 1.
    const double top = axisymmetric ? dies + 1.0 : dies;
    body->Value_Min = 0.0;
    body->Value_Max = top;
    Q3DSRF_Set_Workpiece_Ranges(0.0, top);
    Q2DSRF_Copy_Step_Time(unit);
}

void Q2DSRF_Read_Die_Velocity(Q2DSRF_Unit& unit, std::int32_t, std::int32_t c) {
    Model* body = Q2DSRF_Vector_Begin(unit, true);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 2)) return Q2DSRF_Vector_Empty(*body, n, true);
    std::vector<double> axes, uw;
    // A step whose die velocities are missing is reported as one whose section is short.
    if (Q2DSRF_Fetch_Axes(unit, axes) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Reals(unit, Q2DSRF_Family::N, 27, 2 * n, "N(28) - N(27) < NUMNP * 2", true, uw) !=
            Q2DSRF_Fetch::Ok)
        return Q3DSRF_Field_Clear(*body, n, true);
    // The file's velocities are in nodal axes, hence the turn. Clearing nodes afterwards is
    // equivalent to clearing them before, because both components go together.
    Q2DSRF_Turn_To_Global(axes.data(), uw.data(), n);
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 8) || !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 2))
        return Q2DSRF_Vector_Empty(*body, n, true);
    std::vector<std::int32_t> loop, touched;
    if (Q2DSRF_Fetch_Loop_Codes(unit, loop) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Contact_Bodies(unit, touched) != Q2DSRF_Fetch::Ok)
        return Q3DSRF_Field_Clear(*body, n, true);
    // Only the boundary nodes in contact move with a die.
    for (std::int64_t i = 0; i < n; ++i) {
        if (loop[static_cast<std::size_t>(i)] > 0 && touched[static_cast<std::size_t>(i)] > 0) continue;
        uw[static_cast<std::size_t>(2 * i)] = uw[static_cast<std::size_t>(2 * i + 1)] = 0.0;
    }
    Q2DSRF_Store_Arrows(*body, uw.data(), n);
    // The shared workpiece range changes only when the first node value is shown; the body's own
    // range is used for it, so this follows the storing of the arrows.
    if (c == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);
}

namespace {

// Die contact (flag triples of the dies each boundary node touches) or underfill (1 in every slot of
// a boundary node that touches none).
void Boundary_Read_Contact(Q2DSRF_Unit& unit, bool underfill, std::int32_t b) {
    Model* body = Q2DSRF_Vector_Begin(unit, true);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    // The fixed-DOF section is required even for a plane result, where the marks never read it.
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 8) || !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 1) ||
        !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::C, 2))
        return Q2DSRF_Vector_Empty(*body, n, false);
    std::vector<std::int32_t> loop, touched, fixed;
    if (Q2DSRF_Fetch_Loop_Codes(unit, loop) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Contact_Bodies(unit, touched) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Fixed_Codes(unit, fixed) != Q2DSRF_Fetch::Ok)
        return Q3DSRF_Field_Clear(*body, n, true);
    const std::int32_t dies = Boundary_Die_Count();
    const bool axisymmetric = Boundary_Axisymmetric();
    Q2DSRF_Contact_Marks(underfill, dies, axisymmetric, n, loop.data(), touched.data(), fixed.data(),
                         body->R1.Val2.Data());
    // Underfill is a yes or no state, so its range ends at 1 whatever the number of dies.
    const double top = underfill ? 1.0 : (axisymmetric ? dies + 1.0 : dies);
    body->Value_Min = 0.0;
    body->Value_Max = top;
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(0.0, top);
    Q2DSRF_Copy_Step_Time(unit);
}

} // namespace

// The unnamed argument, the reals per node, is not needed: the layout of the codes is fixed here.
void Q2DSRF_Read_Die_Contact(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Boundary_Read_Contact(unit, false, b);
}

void Q2DSRF_Read_Underfill(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Boundary_Read_Contact(unit, true, b);
}

void Q2DSRF_Read_Die_Wear(Q2DSRF_Unit& unit, std::int32_t, std::int32_t c) {
    // The die bodies are built again from the step's die tables, then the wear laid over them.
    Q2DSRF_Read_Dies(unit);
    // Must run second, because rebuilding the dies afterwards would replace the bodies that carry
    // the wear.
    Q2DSRF_Die_Wear_Field(unit, c);
}
