/*
 * Turns nodal data of a result step into the lists of the displayed body: Val1 with one value per
 * node and Val2 with three. The readers that fetch sections count the nodes, start the field,
 * write constants on the Mother Ring mesh or else pass the fetched blocks to the arithmetic
 * functions, then set the ranges and copy the step time. An absent or unreadable block clears the
 * field and returns before those last steps. Folding works from the mesh of the body instead of
 * file sections, and the plastic region rewrites values already in the lists, so the reader that
 * fills them has to run first.
 */
#include "post/q3dsrf_nodal.h"

#include "base/angle.h"
#include "base/array_ops.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

// A mark slot counts as free while its magnitude is below this; every mark is offset by it.
constexpr double NODAL_MARK_OFFSET = 1e-5;

// Puts the mark in the first free one of a node's three slots; once all are taken a further mark
// is dropped. The slots must hold zeros before the first mark, since whatever stands there from an
// earlier field would count as taken.
void Nodal_Put_Mark(double* slots, double mark) {
    for (int j = 0; j < 3; ++j) {
        if (std::fabs(slots[j]) < NODAL_MARK_OFFSET) {
            slots[j] = mark;
            return;
        }
    }
}

double Nodal_Length(const double* w) { return Result_Vector_Length(w[0], w[1], w[2]); }

} // namespace

// ---- Arithmetic ----

void Q3DSRF_Frame_Turn(const double* frame, const double* u, double* w) {
    // The frame is stored by columns, so w = u0 * column 1 + u1 * column 2 + u2 * column 3. w must
    // not be the same array as u, because each row still reads all of u after earlier rows were
    // written.
    for (int r = 0; r < 3; ++r) w[r] = frame[r] * u[0] + frame[r + 3] * u[1] + frame[r + 6] * u[2];
}

// Kind 1 reads one die-contact code per node, any other kind three codes per node, of which
// direction k (1 to 3) is used. The value is the number found in the code plus the offset, the
// vector a signed unit vector along axis k of the nodal frame. A node without a flag or a matching
// code gets the bare offset and a zero vector.
void Q3DSRF_Boundary_Values(int kind, int k, std::int32_t t, std::int64_t n, const std::int32_t* flags,
                            const std::int32_t* codes, const double* frames, double* val, double* vec) {
    for (std::int64_t u = 0; u < n; ++u) {
        double b[3] = {0.0, 0.0, 0.0};
        std::int64_t q = 0;
        if (flags[u] >= 1) {
            if (kind == 1) {
                const std::int64_t d = codes[u];
                if (d >= 2 && d <= 10001) {
                    b[k - 1] = -1.0;
                    // Low codes count down from t and high codes count up from 1: with t = 3, code
                    // 2 gives 3, code 4 gives 1 and code 10002 gives 1 again, told apart by the
                    // sign of the vector.
                    q = t - d + 2;
                } else if (d >= 10002) {
                    b[k - 1] = 1.0;
                    q = d - 10001;
                }
            } else {
                const std::int64_t d = codes[3 * u + k - 1];
                if (d >= 1 && d <= 10000) {
                    b[k - 1] = 1.0;
                    q = d;
                } else if (d >= 10001) {
                    b[k - 1] = -1.0;
                    // Here the high codes are the ones that count down, and the signs are the
                    // reverse of kind 1: with t = 3, code 10001 gives 3 and code 10003 gives 1,
                    // both pointing along the negative axis.
                    q = t - d + 10001;
                }
            }
        }
        val[u] = static_cast<double>(q) + NODAL_MARK_OFFSET;
        Q3DSRF_Frame_Turn(frames + 9 * u, b, vec + 3 * u);
    }
}

// Adds up to three marks per flagged node to what vec already holds, so the caller clears vec
// first.
void Q3DSRF_Symmetry_Marks(std::int32_t t, std::int64_t n, const std::int32_t* flags,
                           const std::int32_t* cond, double* vec) {
    for (std::int64_t u = 0; u < n; ++u) {
        if (flags[u] < 1) continue;
        for (int j = 0; j < 3; ++j) {
            const std::int64_t c = cond[3 * u + j];
            if (c <= 0) continue;
            // The sign keeps the two code ranges apart. With t = 3, code 2 gives -2.00001 and code
            // 10002 gives 2.00001. The offset moves the mark away from zero in the direction of
            // its sign, so it never looks like a free slot.
            const double mark = c <= 10000 ? -(static_cast<double>(c) + NODAL_MARK_OFFSET)
                                           : static_cast<double>(t - c + 10001) + NODAL_MARK_OFFSET;
            Nodal_Put_Mark(vec + 3 * u, mark);
        }
    }
}

