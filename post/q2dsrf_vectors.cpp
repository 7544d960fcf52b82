/*
 * Reads per-node vector pairs, turns them from each node's own axes into global ones and stores
 * arrows, scalars and range in the workpiece body. A reader runs in a fixed order:
 * Q2DSRF_Vector_Begin prepares the body, the fetches bring axes and vectors into local lists, and
 * only when they have succeeded are the body's values written. An absent field ends in
 * Q2DSRF_Vector_Empty and a refused one in Q3DSRF_Field_Clear. Legend range and step time come
 * last, so neither early end reaches PST.Time.
 */
#include "post/q2dsrf_vectors.h"

#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q2dsrf_texts.h"
#include "post/q2dsrf_values.h"
#include "post/q3dsrf_scalars.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

// ---- Shared steps ----

std::int64_t Q2DSRF_Vector_Nodes(const Q2DSRF_Unit& unit) {
    return std::max<std::int32_t>(0, unit.Head.NUMNP);
}

Model* Q2DSRF_Vector_Begin(const Q2DSRF_Unit& unit, bool legend) {
    Model* shown = Q3DSRF_Value_Body();
    if (shown == nullptr || Q3DSRF_Ring_On()) return nullptr;
    // Every reader takes at least a word per node from the file: a node count the file cannot hold is
    // refused before the lists are sized by it.
    if (4 * Q2DSRF_Vector_Nodes(unit) > unit.Size) {
        // With NUMNP 1000 this is reached when Size is below 4000, at four bytes a word.
        Log_Write("Q2DSRF: NUMNP " + std::to_string(unit.Head.NUMNP) + " is more than the file holds");
        Q3DSRF_Field_Clear(*shown, 0, true);
        return nullptr;
    }
    Model* body = Q2DSRF_Field_Start(unit);
    // Written through shown because body is null for a step without nodes. When the start refuses
    // a nonzero node count, this line leaves the legend range alone.
    if (legend && (body != nullptr || unit.Head.NUMNP == 0)) shown->Range_Min = shown->Range_Max = 0.0;
    if (body != nullptr) body->Value_Min = body->Value_Max = 0.0;
    return body;
}

// The legend range is zeroed here too, even for the nodal force, which otherwise keeps the one it
// had.
void Q2DSRF_Vector_Empty(Model& body, std::int64_t n, bool values) {
    body.R1.nVal = 0;
    body.R2.nVal = 0;
    body.Value_Min = body.Value_Max = body.Range_Min = body.Range_Max = 0.0;
    Q3DSRF_Fill_List(body.R1.Val2, 3 * n, 0.0);
    if (values) Q3DSRF_Fill_List(body.R1.Val1, 3 * n, 0.0);
}

void Q2DSRF_Turn_To_Global(const double* axes, double* uw, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        const double c = axes[2 * i], s = axes[2 * i + 1];
        // Both tests are needed: a sine near 0 with a cosine of -1 is a half turn, not the
        // identity, and must still be applied.
        if (std::fabs(s) < 1e-9 && std::fabs(c - 1.0) < 1e-9) continue;
        // Both components are copied first because the second result needs the old u, which the
        // first assignment overwrites. With c = 0 and s = 1 the pair (2, 0) becomes (0, 2).
        const double u = uw[2 * i], w = uw[2 * i + 1];
        uw[2 * i] = c * u - s * w;
        uw[2 * i + 1] = s * u + c * w;
    }
}

namespace {

// One body serves reals and words, so both turn a section result into Ok, Empty or Refused by the
// same rules. Callers may index out up to needed only after Ok.
template <class T>
Q2DSRF_Fetch Vector_Fetch(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                          std::string_view check, bool empty_is_short, std::vector<T>& out) {
    // Nothing needed counts as success without touching the file; out is cleared so that no values
    // of an earlier fetch remain.
    if (needed <= 0) {
        out.clear();
        return Q2DSRF_Fetch::Ok;
    }
    Result_Section got;
    // Chosen at compile time, since each read takes its own vector type and the other call would
    // not compile for this T.
    if constexpr (std::is_same_v<T, double>) {
        got = Q2DSRF_Read_Reals(unit, family, k, needed, check, out);
    } else {
        got = Q2DSRF_Read_Words(unit, family, k, needed, check, out);
    }
    if (got == Result_Section::Empty) {
        // Left to the caller without a message, because a step may simply not hold this field.
        if (!empty_is_short) return Q2DSRF_Fetch::Empty;
        Q2DSRF_Section_Length_Message(unit, check);
        return Q2DSRF_Fetch::Refused;
    }
    if (got == Result_Section::Failed) {
        // Named by the record table but not in the file: the step cannot be shown whole.
        Q2DSRF_Report_Once(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE,
                                             {std::to_string(Q2DSRF_Section_Record(unit, family, k))}));
        return Q2DSRF_Fetch::Refused;
    }
    // Any other result is refused, and the size is checked as well, since callers loop over needed
    // values without testing the length again.
    if (got != Result_Section::Read || static_cast<std::int64_t>(out.size()) < needed)
        return Q2DSRF_Fetch::Refused;
    return Q2DSRF_Fetch::Ok;
}

} // namespace

