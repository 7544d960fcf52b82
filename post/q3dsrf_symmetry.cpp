/*
 * Turns the symmetry sections of a step into surface bodies in PST.SYMM, then derives from them
 * the mirror settings of the display and the outlines of the symmetry faces on the first
 * workpiece. The reader loads both sections, tests the coordinates and hands them to the build,
 * which sets PST.nSYMM and prepares the edges, outline and extent of the bodies. The mirror and
 * outline routines use those bodies or their count, so they have to run after the reader. The loop
 * numbers of the last outline pass stay in a file-local list that a later query reads.
 */
#include "post/q3dsrf_symmetry.h"

#include "base/box_test.h"
#include "base/message_box.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/post_view/post_view_texts.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// Words and values 1 .. 20 of a slice are its header; a slice shorter than that holds no surface.
constexpr std::int64_t SYMMETRY_SLICE_HEADER = 20;

// Why the symmetry sections were refused, for the malformed-file message: English, Chinese
// (Simplified), Chinese (Traditional), Japanese, Korean.
constexpr const char* SYMMETRY_TEXT_SLICES[5] = {
    "The %1 symmetry surfaces do not fit their sections (%2 reals and %3 words each).",
    "%1 个对称面不适合其数据段（每个 %2 个实数和 %3 个字）。",
    "%1 個對稱面不適合其資料段（每個 %2 個實數和 %3 個字）。",
    "%1 個の対称面がセクションに収まりません（各 %2 実数、%3 ワード）。",
    "대칭면 %1개가 섹션에 맞지 않습니다(각 실수 %2개, 워드 %3개).",
};
// %1 here is the place of the slice in the file, counting slices that become no body; the message
// for a non-finite node counts bodies instead.
constexpr const char* SYMMETRY_TEXT_SURFACE[5] = {
    "Symmetry surface %1: %2 nodes, %3 triangles and %4 table rows do not fit its %5 reals and %6 words.",
    "对称面 %1：%2 个节点、%3 个三角形和 %4 个表行超出了其 %5 个实数和 %6 个字。",
    "對稱面 %1：%2 個節點、%3 個三角形和 %4 個表列超出了其 %5 個實數和 %6 個字。",
    "対称面 %1: 節点 %2、三角形 %3、表の行 %4 が %5 実数と %6 ワードに収まりません。",
    "대칭면 %1: 절점 %2개, 삼각형 %3개, 표 행 %4개가 실수 %5개와 워드 %6개에 맞지 않습니다.",
};

// Counts of a body cleared before it is built or read again (the value, mesh and loop counts).
void Symmetry_Clear_Counts(Model& body) {
    body.R1.nVal = body.R2.nVal = 0;
    body.V3.nXYZ = body.E2.nEdge = body.T3.nFace = body.Q4.nFace = 0;
    body.T4.nPoly = body.H8.nPoly = 0;
    body.Line.nLine = body.Line_Set.nSet = body.Line_Point.nLinePt = 0;
}

// Grows the lists of a group to `need` items when the first byte list holds fewer (cleared then).
template <class Resize> void Symmetry_Grow(Model& body, const Array_I1& first, int need, Resize resize) {
    if (first.Count() >= need) return;
    // Emptying first drops the old entries, so nothing of them survives the growth; the caller
    // fills the lists afterwards.
    resize(body, 0);
    resize(body, need);
}

// The first n elements of a list (which holds at least n) set to v.
std::string Symmetry_Number(std::int64_t v) { return std::to_string(v); }

// Only counts go to 0; the lists keep their room for the next step. The limit to the array's size
// matters when PST.nSYMM exceeds the bodies really held.
void Symmetry_Clear_All() {
    const int held = std::min(PST.nSYMM, PST.SYMM.Count());
    for (int s = 1; s <= held; ++s) Symmetry_Clear_Counts(PST.SYMM(s));
    PST.nSYMM = 0;
}

// False (Fault set) at the first surface that becomes a body whose nodes, as far as its slice holds
// them, have a coordinate that is no finite number: such a plane cannot be drawn nor mirrored about.
// The surfaces are named by their place among the bodies, as the die legend names them.
bool Symmetry_Sections_Finite(Q3DSRF_Unit& unit, const std::vector<double>& a,
                              const std::vector<std::int32_t>& b, std::int64_t m, std::int64_t sR,
                              std::int64_t sI) {
    if (sR < SYMMETRY_SLICE_HEADER || sI < SYMMETRY_SLICE_HEADER ||
        m * sR > static_cast<std::int64_t>(a.size()) || m * sI > static_cast<std::int64_t>(b.size()))
        return true; // the build refuses the slices
    std::int32_t body = 0;
    for (std::int64_t i = 1; i <= m; ++i) {
        // Offsets here are 0-based: + 1 is word 2 of the slice and + 3 is word 4, the same words
        // the build reads as B(i, 2) and B(i, 4).
        const std::int32_t kind = b[static_cast<std::size_t>(sI * (i - 1) + 1)];
        if (kind != 1 && kind != 5) continue;
        // Counted before the node test, because the build also gives a body number to a surface
        // whose nodes do not fit; both numberings must stay in step.
        ++body;
        const std::int64_t nN = b[static_cast<std::size_t>(sI * (i - 1) + 3)];
        if (nN <= 0 || 20 + 3 * nN > sR) continue;
        // The nodes begin at real 21 of a slice. With slices of 50 reals, surface 2 starts at a[50
        // + 20] = a[70].
        const std::int64_t bad =
            Result_First_Non_Finite_Node(&a[static_cast<std::size_t>(sR * (i - 1) + 20)], nN, 3);
        if (bad != 0)
            return Q3DSRF_Refuse(unit,
                                 Result_Node_Not_Finite_Text(unit.Head.Step, Result_Body_Name(3, body), bad));
    }
    return true;
}

} // namespace