Q3DSRF_Value_Range Q3DSRF_Die_Velocity_Values(std::int64_t n, const std::int32_t* flags,
                                              const std::int32_t* ndie, const double* velocity, double* val,
                                              double* vec) {
    Q3DSRF_Value_Range range;
    for (std::int64_t u = 0; u < n; ++u) {
        // Only contact codes 2 to 10001 show a velocity. Other nodes get a zero vector, and their
        // zeros still enter the range.
        const bool contact = flags[u] >= 1 && ndie[u] >= 2 && ndie[u] <= 10001;
        for (int j = 0; j < 3; ++j) vec[3 * u + j] = contact ? velocity[3 * u + j] : 0.0;
        val[u] = Nodal_Length(vec + 3 * u);
        range.Add(val[u]);
    }
    return range;
}

double Q3DSRF_Interfacial_Magnitude(const double* f) {
    const double s = Nodal_Length(f);
    // A length has no sign, so the second component in the nodal frame lends its own: (3, -4, 0)
    // gives -5, and a second component of zero counts as positive.
    return f[1] < 0.0 ? -s : s;
}

double Q3DSRF_Nodal_Force_Magnitude(std::int32_t flag, const std::int32_t* codes, const double* f) {
    if (flag <= 0) return 0.0;
    int m = 0;
    // Counts the directions held by a code from 1 to 10000; higher codes do not count here.
    for (int j = 0; j < 3; ++j) m += (codes[j] >= 1 && codes[j] <= 10000) ? 1 : 0;
    const double s = Nodal_Length(f);
    int sign_of = 1;
    // Without such a code the second component gives the sign, otherwise the component of largest
    // magnitude does, the earlier one winning a tie. For the force (-5, 2, 1) the result is about
    // 5.48 in the first case and -5.48 in the second.
    if (m > 0) {
        sign_of = 0;
        if (std::fabs(f[1]) > std::fabs(f[0])) sign_of = 1;
        if (std::fabs(f[2]) > std::fabs(f[sign_of])) sign_of = 2;
    }
    return f[sign_of] < 0.0 ? -s : s;
}

Q3DSRF_Value_Range Q3DSRF_Vector_Values(std::int64_t n, const double* frames, const double* vectors,
                                        const std::int32_t* flags, const std::int32_t* codes, double* val,
                                        double* vec) {
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < n; ++i) {
        const double* f = vectors + 3 * i;
        // A null flags pointer selects the interfacial rule, and codes is then not touched. Both
        // rules look at the components as stored, in the nodal frame, so the sign must be taken
        // from f and not from the turned vector.
        const double s = flags == nullptr ? Q3DSRF_Interfacial_Magnitude(f)
                                          : Q3DSRF_Nodal_Force_Magnitude(flags[i], codes + 3 * i, f);
        val[i] = s;
        range.Add(s);
        Q3DSRF_Frame_Turn(frames + 9 * i, f, vec + 3 * i);
    }
    return range;
}

void Q3DSRF_Die_Contact_Marks(std::int32_t t, std::int64_t n, const std::int32_t* flags,
                              const std::int32_t* ndie, const std::int32_t* cond, double* vec) {
    for (std::int64_t i = 0; i < n; ++i) {
        if (flags[i] <= 0) continue;
        // Contact code 1 and below mean no mark. With t = 3, code 2 gives k = 1 and the mark
        // 3.00001, while code 10002 gives k = 10001 and the mark -1.00001.
        const std::int64_t k = static_cast<std::int64_t>(ndie[i]) - 1;
        if (k > 0) {
            Nodal_Put_Mark(vec + 3 * i, k <= 10000 ? static_cast<double>(t + 1 - k) + NODAL_MARK_OFFSET
                                                   : -static_cast<double>(k - 10000) - NODAL_MARK_OFFSET);
        }
    }
    // Condition marks come after the contact mark, so a contact takes the first slot of its node
    // and the conditions share what is left. They use the same numbers as Q3DSRF_Symmetry_Marks.
    for (std::int64_t i = 0; i < n; ++i) {
        if (flags[i] <= 0) continue;
        for (int j = 0; j < 3; ++j) {
            const std::int64_t c = cond[3 * i + j];
            if (c <= 0) continue;
            Nodal_Put_Mark(vec + 3 * i, c <= 10000 ? -static_cast<double>(c) - NODAL_MARK_OFFSET
                                                   : static_cast<double>(t + 10001 - c) + NODAL_MARK_OFFSET);
        }
    }
}