Q2DSRF_Fetch Q2DSRF_Fetch_Reals(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                std::string_view check, bool empty_is_short, std::vector<double>& out) {
    return Vector_Fetch(unit, family, k, needed, check, empty_is_short, out);
}

Q2DSRF_Fetch Q2DSRF_Fetch_Words(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                std::string_view check, std::vector<std::int32_t>& out) {
    return Vector_Fetch(unit, family, k, needed, check, false, out);
}

Q2DSRF_Fetch Q2DSRF_Fetch_Axes(Q2DSRF_Unit& unit, std::vector<double>& out) {
    // Two reals a node: 50 nodes need 100, node i (from 0) having its cosine at 2i and its sine at
    // 2i + 1.
    return Q2DSRF_Fetch_Reals(unit, Q2DSRF_Family::N, 2, 2 * Q2DSRF_Vector_Nodes(unit),
                              "N(3) - N(2) < NUMNP * 2", false, out);
}

Q2DSRF_Fetch Q2DSRF_Fetch_Loop_Codes(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Q2DSRF_Fetch_Words(unit, Q2DSRF_Family::C, 2, Q2DSRF_Vector_Nodes(unit), "BC(3) - BC(2) < NUMNP",
                              out);
}

Q2DSRF_Fetch Q2DSRF_Fetch_Contact_Bodies(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Q2DSRF_Fetch_Words(unit, Q2DSRF_Family::C, 8, Q2DSRF_Vector_Nodes(unit), "BC(9) - BC(8) < NUMNP",
                              out);
}

Q2DSRF_Fetch Q2DSRF_Fetch_Fixed_Codes(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Q2DSRF_Fetch_Words(unit, Q2DSRF_Family::C, 1, 2 * Q2DSRF_Vector_Nodes(unit),
                              "BC(2) - BC(1) < NUMNP * 2", out);
}

bool Q2DSRF_Vector_Has(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k) {
    return Q2DSRF_Section_Length(unit, family, k) >= 1;
}

Q2DSRF_Fetch Q2DSRF_Velocity_Field(Q2DSRF_Unit& unit, Model& body, std::int64_t n) {
    // Tested before any fetch, and the body is left as it is: on Empty the caller has to zero the
    // field itself.
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 2)) return Q2DSRF_Fetch::Empty;
    std::vector<double> axes, uw;
    // Axes come first, and if they fail the velocities are not read. Any result but Ok is a
    // refusal here, including Empty.
    if (Q2DSRF_Fetch_Axes(unit, axes) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Reals(unit, Q2DSRF_Family::N, 3, 2 * n, "N(4) - N(3) < NUMNP * 2", true, uw) !=
            Q2DSRF_Fetch::Ok) {
        Q3DSRF_Field_Clear(body, n, true);
        return Q2DSRF_Fetch::Refused;
    }
    // The turn has to precede the store, which copies the pairs as they stand into the arrows.
    Q2DSRF_Turn_To_Global(axes.data(), uw.data(), n);
    Q2DSRF_Store_Arrows(body, uw.data(), n);
    return Q2DSRF_Fetch::Ok;
}

