/*
 * Replaces the surface of each symmetry-plane record by a rectangle in the same plane, large
 * enough for the boxes of the bodies. The boxes are collected once; then, record by record,
 * Find_Plane leaves the plane in the shared Current_Plane, the box corners widen a range in it,
 * and the rectangle is written from that range. The plane must be found before the lists are
 * resized, because it is read from the old points.
 */
#include "model/assembly/symmetry_fit.h"

#include "base/current_plane.h"
#include "base/plane_range.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The boxes the planes must cover: the first workpiece's, else every upper and lower die's.
std::vector<const double*> Covered_Boxes() {
    // The pointers lead into the project records themselves, so the project lists must not be
    // resized while the vector is in use.
    std::vector<const double*> boxes;
    const int nw = std::min(PRJ.nWPCS, PRJ_WPCS.Count());
    if (nw >= 1) {
        boxes.push_back(PRJ_WPCS(1).Range);
        return boxes;
    }
    const int nu = std::min(PRJ.nUDIE, PRJ_UDIE.Count());
    const int nl = std::min(PRJ.nLDIE, PRJ_LDIE.Count());
    for (int i = 1; i <= nu; ++i) boxes.push_back(PRJ_UDIE(i).Range);
    for (int i = 1; i <= nl; ++i) boxes.push_back(PRJ_LDIE(i).Range);
    return boxes;
}

double Symmetry_Fit_Max_Abs(const double* v) {
    return std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
}

// Sets Current_Plane from the first face of the record with a usable normal; false when none has
// one. Faces naming points outside the record are passed over.
bool Find_Plane(const Q3DSIF_Symm& symm) {
    const int n_point = std::min(symm.nModel_Node, symm.Model_XYZ.Count() / 3);
    // A face takes four entries in the connection list; the first three are enough for its plane.
    const int n_face = std::min(symm.nModel_Elem, symm.Model_Conn.Count() / 4);
    const double* xyz = symm.Model_XYZ.Data();
    const std::int32_t* conn = symm.Model_Conn.Data();
    std::fill(Current_Plane.W, Current_Plane.W + 3, 0.0);
    for (int d = 1; d <= n_face; ++d) {
        const std::int32_t* c = conn + 4 * (d - 1);
        // Point numbers start at 1 and are tested before they become addresses into the
        // coordinates.
        if (std::any_of(c, c + 3, [&](std::int32_t k) { return k < 1 || k > n_point; })) continue;
        double normal[3];
        const double* a = xyz + 3 * (c[0] - 1);
        Tri_Unit_Normal(a, xyz + 3 * (c[1] - 1), xyz + 3 * (c[2] - 1), normal);
        Plane_Set(normal, a, Current_Plane);
        // A face whose normal has no component above EPS_R8, as with three points in a line, gives
        // no plane, and the next face is tried.
        if (Symmetry_Fit_Max_Abs(Current_Plane.W) > EPS_R8) return true;
    }
    return false;
}

void Fit(Q3DSIF_Symm& symm, const std::vector<const double*>& boxes) {
    if (symm.nModel_Node < 3 || symm.nModel_Elem < 1) return;
    if (!Find_Plane(symm)) return;

    // The limits start inverted, so the first corner sets all four.
    double u_min = HUGE_R8, u_max = -HUGE_R8, v_min = HUGE_R8, v_max = -HUGE_R8;
    for (const double* box : boxes)
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the low or high end in x, y and z: i = 5 takes box[1],
            // box[2] and box[5].
            const double p[3] = {box[(i & 1) ? 1 : 0], box[(i & 2) ? 3 : 2], box[(i & 4) ? 5 : 4]};
            Plane_Range_Point(p, u_min, u_max, v_min, v_max);
        }

    symm.nModel_Node = 4;
    symm.nModel_Elem = 2;
    // Four points of three coordinates and two faces of four entries; the lists need these sizes
    // before the rectangle is written into them.
    Array_Resize_R8(symm.Model_XYZ, 12);
    Array_Resize_I4(symm.Model_Conn, 8);
    Plane_Range_Rectangle(u_min, u_max, v_min, v_max, symm.Model_XYZ.Data(), symm.Model_Conn.Data());
}

} // namespace

void Q3DSIF_Fit_Symm() {
    const std::vector<const double*> boxes = Covered_Boxes();
    if (boxes.empty()) return;
    PM3D_SIF& sif = PM3D.SIF;
    const int n = std::min(sif.nSymm, sif.Symmetry_Data.Count());
    for (int i = 1; i <= n; ++i) Fit(sif.Symmetry_Data(sif.Symmetry_Data.Lower() + i - 1), boxes);
}