void Q3DSRF_Underfill_Marks(std::int64_t n, const std::int32_t* flags, const std::int32_t* ndie,
                            double* vec) {
    Array_Ramp_R8(1.0, 0.0, vec, static_cast<int>(3 * n));
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t k = static_cast<std::int64_t>(ndie[i]) - 1;
        // Three equal components make one weight per node: 0 for a flagged node with contact code
        // 2 to 10001, and 1 for the rest, including nodes with higher codes.
        if (flags[i] > 0 && k >= 1 && k <= 10000) vec[3 * i] = vec[3 * i + 1] = vec[3 * i + 2] = 0.0;
    }
}

Q3DSRF_Value_Range Q3DSRF_Velocity_Values(std::int64_t n, const double* frames, const double* u, double* val,
                                          double* vec) {
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < n; ++i) {
        Q3DSRF_Frame_Turn(frames + 9 * i, u + 3 * i, vec + 3 * i);
        // The length is taken after the turn, so value and vector agree even if a stored frame is
        // not an exact rotation.
        val[i] = Nodal_Length(vec + 3 * i);
        range.Add(val[i]);
    }
    return range;
}

// ---- Folding ----

namespace {

// Face classes by the magnitude of the type word: free surface, 1000, on a symmetry surface.
enum class Fold_Class { S, B, P };

Fold_Class Fold_Class_Of(std::int32_t type) {
    // The magnitude is used because a hidden face carries a negative type and must keep its class.
    // Widening first lets even the smallest 32-bit value be negated.
    const std::int64_t t = std::llabs(static_cast<long long>(type));
    return t < 1000 ? Fold_Class::S : (t == 1000 ? Fold_Class::B : Fold_Class::P);
}

// The face lists of one family, bounded by what the lists hold.
struct Fold_Faces {
    int N = 0;           // nodes per face
    std::int64_t nF = 0; // faces usable
    const std::int32_t* Face = nullptr;
    const std::int32_t* Edge = nullptr;
    const std::int32_t* Type = nullptr;
    const char* Name = "T3";
};

template <class Group> Fold_Faces Fold_Faces_Of(const Group& g, const char* name) {
    Fold_Faces f;
    f.N = Group::CORNERS;
    // The smallest of the stated counts and the real list lengths wins, so a face number from 1 to
    // nF can index Face, Edge and Type without further checks.
    f.nF = std::min<std::int64_t>(
        {g.kFace, g.nFace, g.Face.Count() / f.N, g.Edge.Count() / f.N, g.Type.Count()});
    f.nF = std::max<std::int64_t>(f.nF, 0);
    f.Face = g.Face.Data();
    f.Edge = g.Edge.Data();
    f.Type = g.Type.Data();
    f.Name = name;
    return f;
}

// The position (0-based) at which face f (1-based) lists edge e (1-based); -1 when none does.
int Fold_Edge_Position(const Fold_Faces& faces, std::int64_t f, std::int64_t e) {
    for (int k = 0; k < faces.N; ++k) {
        // Edge k of a face joins its corner k to the next corner, a layout Q3DSRF_Fold_Angles
        // relies on and checks against the edge's own node pair.
        if (faces.Edge[(f - 1) * faces.N + k] == e) return k;
    }
    return -1;
}

// Writes each consistency check text to the log once per computation.
struct Fold_Log {
    bool Written[4] = {};
    void Write(int which, const std::string& text) {
        if (Written[which]) return;
        Written[which] = true;
        Log_Write(text);
    }
};

} // namespace