// Reserves nothing, so Val1 must already hold n values and Val2 3n. The pair (3, 4) at i = 1 is
// read from uw[2] and uw[3], goes to vec[3] .. vec[5] as (3, 4, 0) and gives val[1] = 5.
void Q2DSRF_Store_Arrows(Model& body, const double* uw, std::int64_t n) {
    double* val = body.R1.Val1.Data();
    double* vec = body.R1.Val2.Data();
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = uw[2 * i], w = uw[2 * i + 1];
        vec[3 * i] = u;
        vec[3 * i + 1] = w;
        vec[3 * i + 2] = 0.0;
        val[i] = Result_Vector_Length(u, w, 0.0);
        range.Add(val[i]);
    }
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
}

// ---- Readers ----

void Q2DSRF_Read_Velocity(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Model* body = Q2DSRF_Vector_Begin(unit, true);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    const Q2DSRF_Fetch got = Q2DSRF_Velocity_Field(unit, *body, n);
    if (got == Q2DSRF_Fetch::Empty) return Q2DSRF_Vector_Empty(*body, n, true);
    // A refused field was already cleared by Q2DSRF_Velocity_Field, so there is nothing left to
    // undo.
    if (got != Q2DSRF_Fetch::Ok) return;
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);
}

namespace {

// The interfacial stress (N section 19) or, with `force`, the nodal force (N section 6, its
// scalar 0 off the boundary loops): the scalar is the vector's length, negative where its second
// component in the nodal axes is; the arrow is stored in global axes for every node.
void Vector_Read_Signed_Field(Q2DSRF_Unit& unit, int section, std::string_view check, bool force,
                              std::int32_t b) {
    // The nodal force keeps the legend range until it has one of its own.
    Model* body = Q2DSRF_Vector_Begin(unit, !force);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    // An absent stress section means an empty field. An absent force section is let through on
    // purpose of the fetch below, where force is passed as empty_is_short and has it reported and
    // refused.
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 2) ||
        (!force && !Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, section)))
        return Q2DSRF_Vector_Empty(*body, n, true);
    std::vector<double> axes, uw;
    if (Q2DSRF_Fetch_Axes(unit, axes) != Q2DSRF_Fetch::Ok ||
        Q2DSRF_Fetch_Reals(unit, Q2DSRF_Family::N, section, 2 * n, check, force, uw) != Q2DSRF_Fetch::Ok)
        return Q3DSRF_Field_Clear(*body, n, true);
    std::vector<std::int32_t> loop;
    // Only the force needs loop codes. Without them its scalars cannot be decided, so an empty
    // block empties the whole field, although the forces themselves were read.
    if (force) {
        const Q2DSRF_Fetch got = Q2DSRF_Fetch_Loop_Codes(unit, loop);
        if (got == Q2DSRF_Fetch::Empty) return Q2DSRF_Vector_Empty(*body, n, true);
        if (got != Q2DSRF_Fetch::Ok) return Q3DSRF_Field_Clear(*body, n, true);
    }
    double* val = body->R1.Val1.Data();
    double* vec = body->R1.Val2.Data();
    Q3DSRF_Value_Range range;
    // The scalars are taken before the turn, because their sign comes from w in the nodal axes and
    // the turn overwrites w. The pair (3, -4) gives -5; for a force with loop code 0 it gives 0,
    // while its arrow is still stored below.
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = uw[2 * i], w = uw[2 * i + 1];
        double v = Result_Vector_Length(u, w, 0.0);
        if (w < 0.0) v = -v;
        // force is tested first, as loop stays empty for the stress and must not be indexed then.
        if (force && loop[static_cast<std::size_t>(i)] < 1) v = 0.0;
        val[i] = v;
        range.Add(v);
    }
    Q2DSRF_Turn_To_Global(axes.data(), uw.data(), n);
    for (std::int64_t i = 0; i < n; ++i) {
        vec[3 * i] = uw[2 * i];
        vec[3 * i + 1] = uw[2 * i + 1];
        vec[3 * i + 2] = 0.0;
    }
    body->Value_Min = range.Min;
    body->Value_Max = range.Max;
    // The range may start below 0 here, since the scalars are signed, and the legend takes it as
    // it is.
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);
}

} // namespace

void Q2DSRF_Read_Nodal_Force(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    // With force set, the legend range is not zeroed at the start; it changes when b is 1 or the
    // field turns out empty.
    Vector_Read_Signed_Field(unit, 6, "N(7) - N(6) < NUMNP * 2", true, b);
}

void Q2DSRF_Read_Interfacial_Stress(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Vector_Read_Signed_Field(unit, 19, "N(20) - N(19) < NUMNP * 2", false, b);
}