// Builds one body for each slice whose word 2 is 1 or 5. The first surface that does not fit its
// slice supplies the fault text, but the loop goes on, so a false result can still leave usable
// bodies in PST.SYMM. Only slices that cannot hold their header, or lie beyond the sections, give
// no body at all.
bool PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice,
                                 std::string& fault) {
    fault.clear();
    const std::int64_t sR = real_slice, sI = word_slice;
    if (m < 1) {
        PST.nSYMM = 0;
        return true;
    }
    // Every slice of a surface must lie in the sections as read and hold its header.
    if (sR < SYMMETRY_SLICE_HEADER || sI < SYMMETRY_SLICE_HEADER ||
        static_cast<std::int64_t>(m) * sR > static_cast<std::int64_t>(a.size()) ||
        static_cast<std::int64_t>(m) * sI > static_cast<std::int64_t>(b.size())) {
        fault = Text_Fill(Language_Text(SYMMETRY_TEXT_SLICES, Language_Index),
                          {Symmetry_Number(m), Symmetry_Number(sR), Symmetry_Number(sI)});
        PST.nSYMM = 0;
        return false;
    }
    // A and B take the surface and the position in its slice, both from 1. With real_slice 50,
    // A(2, 1) is a[50].
    auto A = [&](std::int64_t i, std::int64_t k) {
        return a[static_cast<std::size_t>(sR * (i - 1) + k - 1)];
    };
    auto B = [&](std::int64_t i, std::int64_t k) {
        return b[static_cast<std::size_t>(sI * (i - 1) + k - 1)];
    };
    auto symmetric = [&](std::int64_t i) { return B(i, 2) == 1 || B(i, 2) == 5; };

    std::int32_t count = 0;
    for (std::int64_t i = 1; i <= m; ++i)
        if (symmetric(i)) ++count;
    // The array only grows; a step with fewer surfaces reuses the bodies already there, and
    // PST.nSYMM tells how many count.
    if (count > PST.SYMM.Count()) PST_Resize_Model_Array4(PST.SYMM, count);

    std::int32_t j = 0;
    for (std::int64_t i = 1; i <= m; ++i) {
        if (!symmetric(i)) continue;
        // The number is taken before any test, so a surface refused below keeps its place as an
        // empty body and the later ones are not renumbered.
        Model& body = PST.SYMM(++j);
        Symmetry_Clear_Counts(body);
        body.Measure_2 = 0;
        body.nMulti = body.nNull = body.nOpen = 0;
        const std::int64_t nN = B(i, 4), nF = B(i, 5), nT = B(i, 10);

        // The motion table sits at fixed values from 48 on; its rows, the nodes and the triangles must
        // lie in the slices.
        if ((nT > 0 && 47 + 5 * nT > sR) || (nN > 0 && nF > 0 && (20 + 3 * nN > sR || 20 + 4 * nF > sI))) {
            if (fault.empty())
                fault = Text_Fill(Language_Text(SYMMETRY_TEXT_SURFACE, Language_Index),
                                  {Symmetry_Number(i), Symmetry_Number(nN), Symmetry_Number(nF),
                                   Symmetry_Number(nT), Symmetry_Number(sR), Symmetry_Number(sI)});
            continue;
        }
        // The flag is 1 as soon as the fifth value of one row is not practically zero; for rows 1
        // and 2 these are reals 52 and 57.
        std::uint8_t table_flag = 0;
        for (std::int64_t r = 1; r <= nT; ++r)
            if (std::abs(A(i, 47 + 5 * r)) >= EPS_R8) {
                table_flag = 1;
                break;
            }
        // Without nodes or triangles the body stays in the list with all its counts 0.
        if (nN <= 0 || nF <= 0) continue;
        const int n = static_cast<int>(nN), f = static_cast<int>(nF);
        // Edges get room for three per triangle, as if no two triangles shared one.
        Symmetry_Grow(body, body.V3.Item_Flag, n, Model_Resize_V3);
        Symmetry_Grow(body, body.E2.Item_Flag, 3 * f, Model_Resize_E2);
        Symmetry_Grow(body, body.T3.Item_Flag, f, Model_Resize_T3);

        // Lists that were already large enough still hold entries of an earlier surface, so the
        // part in use is reset before the edge pass relies on it.
        Q3DSRF_Fill_First(body.V3.Edge, n, 0);
        Q3DSRF_Fill_First(body.V3.Face, n, 0);
        Q3DSRF_Fill_First(body.V3.Type, n, 1);
        Q3DSRF_Fill_First(body.V3.Item_Flag, n, 0);
        Q3DSRF_Fill_First(body.V3.Show, n, 0);
        Q3DSRF_Fill_First(body.E2.Edge, 6 * f, 0);
        Q3DSRF_Fill_First(body.E2.Face, 6 * f, 0);
        Q3DSRF_Fill_First(body.E2.Angl, 3 * f, 0.0);
        Q3DSRF_Fill_First(body.E2.Type, 3 * f, 1);
        Q3DSRF_Fill_First(body.E2.Item_Flag, 3 * f, 0);
        Q3DSRF_Fill_First(body.E2.Show, 3 * f, 0);
        Q3DSRF_Fill_First(body.T3.Edge, 3 * f, 0);
        Q3DSRF_Fill_First(body.T3.Type, f, 1);
        Q3DSRF_Fill_First(body.T3.Item_Flag, f, 0);
        Q3DSRF_Fill_First(body.T3.Show, f, 0);

        for (int p = 1; p <= n; ++p)
            for (int c = 0; c < 3; ++c) body.V3.XYZ(3 * p - 2 + c) = A(i, 18 + 3 * p + c);
        // Triangles in the reverse of the file's node order; one naming a node the surface does not
        // have is dropped.
        int kept = 0;
        for (std::int64_t k = 1; k <= nF; ++k) {
            // Triangle k starts at word 4k + 17; for k = 2 the words 27, 26, 25 are read in that
            // order. The fourth word of each group is not used. The order decides which way the
            // normal below points.
            const std::int32_t v[3] = {B(i, 4 * k + 19), B(i, 4 * k + 18), B(i, 4 * k + 17)};
            if (std::any_of(v, v + 3, [n](std::int32_t x) { return x < 1 || x > n; })) continue;
            // Kept triangles are packed without gaps, so the write position follows kept, not k.
            ++kept;
            for (int c = 0; c < 3; ++c) body.T3.Face(3 * kept - 2 + c) = v[c];
            // The normal needs the coordinates of all three nodes, so the node loop has to come
            // first and the node numbers must have passed the range test.
            Tri_Unit_Normal(body.V3.XYZ.At(3 * v[0] - 2), body.V3.XYZ.At(3 * v[1] - 2),
                            body.V3.XYZ.At(3 * v[2] - 2), body.T3.Norm.At(3 * kept - 2));
        }
        body.Kind = MODEL_KIND_SURFACE;
        body.Dim = 3;
        // The counts are set last, after their lists are filled; they cover the kept triangles
        // only, while the lists may have room for more.
        body.V3.nXYZ = n;
        body.E2.nEdge = 3 * kept;
        body.T3.nFace = kept;
        body.Table_Flag = table_flag;
        body.Measure_2 = A(i, 18);
    }
    // Set before the passes below, which loop up to it.
    PST.nSYMM = j;

    // The edges get their faces first, over all bodies, before outline, extent and face check
    // follow. An empty body has no faces and skips this pass, but it does go through the other
    // three.
    for (int s = 1; s <= PST.nSYMM; ++s) {
        Model& body = PST.SYMM(s);
        if (body.T3.nFace > 0)
            PST_Build_T3_Edge_Faces(body);
        else if (body.Q4.nFace > 0)
            PST_Build_Q4_Edge_Faces(body);
    }
    for (int s = 1; s <= PST.nSYMM; ++s) SRF_Outline(PST.SYMM(s));
    for (int s = 1; s <= PST.nSYMM; ++s) PST_Model_Extent(PST.SYMM(s));
    for (int s = 1; s <= PST.nSYMM; ++s) PST_Check_Q4_Faces(PST.SYMM(s));
    return fault.empty();
}