// Works in two stages: first an angle for each usable edge, stored in E2.Angl, then for each node
// the edge angle farthest from flat. Node, edge and face numbers are 1-based, so list positions
// subtract one. Quadrilaterals are used only when the body has no triangles.
Q3DSRF_Value_Range Q3DSRF_Fold_Angles(Model& body, std::int64_t n) {
    n = std::max<std::int64_t>(0, std::min<std::int64_t>(n, body.R1.Val1.Count()));
    double* val = body.R1.Val1.Data();
    // 180 degrees means flat; a node that no usable edge reaches keeps it.
    std::fill(val, val + n, 180.0);

    Fold_Faces faces;
    if (std::min(body.T3.kFace, body.T3.nFace) > 0) {
        faces = Fold_Faces_Of(body.T3, "T3");
    } else if (std::min(body.Q4.kFace, body.Q4.nFace) > 0) {
        faces = Fold_Faces_Of(body.Q4, "Q4");
    }
    const std::int64_t nNode = std::min<std::int64_t>(body.V3.nXYZ, body.V3.XYZ.Count() / 3);
    // With no faces there are no usable edges, which also keeps N = 0 away from the remainder
    // operations below.
    const std::int64_t nE =
        faces.nF == 0 ? 0
                      : std::max<std::int64_t>(
                            0, std::min<std::int64_t>({body.E2.kEdge, body.E2.nEdge, body.E2.Edge.Count() / 2,
                                                       body.E2.Face.Count() / 2, body.E2.Angl.Count()}));
    const std::int32_t* edge = body.E2.Edge.Data();
    const std::int32_t* edge_face = body.E2.Face.Data();
    double* angle = body.E2.Angl.Data();
    const double* xyz = body.V3.XYZ.Data();
    const std::string prefix = std::string("PST.WPCS(PST.nWPCS).") + faces.Name;
    Fold_Log log;
    // 0 skipped (an open edge, or both faces on symmetry surfaces), 1 pass one, 2 pass two.
    std::vector<std::uint8_t> pass(static_cast<std::size_t>(nE), 0);

    auto node_ok = [&](std::int64_t v) { return v >= 1 && v <= nNode; };
    for (std::int64_t i = 1; i <= nE; ++i) {
        const std::int64_t f1 = edge_face[2 * i - 2], f2 = edge_face[2 * i - 1];
        // An open edge has a face on one side only and so no angle.
        if (f1 == 0 || f2 == 0) continue;
        if (f1 < 1 || f1 > faces.nF || f2 < 1 || f2 > faces.nF) {
            log.Write(0, prefix + ".Edge(noff1+k-1) /= nE");
            continue;
        }
        const Fold_Class c1 = Fold_Class_Of(faces.Type[f1 - 1]), c2 = Fold_Class_Of(faces.Type[f2 - 1]);
        // Where two symmetry surfaces meet there is no free surface to fold, so the edge is left
        // out before the list checks.
        if (c1 == Fold_Class::P && c2 == Fold_Class::P) continue;
        const int N = faces.N;
        const int k = Fold_Edge_Position(faces, f1, i);
        if (k < 0) {
            log.Write(0, prefix + ".Edge(noff1+k-1) /= nE");
            continue;
        }
        const std::int32_t* n1 = faces.Face + (f1 - 1) * N;
        // The edge runs from v to p in the first face, and r is the corner before v. For a
        // triangle r is the corner opposite the edge, for a quadrilateral the neighbour of v.
        const std::int64_t v = n1[k], p = n1[(k + 1) % N], r = n1[(k + N - 1) % N];
        const std::int64_t a = edge[2 * i - 2], b = edge[2 * i - 1];
        // The edge list may hold the pair in either direction, but it has to be the same two
        // nodes.
        if (!((a == p && b == v) || (a == v && b == p))) {
            log.Write(1, "EEEEEE");
            continue;
        }
        const int k2 = Fold_Edge_Position(faces, f2, i);
        if (k2 < 0) {
            log.Write(2, prefix + ".Edge(noff2+k-1) /= nE");
            continue;
        }
        const std::int32_t* n2 = faces.Face + (f2 - 1) * N;
        const std::int64_t at = n2[k2];
        // Faces wound alike pass a shared edge in opposite directions, so the second face should
        // start it at p. A triangle may also start at v, because the corner two places on is its
        // third corner either way; in a quadrilateral it would then be a neighbour of p instead of
        // v.
        if (!(at == p || (N == 3 && at == v))) {
            log.Write(3, prefix + ".Edge(noff2+k-1) /= nE ??");
            continue;
        }
        // For faces 1 2 3 and 2 1 4 sharing edge 1-2 this gives v = 1, p = 2, r = 3 and q = 4.
        const std::int64_t q = n2[(k2 + 2) % N];
        // The coordinates are read through a raw pointer, so all four node numbers must be within
        // the list first.
        if (!node_ok(v) || !node_ok(p) || !node_ok(q) || !node_ok(r)) {
            log.Write(0, prefix + ".Edge(noff1+k-1) /= nE");
            continue;
        }
        double rad = 0.0;
        Dihedral_Angle(1, xyz + 3 * (p - 1), xyz + 3 * (v - 1), xyz + 3 * (q - 1), xyz + 3 * (r - 1), rad);
        // A degenerate face can yield no finite angle; the edge then stays out of both passes and
        // its stored angle is not replaced.
        if (!std::isfinite(rad)) continue;
        angle[i - 1] = Rad_To_Deg_R8(rad);
        // Only a free face against a symmetry face is put off to pass two. Faces of type 1000
        // count as plain, whatever they meet.
        const bool sp =
            (c1 == Fold_Class::S && c2 == Fold_Class::P) || (c1 == Fold_Class::P && c2 == Fold_Class::S);
        pass[static_cast<std::size_t>(i - 1)] = sp ? 2 : 1;
    }

    // Each node keeps the edge angle farthest from flat; the free surface meeting a symmetry surface
    // counts with the angle to its mirror image, after the plain edges.
    for (int round = 1; round <= 2; ++round) {
        for (std::int64_t i = 1; i <= nE; ++i) {
            if (pass[static_cast<std::size_t>(i - 1)] != round) continue;
            // Behind the symmetry plane the surface goes on as its own mirror image, so the
            // deviation from 360 is doubled: 270 becomes 180, which is flat, and 300 becomes 240.
            // E2.Angl keeps the undoubled angle.
            const double a = round == 1 ? angle[i - 1] : (angle[i - 1] / 180.0 - 1.0) * 360.0;
            for (int e = 0; e < 2; ++e) {
                const std::int64_t node = edge[2 * i - 2 + e];
                if (node < 1 || node > n) continue;
                // Angles on both sides of 180 compete by distance: of 170 and 200 the node keeps
                // 200. The strict comparison leaves the first angle in place on a tie, so a plain
                // edge wins over an equal mirrored one.
                if (std::fabs(a - 180.0) > std::fabs(val[node - 1] - 180.0)) val[node - 1] = a;
            }
        }
    }
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < n; ++i) range.Add(val[i]);
    // Without values nothing was added to the range, so it is set to 0..0 by hand.
    if (n == 0) range.Min = range.Max = 0.0;
    return range;
}

