/*
 * Extends the values of a 2-D section over its mirror copies. Each pass turns the field code and
 * symmetry into a rule, takes the copy count from the high half of its mirror word and hands each
 * body to Q2DSRF_Mirror_Body_Values. That function grows the lists, fills copy after copy and
 * finally sets the counts. It reads the section size from R1.nVal, so the section reader must have
 * run just before.
 */
#include "post/q2dsrf_mirror_values.h"

#include "base/matrix_transform.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_values.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The step from one copy to the next and, under the flip byte, the move of the section C steps back.
struct Q2DSRF_Mirror_Steps {
    // Both matrices act on row vectors, with the translation in row 4 (elements 12, 13 and 14 of a
    // row-by-row count are not used for it; see element 11 below).
    double Step[16];
    double Back[16];
    bool Flip = false;
    bool Valid = false;
};

// Valid stays false for any other symmetry or an unusable axis, and the rules that move values
// then leave the body alone.
Q2DSRF_Mirror_Steps Q2DSRF_Mirror_Steps_Of(std::int32_t copies) {
    Q2DSRF_Mirror_Steps t;
    Mat_Identity4(t.Step);
    Mat_Identity4(t.Back);
    t.Flip = PST.Mirror.Flip == 1;
    const double angle = PST.Mirror.Angl;
    const std::int16_t symmetry = Q2DSRF_Symmetry_Kind();
    if (symmetry == Q2DSRF_SYMMETRY_AXISYMMETRIC) {
        double axis[3] = {PST.Mirror.P[3], PST.Mirror.P[4], PST.Mirror.P[5]};
        const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
        // Written as a negated comparison so that a NaN length is caught as well as zero.
        if (!(length > 0) || !std::isfinite(length)) return t; // no axis to turn about
        for (double& a : axis) a /= length;
        Mat_Rotation(2, PST.Mirror.P, axis, angle, t.Step);
        Mat_Rotation(2, PST.Mirror.P, axis, -static_cast<double>(copies) * angle, t.Back);
        t.Valid = true;
    } else if (symmetry == Q2DSRF_SYMMETRY_PLANE_STRAIN) {
        t.Step[11] = -angle; // row 4, column 3: a point's z lowered, a direction kept
        // With Angl 10 and 3 copies the section goes up by 30, and the copies then lie 20, 10 and
        // 0 above its old place.
        t.Back[11] = static_cast<double>(copies) * angle;
        t.Valid = true;
    }
    return t;
}

// to = (from, w) times M; from and to may be the same three values.
void Q2DSRF_Mirror_Transform(const double M[16], const double* from, double w, double* to) {
    // The local row lets source and target be the same values. With w = 0 the translation in row 4
    // drops out, so directions are turned but not shifted.
    double row[4] = {from[0], from[1], from[2], w};
    Mat_Mul(row, M, row, 1, 4, 4);
    to[0] = row[0], to[1] = row[1], to[2] = row[2];
}

bool Q2DSRF_Mirror_Reserve(Array_R8& list, std::int64_t n) {
    if (n > INT_MAX) return false;
    // Lists only grow here. The copies are made from the section's values, so the resize has to
    // keep them.
    if (list.Count() < n) Array_Resize_R8(list, static_cast<int>(n));
    return true;
}

bool Q2DSRF_Is_Vector_Code(std::int32_t c) {
    return c == 12 || (c >= 28 && c <= 30) || (c >= 48 && c <= 50) || (c >= 68 && c <= 70) || c == 94 ||
           c == 95 || c == 106 || c == 107 || (c >= 109 && c <= 111);
}

std::int32_t Q2DSRF_Mirror_Code() {
    return std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
}

void Q2DSRF_Mirror_Pass(Model_Array& bodies, std::int32_t count, std::int32_t word, Q2DSRF_Mirror_Rule rule) {
    if (rule == Q2DSRF_Mirror_Rule::Nothing) return;
    for (std::int32_t b = 1; b <= count && b <= bodies.Count(); ++b)
        Q2DSRF_Mirror_Body_Values(bodies(b), Model_Word_High(word), rule);
}

} // namespace

// A code not named here falls through to Scalar, which leaves R1.Val2 alone. A new vector field
// must therefore be added to Q2DSRF_Is_Vector_Code.
Q2DSRF_Mirror_Rule Q2DSRF_Mirror_Workpiece_Rule(std::int32_t code, std::int32_t symmetry) {
    if (code == 90 || code == 91 || code == 108) return Q2DSRF_Mirror_Rule::Scalar_Vector;
    if (code == 93 || code == 81) return Q2DSRF_Mirror_Rule::Nothing;
    if (code == 10 || code == 11) return Q2DSRF_Mirror_Rule::Counts;
    if (Q2DSRF_Is_Vector_Code(code))
        return symmetry == Q2DSRF_SYMMETRY_AXISYMMETRIC || symmetry == Q2DSRF_SYMMETRY_PLANE_STRAIN
                   ? Q2DSRF_Mirror_Rule::Vector
                   : Q2DSRF_Mirror_Rule::Nothing;
    return Q2DSRF_Mirror_Rule::Scalar;
}

// Codes 81 and 93 do nothing for the workpiece but have a rule here, so the two functions cannot
// share one table.
Q2DSRF_Mirror_Rule Q2DSRF_Mirror_Die_Rule(std::int32_t code, std::int32_t symmetry) {
    if (symmetry != Q2DSRF_SYMMETRY_AXISYMMETRIC && symmetry != Q2DSRF_SYMMETRY_PLANE_STRAIN)
        return Q2DSRF_Mirror_Rule::Nothing;
    if (code == 81 || code == 82) return Q2DSRF_Mirror_Rule::Die_Point;
    if (code == 93) return Q2DSRF_Mirror_Rule::Die_Wear;
    return Q2DSRF_Mirror_Rule::Nothing;
}