// For callers that need no reason: the fault text is dropped and only PST.nSYMM and the bodies
// show the outcome.
void PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice) {
    std::string fault;
    PST_Build_Symmetry_Surfaces(a, b, m, real_slice, word_slice, fault);
}

// Loads D and E section 6 and rebuilds PST.SYMM. An absent, empty or partly readable section
// leaves no surfaces; a coordinate that is not finite leaves the surfaces of the earlier step in
// place; slices that do not fit are refused with a message.
void Q3DSRF_Read_Symmetry_Surfaces(Q3DSRF_Unit& unit) {
    // The sign of the count is ignored; -2 stands for two surfaces here.
    const std::int64_t m = std::llabs(static_cast<long long>(unit.Head.DC[3]));
    const std::int64_t nR = m == 0 ? 0 : Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 6);
    const std::int64_t nI = m == 0 ? 0 : Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 6);
    if (nR <= 0 || nI <= 0) {
        Symmetry_Clear_All();
        return;
    }

    std::string fault;
    // Each section is divided into m + 1 shares, of which the build uses the first m. With 300
    // reals and two surfaces a slice has 100 reals, and surfaces 1 and 2 take reals 1 to 200.
    const std::int64_t sR = nR / (m + 1), sI = nI / (m + 1);
    // Tested before the casts to 32 bits further down, which would otherwise cut the values
    // silently.
    if (sR > std::numeric_limits<std::int32_t>::max() || sI > std::numeric_limits<std::int32_t>::max() ||
        m > std::numeric_limits<std::int32_t>::max()) {
        Symmetry_Clear_All();
        fault = Text_Fill(Language_Text(SYMMETRY_TEXT_SLICES, Language_Index),
                          {Symmetry_Number(m), Symmetry_Number(sR), Symmetry_Number(sI)});
    } else {
        std::vector<double> reals;
        std::vector<std::int32_t> words;
        // A section that cannot be read whole (a step still being written) gives no surfaces.
        if (Q3DSRF_Read_Reals(unit, Q3DSRF_Family::D, 6, nR, "D(7) - D(6)", reals) != Q3DSRF_Section::Read ||
            Q3DSRF_Read_Words(unit, Q3DSRF_Family::E, 6, nI, "E(7) - E(6)", words) != Q3DSRF_Section::Read) {
            Symmetry_Clear_All();
            return;
        }
        // Surfaces whose coordinates are no finite numbers refuse the step: the surfaces held stay.
        if (!Symmetry_Sections_Finite(unit, reals, words, m, sR, sI)) {
            // The refusal text was already set by the finite test, so only the message remains to
            // be shown.
            Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
            return;
        }
        // Cleared only after the finite test has passed; clearing earlier would lose the surfaces
        // that a refused step has to leave standing.
        Symmetry_Clear_All();
        PST_Build_Symmetry_Surfaces(reals, words, static_cast<std::int32_t>(m), static_cast<std::int32_t>(sR),
                                    static_cast<std::int32_t>(sI), fault);
    }
    // Reached both for slices that do not fit at all and for a single misfitting surface; in the
    // second case the other bodies stay.
    if (!fault.empty()) {
        Q3DSRF_Refuse(unit, fault);
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
    }
}