// ---- Readers ----

namespace {

// Empty and Refused are kept apart because the readers treat them differently: an empty block
// means there is nothing to show or counts as zeros, a refused one clears the field.
enum class Nodal_Fetch { Ok, Empty, Refused };

// One section read whole: Ok with exactly `needed` values, Empty when the section holds none, Refused
// when it is short (the section-length box, once per file) or cannot be read.
template <class T>
Nodal_Fetch Nodal_Fetch_Section(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                std::string_view check, std::vector<T>& out) {
    Q3DSRF_Section got;
    if constexpr (std::is_same_v<T, double>) {
        got = Q3DSRF_Read_Reals(unit, family, k, needed, check, out);
    } else {
        got = Q3DSRF_Read_Words(unit, family, k, needed, check, out);
    }
    if (got == Q3DSRF_Section::Empty) return Nodal_Fetch::Empty;
    // The arithmetic functions index these lists without bounds checks, so a list shorter than
    // needed must not pass as Ok.
    if (got != Q3DSRF_Section::Read || static_cast<std::int64_t>(out.size()) < needed)
        return Nodal_Fetch::Refused;
    return Nodal_Fetch::Ok;
}

// The integer blocks the nodal readers take: node flags (W5 2), die-contact codes (W5 8), fixed
// degree-of-freedom codes (W5 1) and node condition codes (W5 14).
Nodal_Fetch Nodal_Flags(Q3DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Nodal_Fetch_Section(unit, Q3DSRF_Family::W5, 2, unit.Head.NUMNP, "W5(3) - W5(2) < NUMNP", out);
}
Nodal_Fetch Nodal_Die_Codes(Q3DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Nodal_Fetch_Section(unit, Q3DSRF_Family::W5, 8, unit.Head.NUMNP, "W5(9) - W5(8) < NUMNP", out);
}
Nodal_Fetch Nodal_Fixed_Codes(Q3DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Nodal_Fetch_Section(unit, Q3DSRF_Family::W5, 1, 3 * static_cast<std::int64_t>(unit.Head.NUMNP),
                               "W5(2) - W5(1) < NUMNP * 3", out);
}
Nodal_Fetch Nodal_Condition_Codes(Q3DSRF_Unit& unit, std::vector<std::int32_t>& out) {
    return Nodal_Fetch_Section(unit, Q3DSRF_Family::W5, 14, 3 * static_cast<std::int64_t>(unit.Head.NUMNP),
                               "W5(15) - W5(14) < NUMNP * 3", out);
}
// The nodal frames, nine values per node.
Nodal_Fetch Nodal_Frames(Q3DSRF_Unit& unit, std::vector<double>& out) {
    return Nodal_Fetch_Section(unit, Q3DSRF_Family::N, 2, 9 * static_cast<std::int64_t>(unit.Head.NUMNP),
                               "N(3) - N(2) < NUMNP * 9", out);
}
// A block of flags or codes the file may leave out: an empty one holds none (all 0).
bool Nodal_Codes_Or_Zero(Nodal_Fetch got, std::vector<std::int32_t>& out, std::int64_t needed) {
    if (got == Nodal_Fetch::Refused) return false;
    // Zero flags switch the marks off, and make Q3DSRF_Nodal_Force_Magnitude return 0, so an empty
    // block needs no case of its own later.
    if (got == Nodal_Fetch::Empty) out.assign(static_cast<std::size_t>(needed), 0);
    return true;
}

bool Nodal_Has(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k) {
    return Q3DSRF_Section_Length(unit, family, k) >= 1;
}

// Starts a nodal field on n nodes (Q3DSRF_Field_Start). With no node the value body, if there is one,
// keeps no values and, with `empty_legend`, the legend range 0..0 as well.
Model* Nodal_Start(std::int64_t n, bool empty_legend) {
    Model* body = Q3DSRF_Field_Start(static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX)));
    if (body == nullptr && n == 0 && empty_legend) {
        // A null body can also mean that there is no value body at all, so it is looked up again
        // before its legend range is touched.
        if (Model* shown = Q3DSRF_Value_Body()) shown->Range_Min = shown->Range_Max = 0.0;
    }
    return body;
}