void Q2DSRF_Mirror_Body_Values(Model& body, std::int32_t copies, Q2DSRF_Mirror_Rule rule) {
    using R = Q2DSRF_Mirror_Rule;
    if (rule == R::Nothing) return;
    const std::int64_t N = std::max(0, body.R1.nVal);
    const std::int64_t C = std::max(0, copies);
    const std::int64_t total = N * (C + 1);
    // Four values per node is the most a rule stores, so this one test covers every list and also
    // keeps the total within the 32-bit count set at the end.
    if (4 * total > INT_MAX) return; // no list holds its copies
    const bool moves = rule == R::Vector || rule == R::Die_Point || rule == R::Die_Wear;
    const Q2DSRF_Mirror_Steps t = Q2DSRF_Mirror_Steps_Of(static_cast<std::int32_t>(C));
    if (moves && !t.Valid) return;
    // Without nodes or copies, and for Counts, only the counts below change.
    if (N > 0 && C > 0 && rule != R::Counts) {
        const int a = rule == R::Die_Wear ? 3 : 1; // values per node in Val1
        const int v = rule == R::Die_Wear ? 4 : 3; // in Val2
        const bool vectors = rule != R::Scalar;
        if (!Q2DSRF_Mirror_Reserve(body.R1.Val1, a * total) ||
            (vectors && !Q2DSRF_Mirror_Reserve(body.R1.Val2, v * total)))
            return;
        // Taken after the lists have grown, because growing may move their storage.
        double* val = body.R1.Val1.Data();
        double* vec = vectors ? body.R1.Val2.Data() : nullptr;
        const double w = rule == R::Vector ? 0.0 : 1.0;
        // The section moved back with its nodes first (flip), then copy j from copy j - 1.
        if (moves && t.Flip)
            for (std::int64_t k = 0; k < N; ++k) {
                // For die wear the arrow is turned with w = 0 and its fourth value, the wear, is
                // not written; the wear point in Val1 is moved with w = 1.
                Q2DSRF_Mirror_Transform(t.Back, vec + v * k, rule == R::Die_Wear ? 0.0 : w, vec + v * k);
                if (rule == R::Die_Wear) Q2DSRF_Mirror_Transform(t.Back, val + 3 * k, 1.0, val + 3 * k);
            }
        // Copies must be filled in ascending order, since each reads the one before it.
        for (std::int64_t j = 1; j <= C; ++j)
            for (std::int64_t k = 0; k < N; ++k) {
                // Zero-based nodes: with N = 100, j = 2 and k = 5, node 205 is filled from node
                // 105.
                const std::int64_t s = (j - 1) * N + k, d = j * N + k;
                switch (rule) {
                case R::Scalar:
                    val[d] = val[s];
                    break;
                case R::Scalar_Vector:
                    val[d] = val[s];
                    for (int c = 0; c < 3; ++c) vec[3 * d + c] = vec[3 * s + c];
                    break;
                case R::Vector:
                case R::Die_Point:
                    val[d] = val[s];
                    Q2DSRF_Mirror_Transform(t.Step, vec + 3 * s, w, vec + 3 * d);
                    break;
                case R::Die_Wear:
                    Q2DSRF_Mirror_Transform(t.Step, vec + 4 * s, 0.0, vec + 4 * d);
                    vec[4 * d + 3] = vec[4 * s + 3];
                    Q2DSRF_Mirror_Transform(t.Step, val + 3 * s, 1.0, val + 3 * d);
                    break;
                default:
                    break;
                }
            }
    }
    // The count now includes the copies: 100 nodes and 3 copies give 400. A second pass without a
    // new section read would take those 400 as the section.
    body.R1.nVal = static_cast<std::int32_t>(total);
    body.R2.nVal = 0;
}

void Q2DSRF_Mirror_Values_WPCS() {
    if (PST.nWPCS <= 0 || PST.Ring_Switch == 1) return;
    Q2DSRF_Mirror_Pass(PST.WPCS, PST.nWPCS, PST.Mirror.WPCS,
                       Q2DSRF_Mirror_Workpiece_Rule(Q2DSRF_Mirror_Code(), Q2DSRF_Symmetry_Kind()));
}

// Has no Mother Ring test, so the dies are extended even while the workpiece pass is skipped.
void Q2DSRF_Mirror_Values_Upper_Die() {
    if (PST.nUDIE <= 0) return;
    Q2DSRF_Mirror_Pass(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE,
                       Q2DSRF_Mirror_Die_Rule(Q2DSRF_Mirror_Code(), Q2DSRF_Symmetry_Kind()));
}

void Q2DSRF_Mirror_Values_Lower_Die() {
    if (PST.nLDIE <= 0) return;
    Q2DSRF_Mirror_Pass(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE,
                       Q2DSRF_Mirror_Die_Rule(Q2DSRF_Mirror_Code(), Q2DSRF_Symmetry_Kind()));
}

void Q2DSRF_Mirror_Value_Passes() {
    Q2DSRF_Mirror_Values_WPCS();
    Q2DSRF_Mirror_Values_Upper_Die();
    Q2DSRF_Mirror_Values_Lower_Die();
}