namespace {

// The plane of a symmetry body: the normal of its first triangle with a usable normal and that
// triangle's first node, each component below 1e-6 in magnitude made an exact 0. Zero vectors when
// the body has no such triangle.
void Symmetry_Body_Plane(const Model& body, double* normal, double* point) {
    // Zeros stand as the answer when no triangle qualifies; the caller recognises this by a normal
    // whose components are all below EPS_R8.
    std::fill_n(normal, 3, 0.0);
    std::fill_n(point, 3, 0.0);
    // The counts are limited by the room of the lists, so a count larger than its lists cannot
    // lead to a read past the end.
    const int faces = std::min({body.T3.nFace, body.T3.Norm.Count() / 3, body.T3.Face.Count() / 3});
    const int nodes = std::min(body.V3.nXYZ, body.V3.XYZ.Count() / 3);
    for (int j = 1; j <= faces; ++j) {
        const double* nj = body.T3.Norm.At(3 * j - 2);
        if (std::max({std::abs(nj[0]), std::abs(nj[1]), std::abs(nj[2])}) < EPS_R8) continue;
        const std::int32_t v = body.T3.Face(3 * j - 2);
        // A triangle whose first node is out of range is passed over, and the search goes on with
        // the next one.
        if (v < 1 || v > nodes) continue;
        std::copy(nj, nj + 3, normal);
        std::copy(body.V3.XYZ.At(3 * v - 2), body.V3.XYZ.At(3 * v - 2) + 3, point);
        break;
    }
    // The normal is not scaled again afterwards: (1, 3e-7, 0) becomes (1, 0, 0).
    for (int c = 0; c < 3; ++c) {
        if (std::abs(normal[c]) < 1e-6) normal[c] = 0.0;
        if (std::abs(point[c]) < 1e-6) point[c] = 0.0;
    }
}

// The normal of triangle 1 of a body as stored (zeros when it has none), for the log.
void Symmetry_First_Normal(const Model& body, double* normal) {
    std::fill_n(normal, 3, 0.0);
    if (body.T3.nFace >= 1 && body.T3.Norm.Count() >= 3)
        std::copy(body.T3.Norm.At(1), body.T3.Norm.At(1) + 3, normal);
}

// Nearest integer, halves away from zero.
std::int32_t Symmetry_Nint(double x) { return static_cast<std::int32_t>(std::lround(x)); }

constexpr const char* SYMMETRY_PLANE_LABEL = "QUELM3D_Q3DSRF_MIRROR_PLANE";

} // namespace