// The body shows no boundary condition: nothing of the field, step range and its legend range 0..0.
void Nodal_No_Data(Model& body, std::int64_t n) {
    // The clear comes first and the legend range is zeroed after it; a refused block goes through
    // Q3DSRF_Field_Clear alone.
    Q3DSRF_Field_Clear(body, n, true);
    body.Range_Min = body.Range_Max = 0.0;
}

} // namespace

void Q3DSRF_Read_Die_Velocity(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, true);
    if (body == nullptr) return;
    if (Q3DSRF_Ring_On()) {
        // No boundary conditions on the Mother Ring mesh.
        Q3DSRF_Zero_Values(*body, n);
    } else {
        // The die velocities are stored as the file holds them; the frames need only be there.
        if (!Nodal_Has(unit, Q3DSRF_Family::N, 2)) return Nodal_No_Data(*body, n);
        std::vector<double> velocity;
        const Nodal_Fetch got =
            Nodal_Fetch_Section(unit, Q3DSRF_Family::N, 22, 3 * n, "N(23) - N(22) < NUMNP * 3", velocity);
        // An absent velocity block means no boundary condition, while a damaged one is an error of
        // the file; only the first zeroes the legend range here.
        if (got == Nodal_Fetch::Empty) return Nodal_No_Data(*body, n);
        if (got == Nodal_Fetch::Refused) return Q3DSRF_Field_Clear(*body, n, true);
        // Presence is tested ahead of the fetches below, so there anything but Ok can be handled
        // as a failed read.
        if (!Nodal_Has(unit, Q3DSRF_Family::W5, 8) || !Nodal_Has(unit, Q3DSRF_Family::W5, 2))
            return Nodal_No_Data(*body, n);
        std::vector<std::int32_t> flags, ndie;
        if (Nodal_Flags(unit, flags) != Nodal_Fetch::Ok || Nodal_Die_Codes(unit, ndie) != Nodal_Fetch::Ok)
            return Q3DSRF_Field_Clear(*body, n, true);
        const Q3DSRF_Value_Range range = Q3DSRF_Die_Velocity_Values(
            n, flags.data(), ndie.data(), velocity.data(), body->R1.Val1.Data(), body->R1.Val2.Data());
        body->Value_Min = range.Min;
        body->Value_Max = range.Max;
    }
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Boundary_Conditions(Q3DSRF_Unit& unit, std::int32_t& kind, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, false);
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0.0;
    // kind chooses the code block: 1 the die contact, 2 the condition marks, 3 the fixed degrees
    // of freedom. For 1 and 3 component is the direction and indexes b[k - 1], so values outside 1
    // to 3 must stop here. The return leaves the value range at 0..0 and the step time as it was.
    if (kind < 1 || kind > 3 || (kind != 2 && (component < 1 || component > 3))) return;
    const std::int32_t t = Q3DSRF_Rigid_Body_Count();
    if (Q3DSRF_Ring_On()) {
        Q3DSRF_Zero_Values(*body, n);
    } else if (kind == 2) {
        std::vector<std::int32_t> flags, cond;
        // Both blocks are fetched before either is judged, so an empty one decides the outcome
        // even if the other was refused.
        const Nodal_Fetch f = Nodal_Flags(unit, flags), c = Nodal_Condition_Codes(unit, cond);
        if (f == Nodal_Fetch::Empty || c == Nodal_Fetch::Empty) return Nodal_No_Data(*body, n);
        if (f != Nodal_Fetch::Ok || c != Nodal_Fetch::Ok) return Q3DSRF_Field_Clear(*body, n, true);
        // The marks stand in the vectors; the values show no condition.
        Q3DSRF_Fill_List(body->R1.Val1, n, 0.0);
        // Nodal_Put_Mark looks for free slots, so the vectors have to be zero before the marks go
        // in.
        Q3DSRF_Fill_List(body->R1.Val2, 3 * n, 0.0);
        Q3DSRF_Symmetry_Marks(t, n, flags.data(), cond.data(), body->R1.Val2.Data());
    } else {
        // Section 19 is only asked for here; its values are not used.
        if (!Nodal_Has(unit, Q3DSRF_Family::N, 2) || !Nodal_Has(unit, Q3DSRF_Family::N, 19) ||
            !Nodal_Has(unit, Q3DSRF_Family::W5, 2) || !Nodal_Has(unit, Q3DSRF_Family::W5, kind == 1 ? 8 : 1))
            return Nodal_No_Data(*body, n);
        std::vector<double> frames;
        std::vector<std::int32_t> flags, codes;
        if (Nodal_Frames(unit, frames) != Nodal_Fetch::Ok || Nodal_Flags(unit, flags) != Nodal_Fetch::Ok ||
            (kind == 1 ? Nodal_Die_Codes(unit, codes) : Nodal_Fixed_Codes(unit, codes)) != Nodal_Fetch::Ok)
            return Q3DSRF_Field_Clear(*body, n, true);
        Q3DSRF_Boundary_Values(kind, component, t, n, flags.data(), codes.data(), frames.data(),
                               body->R1.Val1.Data(), body->R1.Val2.Data());
    }
    // The range covers the body numbers 0 to t instead of the values found, so a number keeps its
    // place on the scale from step to step while t stays the same. It is set for every component,
    // which is a direction here.
    body->Value_Min = 0.0;
    body->Value_Max = t;
    Q3DSRF_Set_Workpiece_Ranges(0.0, t);
    Q3DSRF_Copy_Step_Time(unit);
}