// Chooses the point X, axis D, angle and copy counts by the number of symmetry surfaces (none,
// one, or the first two of several) and stores them in PST.Mirror if they differ from what it
// holds. Needs the normals, nodes and Range values of the built bodies. Does nothing without a
// workpiece.
void QUELM3D_Q3DSRF_MIRROR_PLANE() {
    if (PST.nWPCS < 1) return;
    double N1[3] = {}, N2[3] = {}, P1[3] = {}, P2[3] = {}, X[3] = {}, D[3] = {};
    double angle = 0;
    std::int32_t n_max = 1, wpcs = 1, dies = 1;
    const int surfaces = std::min(PST.nSYMM, PST.SYMM.Count());
    if (surfaces < 1) {
        // Without symmetry the axis is y, the angle 0 and every copy count 1, which means the
        // bodies alone.
        D[1] = 1.0;
    } else if (surfaces == 1) {
        const Model& body = PST.SYMM(1);
        angle = 180.0;
        // The point is the middle of the surface's Range pair on each axis, not a node of the
        // mesh.
        for (int c = 0; c < 3; ++c) X[c] = 0.5 * (body.Range[2 * c] + body.Range[2 * c + 1]);
        Symmetry_Body_Plane(body, N1, P1);
        // The message does not end the routine; the settings are still worked out and stored.
        if (std::max({std::abs(N1[0]), std::abs(N1[1]), std::abs(N1[2])}) < EPS_R8) {
            MsgBox_Set_Text(MsgBox.Text,
                            Post_View_Text("Could not find the NORMAL VECTOR of SYMMETRY PLANE",
                                           "대칭면의 법선 벡터를 찾을 수 없습니다", Language_Index));
            MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
            Show_Message_Box(MsgBox);
        }
        int k = 0; // the axis of the largest component, the lower one on a tie
        for (int c = 1; c < 3; ++c)
            if (std::abs(N1[c]) > std::abs(N1[k])) k = c;
        double e[3] = {}, cross[3];
        e[k] = 1.0;
        Vec_Cross_R8(e, N1, cross, 3);
        int ok = 0;
        Vec_Unit_R8(cross, D, ok, 3);
        // One plane gives the body and its mirror image, so two of everything.
        n_max = wpcs = dies = 2;
    } else {
        Symmetry_Body_Plane(PST.SYMM(1), N1, P1);
        Symmetry_Body_Plane(PST.SYMM(2), N2, P2);
        double cross[3], A[3];
        Vec_Cross_R8(N1, N2, cross, 3);
        int ok = 0;
        Vec_Unit_R8(cross, A, ok, 3);
        double d1 = 0, d2 = 0;
        Vec_Dot_R8(N1, P1, d1, 3);
        Vec_Dot_R8(N2, P2, d2, 3);
        // The third plane passes through the origin at right angles to the common line A, which
        // picks the point of that line nearest the origin as X.
        Int_Three_Planes(3, N1, -d1, N2, -d2, A, 0.0, X, ok);
        // No single common point, as with parallel planes: the origin takes its place.
        if (ok == 0) std::fill_n(X, 3, 0.0);
        double c = 0;
        Vec_Dot_R8(N1, N2, c, 3);
        // Limited both ways: rounding puts the cosine of two equal normals just beyond -1.
        const double phi = std::acos(std::clamp(-c, -1.0, 1.0));
        Log_Write_Values(SYMMETRY_PLANE_LABEL, {X[0], X[1], X[2], D[0], D[1], D[2]});
        const double deg = Rad_To_Deg_R8(phi);
        Log_Write_Values(SYMMETRY_PLANE_LABEL, {deg});
        double first[3];
        Symmetry_First_Normal(PST.SYMM(1), first);
        Log_Write_Values(SYMMETRY_PLANE_LABEL, {first[0], first[1], first[2]});
        Symmetry_First_Normal(PST.SYMM(2), first);
        Log_Write_Values(SYMMETRY_PLANE_LABEL, {first[0], first[1], first[2]});
        // Opposed normals, as on two parallel planes, give an angle near 0. The division below
        // would then yield a count too large for an integer, so one copy and 180 degrees are set
        // instead.
        if (deg < 0.001) {
            angle = 180.0;
            n_max = 1;
            std::fill_n(X, 3, 0.0);
        } else {
            // The count is rounded first and the angle taken from it, so that the copies fill a
            // full turn exactly. At 89.6 degrees 360 / 89.6 = 4.02 becomes 4 copies and the angle
            // 90.
            n_max = std::max(Symmetry_Nint(360.0 / deg), 1);
            angle = 360.0 / n_max;
        }
        for (double& x : X)
            if (std::abs(x) < 1e-6) x = 0.0;
        // The factors are swapped against the product that gave A, so D runs along the same line
        // in the opposite direction.
        Vec_Cross_R8(N2, N1, cross, 3);
        Vec_Unit_R8(cross, D, ok, 3);
        // The workpiece gets a copy per sector of the full turn, the dies one per sector of half a
        // turn: at 90 degrees 4 and 2, at 60 degrees 6 and 3.
        wpcs = std::max(n_max, 1);
        dies = std::max(Symmetry_Nint(180.0 / angle), 1);
    }

    PST_Mirror_Settings& mirror = PST.Mirror;
    double dx = 0, dd = 0;
    Vec_Dist_R8(mirror.P, X, dx, 3);
    Vec_Dist_R8(mirror.P + 3, D, dd, 3);
    // With settings equal to within 0.001 nothing is written, so the WPCS, UDIE and LDIE words
    // keep whatever they hold at that moment. Writing them on each step would reset them.
    if (dx < 0.001 && dd < 0.001 && std::abs(mirror.Angl - angle) < 0.001 && mirror.nMax == n_max) return;
    std::copy(X, X + 3, mirror.P);
    std::copy(D, D + 3, mirror.P + 3);
    mirror.Angl = angle;
    mirror.nMax = n_max;
    // Limited to 32767 because a larger count would wrap to a negative number in the 16-bit cast.
    mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(std::min(wpcs, 32767)));
    mirror.UDIE = mirror.LDIE = Model_Word(2, static_cast<std::int16_t>(std::min(dies, 32767)));
    Log_Write_Values("PST.Mirror.Angl  ", {mirror.Angl});
    Log_Write_Values("PST.Mirror.nMax  ", {static_cast<double>(mirror.nMax)});
    Log_Write_Values("PST.Mirror.P(1:6)",
                     {mirror.P[0], mirror.P[1], mirror.P[2], mirror.P[3], mirror.P[4], mirror.P[5]});
}

namespace {

// Last loop of each symmetry surface from the last outline pass (entry i - 1 for surface i).
std::vector<std::int32_t> Symmetry_Surface_Loop_End;

// Put into all six coordinates of the segment's end points when there is no segment to show.
constexpr double SYMMETRY_NO_SEGMENT = 9999999.0;

// The collected edges of one surface with, for each node, its pairs in collection order, so that the
// first free pair at a node is found without scanning every pair.
class Symmetry_Pair_Index {
public:
    // Enters each pair under both of its nodes, or once if they are equal, and sorts by node, then
    // by pair. The pairs 5-7 and 7-9 give (5,0), (7,0), (7,1), (9,1), so the lowest pair number at
    // a node comes first.
    explicit Symmetry_Pair_Index(const std::vector<std::int32_t>& pairs) {
        const int n = static_cast<int>(pairs.size() / 2);
        at_.reserve(2 * static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) {
            at_.push_back({pairs[2 * p], p});
            if (pairs[2 * p + 1] != pairs[2 * p]) at_.push_back({pairs[2 * p + 1], p});
        }
        std::sort(at_.begin(), at_.end());
        cursor_.resize(at_.size());
        std::iota(cursor_.begin(), cursor_.end(), 0);
        taken_.assign(static_cast<std::size_t>(n), 0);
    }
    bool Taken(int p) const { return taken_[static_cast<std::size_t>(p)] != 0; }
    void Take(int p) { taken_[static_cast<std::size_t>(p)] = 1; }
    // The first free pair (0-based) that holds node v, -1 when none does.
    int First_Free(std::int32_t v) {
        // Pair number -1 sorts before every real one, so the search lands on the first entry of
        // node v.
        const auto lo = std::lower_bound(at_.begin(), at_.end(), std::pair<std::int32_t, int>{v, -1});
        if (lo == at_.end() || lo->first != v) return -1;
        const std::size_t head = static_cast<std::size_t>(lo - at_.begin());
        int c = cursor_[head];
        // Pairs are never given back, so the cursor can move forward for good and entries passed
        // once are not looked at again. A pair taken from its other end is skipped here too.
        while (c < static_cast<int>(at_.size()) && at_[static_cast<std::size_t>(c)].first == v &&
               Taken(at_[static_cast<std::size_t>(c)].second))
            ++c;
        cursor_[head] = c;
        if (c >= static_cast<int>(at_.size()) || at_[static_cast<std::size_t>(c)].first != v) return -1;
        return at_[static_cast<std::size_t>(c)].second;
    }

private:
    std::vector<std::pair<std::int32_t, int>> at_; // (node, pair) sorted
    std::vector<int> cursor_;                      // at a node's first entry: where its scan stands
    std::vector<std::uint8_t> taken_;
};

// Grows an integer list to n entries (keeping its contents) when it holds fewer.
void Symmetry_Grow_List(Array_I4& list, int n) {
    if (list.Count() < n) list.Resize(n);
}

} // namespace