namespace {

// Interfacial stress (N section 19) and nodal force (N section 6 with flags and condition codes).
void Nodal_Read_Vector_Field(Q3DSRF_Unit& unit, int section, std::string_view check, bool force,
                             std::int32_t component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, Q3DSRF_Ring_On() || !force);
    if (body == nullptr) return;
    if (Q3DSRF_Ring_On()) {
        Q3DSRF_Zero_Values(*body, n);
    } else {
        if (!Nodal_Has(unit, Q3DSRF_Family::N, 2) || !Nodal_Has(unit, Q3DSRF_Family::N, section))
            return Nodal_No_Data(*body, n);
        std::vector<double> frames, vectors;
        if (Nodal_Frames(unit, frames) != Nodal_Fetch::Ok ||
            Nodal_Fetch_Section(unit, Q3DSRF_Family::N, section, 3 * n, check, vectors) != Nodal_Fetch::Ok)
            return Q3DSRF_Field_Clear(*body, n, true);
        std::vector<std::int32_t> flags, codes;
        // Flags and codes are fetched for the force only. If the flag block is empty the force
        // values all become 0, but the vectors are still turned and stored.
        if (force && (!Nodal_Codes_Or_Zero(Nodal_Flags(unit, flags), flags, n) ||
                      !Nodal_Codes_Or_Zero(Nodal_Condition_Codes(unit, codes), codes, 3 * n)))
            return Q3DSRF_Field_Clear(*body, n, true);
        // The null pointers make Q3DSRF_Vector_Values use the interfacial sign rule.
        const Q3DSRF_Value_Range range =
            Q3DSRF_Vector_Values(n, frames.data(), vectors.data(), force ? flags.data() : nullptr,
                                 force ? codes.data() : nullptr, body->R1.Val1.Data(), body->R1.Val2.Data());
        body->Value_Min = range.Min;
        body->Value_Max = range.Max;
    }
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q3DSRF_Copy_Step_Time(unit);
}

// Die contact and underfill: the three integer blocks into marks.
void Nodal_Read_Contact_Field(Q3DSRF_Unit& unit, bool underfill, std::int32_t component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, underfill || !Q3DSRF_Ring_On());
    if (body == nullptr) return;
    // Underfill is a weight from 0 to 1, contact a body number from 0 to t.
    const double top = underfill ? 1.0 : Q3DSRF_Rigid_Body_Count();
    if (Q3DSRF_Ring_On()) {
        if (underfill) {
            // The ring mesh has no contact codes to read, so every node counts as underfilled with
            // weight 1.
            Array_Ramp_R8(1.0, 0.0, body->R1.Val2.Data(), static_cast<int>(3 * n));
        } else {
            Q3DSRF_Zero_Values(*body, n);
        }
    } else {
        std::vector<std::int32_t> flags, ndie, cond;
        // Blocks the file leaves empty hold no flags and no codes.
        if (!Nodal_Codes_Or_Zero(Nodal_Flags(unit, flags), flags, n) ||
            !Nodal_Codes_Or_Zero(Nodal_Die_Codes(unit, ndie), ndie, n) ||
            !Nodal_Codes_Or_Zero(Nodal_Condition_Codes(unit, cond), cond, 3 * n))
            return Q3DSRF_Field_Clear(*body, n, true);
        if (underfill) {
            Q3DSRF_Underfill_Marks(n, flags.data(), ndie.data(), body->R1.Val2.Data());
        } else {
            // Contact marks need cleared slots; Q3DSRF_Underfill_Marks fills the whole list itself
            // and needs no such step.
            Q3DSRF_Fill_List(body->R1.Val2, 3 * n, 0.0);
            Q3DSRF_Die_Contact_Marks(Q3DSRF_Rigid_Body_Count(), n, flags.data(), ndie.data(), cond.data(),
                                     body->R1.Val2.Data());
        }
    }
    body->Value_Min = 0.0;
    body->Value_Max = top;
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(0.0, top);
    Q3DSRF_Copy_Step_Time(unit);
}

} // namespace