// Gives the plane through node 1 of surface j with the normal of its first triangle, turned toward
// the side where the mean of the body's nodes lies. False when j is out of range or the surface is
// empty; plane and normal are then not set.
bool Q3DSRF_Symmetry_Plane(int j, const Model& body, Plane& plane, double normal[3]) {
    if (j < 1 || j > PST.SYMM.Count()) return false;
    const Model& s = PST.SYMM(j);
    if (s.V3.nXYZ < 1 || s.T3.nFace < 1 || s.V3.XYZ.Count() < 3 || s.T3.Norm.Count() < 3) return false;
    std::copy_n(s.T3.Norm.At(1), 3, normal);
    Plane_Set(normal, s.V3.XYZ.At(1), plane);
    const int n = std::min(body.V3.nXYZ, body.V3.XYZ.Count() / 3);
    // Without nodes there is no side to choose, so the normal stays as stored.
    if (n < 1) return true;
    double mean[3] = {0, 0, 0};
    for (int v = 1; v <= n; ++v)
        for (int k = 0; k < 3; ++k) mean[k] += body.V3.XYZ(3 * v - 2 + k) / n;
    double side = 0;
    Plane_Eval(mean, plane, side);
    if (side < 0) {
        for (int k = 0; k < 3; ++k) normal[k] = -normal[k];
        // The plane was set with the old normal and has to be set again after the turn.
        Plane_Set(normal, s.V3.XYZ.At(1), plane);
    }
    return true;
}

// The loops of surface i run from the end of surface i - 1 plus 1 to its own end. Ends 2, 2, 3
// mean loops 1 and 2 for surface 1, none for surface 2 and loop 3 for surface 3. Surface 0 answers
// 0, so the rule holds for the first one as well.
std::int32_t Q3DSRF_Symmetry_Outline_Surface_End(int surface) {
    if (surface < 1 || surface > static_cast<int>(Symmetry_Surface_Loop_End.size())) return 0;
    return Symmetry_Surface_Loop_End[static_cast<std::size_t>(surface - 1)];
}

// Collects, for each symmetry surface, the workpiece edges at the rim of its faces, chains them
// into loops in the line lists of workpiece 1, and finds the stretch of the axis that edges
// between two symmetry surfaces cover.
void Q3DSRF_Symmetry_Outlines(Q3DSRF_Unit& /*unit*/) {
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    // For other variables the lines and loop ends of the last pass stay untouched.
    if ((code != 10 && code != 11) || PST.nSYMM < 1 || PST.nWPCS < 1 || PST.WPCS.Count() < 1) return;
    Model& w = PST.WPCS(1);
    w.Line.nLine = 0;
    w.Line_Set.nSet = 0;
    w.Line_Point.nLinePt = 0;

    const int surfaces = PST.nSYMM;
    Symmetry_Surface_Loop_End.assign(static_cast<std::size_t>(surfaces), 0);
    const int nodes = std::min(w.V3.nXYZ, w.V3.XYZ.Count() / 3);
    // The faces the edges name: the triangles of a tetrahedral mesh's surface, else the
    // quadrilaterals of a hexahedral one's.
    const bool quads = w.T3.nFace <= 0 && w.Q4.nFace > 0;
    const Array_I4& face_type = quads ? w.Q4.Type : w.T3.Type;
    const int faces = std::min(quads ? w.Q4.nFace : w.T3.nFace, face_type.Count());
    const int edges = std::min({w.E2.nEdge, w.E2.Edge.Count() / 2, w.E2.Face.Count() / 2});
    // A face number outside the body counts as no face.
    auto type_of = [&](std::int32_t f) { return f >= 1 && f <= faces ? face_type(f) : 0; };
    auto face_of = [&](std::int32_t f) { return f >= 1 && f <= faces ? f : 0; };

    const double* axis_a = PST.Flow3D.Reader_Vector[0];
    const double* axis_b = PST.Flow3D.Reader_Vector[1];
    double v[3];
    Vec_Sub_R8(axis_b, axis_a, v, 3);
    double vv = 0;
    Vec_Dot_R8(v, v, vv, 3);
    double tmin = HUGE_R8, tmax = -HUGE_R8;
    // Projects a node on the line through axis_a and axis_b: t is 0 at the first point and 1 at
    // the second. On an axis from z = 0 to z = 10 a node at z = 25 gives 2.5. If both points
    // coincide nothing is taken, which also avoids dividing by 0.
    auto take_parameter = [&](std::int32_t node) {
        if (vv <= EPS_R8) return;
        double d[3], t = 0;
        Vec_Sub_R8(w.V3.XYZ.At(3 * node - 2), axis_a, d, 3);
        Vec_Dot_R8(d, v, t, 3);
        t /= vv;
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
    };

    std::int32_t loops = 0;
    std::vector<std::int32_t> pairs, chain;
    pairs.reserve(4000);
    chain.reserve(2000);
    for (int i = 1; i <= surfaces; ++i) {
        // Faces lying on surface i carry the type 1000 + i.
        const std::int32_t g = 1000 + i;
        pairs.clear();
        for (int e = 1; e <= edges; ++e) {
            const std::int32_t a = w.E2.Edge(2 * e - 1), b = w.E2.Edge(2 * e);
            if (a < 1 || a > nodes || b < 1 || b > nodes) continue;
            const std::int32_t f1 = face_of(w.E2.Face(2 * e - 1)), f2 = face_of(w.E2.Face(2 * e));
            bool collect = false;
            if (f1 == 0) {
                collect = f2 != 0 && type_of(f2) == g;
            } else if (f2 == 0) {
                collect = type_of(f1) == g;
            } else {
                const std::int32_t t1 = type_of(f1), t2 = type_of(f2);
                // An edge belongs to the outline when exactly one of its faces lies on surface i;
                // with both on it the edge is inside, with neither it is elsewhere.
                collect = (t1 == g) != (t2 == g);
                // Both faces on symmetry surfaces, but on different ones: the edge lies where two
                // surfaces meet. It comes up once for each of them, which does not change the
                // minimum and maximum.
                if (collect && surfaces > 1 && t1 >= 1000 && t2 >= 1000) {
                    take_parameter(a);
                    take_parameter(b);
                }
            }
            if (!collect) continue;
            pairs.push_back(a);
            pairs.push_back(b);
        }
        const int nE = static_cast<int>(pairs.size() / 2);
        if (nE < 3) {
            // The end is recorded even without loops, so this surface gets an empty range and the
            // next one starts correctly.
            Symmetry_Surface_Loop_End[static_cast<std::size_t>(i - 1)] = loops;
            continue;
        }
        Symmetry_Pair_Index index(pairs);
        // A start needs at least two pairs after it. All pairs before s are taken by then, so at
        // most nE - s remain for the chain.
        for (int s = 1; s <= nE - 2; ++s) {
            if (index.Taken(s - 1)) continue;
            index.Take(s - 1);
            chain.assign({pairs[2 * (s - 1)], pairs[2 * (s - 1) + 1]});
            for (int step = 0; step < nE - s; ++step) {
                const std::int32_t end = chain.back();
                const int p = index.First_Free(end);
                if (p < 0) break;
                index.Take(p);
                // The pair may be stored either way round, so the node that is not the current end
                // is added. Pairs 1-2, 2-3, 3-1 give the chain 1, 2, 3, 1: a closed loop repeats
                // its first node.
                chain.push_back(pairs[2 * p] == end ? pairs[2 * p + 1] : pairs[2 * p]);
                if (end == chain.front()) break;
            }
            const int length = static_cast<int>(chain.size());
            // A lone edge makes no loop; its pair stays taken.
            if (length < 3) continue;
            const std::int64_t entries = static_cast<std::int64_t>(w.Line_Point.nLinePt) + length;
            // Leaves room for the 1000 spare entries added below, so that the new size still fits
            // an int.
            if (entries > std::numeric_limits<int>::max() - 1000) break;
            // Both the recorded capacity and the real list size are tested, and the capacity is
            // taken from the list after growing. The spare entries avoid a resize at each loop.
            if (loops + 1 > w.Line_Set.kSet || loops + 1 > w.Line_Set.Set_Idx.Count()) {
                Symmetry_Grow_List(w.Line_Set.Set_Idx, loops + 11);
                w.Line_Set.kSet = w.Line_Set.Set_Idx.Count();
            }
            if (entries > w.Line_Point.kLinePt || entries > w.Line_Point.Point_Vtx.Count()) {
                Symmetry_Grow_List(w.Line_Point.Point_Vtx, static_cast<int>(entries) + 1000);
                w.Line_Point.kLinePt = w.Line_Point.Point_Vtx.Count();
            }
            std::copy(chain.begin(), chain.end(), w.Line_Point.Point_Vtx.At(w.Line_Point.nLinePt + 1));
            ++loops;
            w.Line_Set.nSet = loops;
            // Stores the last entry of the loop, not its length: loops of 4 and 5 nodes give 4 and
            // 9, and loop 2 is entries 5 to 9.
            w.Line_Set.Set_Idx(loops) = static_cast<std::int32_t>(entries);
            w.Line_Point.nLinePt = static_cast<std::int32_t>(entries);
        }
        Symmetry_Surface_Loop_End[static_cast<std::size_t>(i - 1)] = loops;
    }
    double* sym_a = PST.Flow3D.Reader_Real;
    double* sym_b = PST.Flow3D.Reader_Real + 3;
    // When no edge gave a parameter, tmin is still above tmax and the marker values are written.
    // Otherwise the ends lie on the axis line: -0.5 and 2.5 on an axis from z = 0 to 10 give z =
    // -5 and 25.
    if (surfaces >= 2 && tmin <= tmax) {
        Vec_Combine_R8(axis_a, 1.0, v, tmin, sym_a, 3);
        Vec_Combine_R8(axis_a, 1.0, v, tmax, sym_b, 3);
    } else {
        std::fill_n(sym_a, 3, SYMMETRY_NO_SEGMENT);
        std::fill_n(sym_b, 3, SYMMETRY_NO_SEGMENT);
    }
}