void Q3DSRF_Read_Interfacial_Stress(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Nodal_Read_Vector_Field(unit, 19, "N(20) - N(19) < NUMNP * 3", false, component);
}

void Q3DSRF_Read_Nodal_Force(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Nodal_Read_Vector_Field(unit, 6, "N(7) - N(6) < NUMNP * 3", true, component);
}

void Q3DSRF_Read_Die_Contact(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Nodal_Read_Contact_Field(unit, false, component);
}

void Q3DSRF_Read_Underfill(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Nodal_Read_Contact_Field(unit, true, component);
}

void Q3DSRF_Read_Velocity(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, !Q3DSRF_Ring_On());
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0.0;
    if (Q3DSRF_Ring_On()) {
        // Velocities are not shown on the Mother Ring mesh.
        Q3DSRF_Zero_Values(*body, n);
    } else {
        if (!Nodal_Has(unit, Q3DSRF_Family::N, 2)) return Nodal_No_Data(*body, n);
        std::vector<double> frames, u;
        if (Nodal_Frames(unit, frames) != Nodal_Fetch::Ok) return Q3DSRF_Field_Clear(*body, n, true);
        const Nodal_Fetch got =
            Nodal_Fetch_Section(unit, Q3DSRF_Family::N, 3, 3 * n, "N(4) - N(3) < NUMNP * 3", u);
        // As for the die velocity, an absent block also zeroes the legend range and a refused one
        // does not.
        if (got == Nodal_Fetch::Empty) return Nodal_No_Data(*body, n);
        if (got == Nodal_Fetch::Refused) return Q3DSRF_Field_Clear(*body, n, true);
        const Q3DSRF_Value_Range range =
            Q3DSRF_Velocity_Values(n, frames.data(), u.data(), body->R1.Val1.Data(), body->R1.Val2.Data());
        body->Value_Min = range.Min;
        body->Value_Max = range.Max;
    }
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Folding(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Nodal_Start(n, false);
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0.0;
    if (Q3DSRF_Ring_On()) {
        // Folding is not computed on the Mother Ring mesh.
        Q3DSRF_Zero_Values(*body, n);
    } else {
        // The faces, edges and coordinates must already be in the body, since nothing is read from
        // unit here but the node count and the step time.
        const Q3DSRF_Value_Range range = Q3DSRF_Fold_Angles(*body, n);
        body->Value_Min = range.Min;
        body->Value_Max = range.Max;
    }
    if (component == 1) {
        // The legend spans the full circle instead of the angles found, so flat, at 180, is in its
        // middle.
        body->Range_Min = 0.0;
        body->Range_Max = 360.0;
    }
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Mark_Plastic_Region(Q3DSRF_Unit&, std::int32_t&, std::int32_t&) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    // Only the values the strain reader left (NUMNP nodes, or NUMNPRING on the Mother Ring mesh).
    const std::int64_t n = std::max<std::int64_t>(
        0, std::min<std::int64_t>({body->R1.nVal, body->R1.Val1.Count(), body->R1.Val2.Count() / 3}));
    double* val = body->R1.Val1.Data();
    double* weight = body->R1.Val2.Data();
    for (std::int64_t i = 0; i < n; ++i) {
        // A rate of exactly 0.0001 already counts as plastic. The value is replaced in place, and
        // a second run changes nothing, because 0 stays 0 and 1 stays 1.
        const double f = Result_Finite_Rule(val[i], [](double rate) { return rate < 0.0001 ? 0.0 : 1.0; });
        val[i] = f;
        // The same factor goes into all three components, the weight layout that underfill uses
        // too.
        weight[3 * i] = weight[3 * i + 1] = weight[3 * i + 2] = f;
    }
    body->Value_Min = 0.0;
    body->Value_Max = 1.0;
    Q3DSRF_Set_Workpiece_Ranges(0.0, 1.0);
}
