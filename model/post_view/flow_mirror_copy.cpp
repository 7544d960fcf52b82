/*
 * Computes the points and face normals of the last mirrored copy of the flow surface by reflecting
 * the originals step by step. The first plane comes from a symmetry model in PST and is turned
 * about the mirror axis between reflections, so each step builds on the one before.
 */
#include "model/post_view/flow_mirror_copy.h"

#include "base/matrix_transform.h"
#include "base/plane.h"
#include "model/records/post_record.h"

#include <algorithm>

namespace {

// The row (v, w) reflected across the plane n . p + d = 0 (n as given, not made unit): a point (w 1)
// is mirrored, a direction (w 0) only turned.
void Flow3D_Reflect(double* v, double w, const Plane& plane) {
    const double* n = plane.Normal;
    // Computed before v changes. For normal (1, 0, 0) and offset -2, the point (5, 0, 0) gives s =
    // 3 and lands at x = -1.
    const double s = n[0] * v[0] + n[1] * v[1] + n[2] * v[2] + plane.Offset * w;
    for (int i = 0; i < 3; ++i) v[i] -= 2.0 * s * n[i];
}

} // namespace

int Flow3D_Face_Count() {
    const PST_Flow_3D& f = PST.Flow3D;
    // A face needs a flag and three reals, so ten reals allow three faces; a negative nTria gives
    // 0.
    return std::max(0, std::min({f.nTria, f.Tria_Flag.Count(), f.Tria_Real.Count() / 3}));
}

const Model* Flow3D_Symmetry_Model(int k) {
    if (k < 1 || k > PST.nSYMM || k > PST.SYMM.Upper() || k < PST.SYMM.Lower()) return nullptr;
    const Model& m = PST.SYMM(k);
    // Guarantees the first point and normal that Flow3D_Last_Copy reads.
    if (m.V3.nXYZ < 1 || m.V3.XYZ.Count() < 3 || m.T3.nFace < 1 || m.T3.Norm.Count() < 3) return nullptr;
    return &m;
}

bool Flow3D_Last_Copy(const double* xyz, int np, int faces, int copies, std::vector<double>& points,
                      std::vector<double>& normals) {
    const bool flip = PST.Mirror.Flip == 1;
    const Model* symmetry = Flow3D_Symmetry_Model(flip || PST.nSYMM < 2 ? 1 : 2);
    if (symmetry == nullptr) return false;
    double rot[16];
    Mat_Rotation(2, PST.Mirror.P, PST.Mirror.P + 3, flip ? -PST.Mirror.Angl : PST.Mirror.Angl, rot);
    points.assign(xyz, xyz + 3 * static_cast<std::size_t>(std::max(np, 0)));
    const double* norm = PST.Flow3D.Tria_Real.Data();
    // Reads 3 * faces values, so faces must not exceed Flow3D_Face_Count.
    normals.assign(norm, norm + 3 * static_cast<std::size_t>(std::max(faces, 0)));
    double a[4] = {symmetry->V3.XYZ(1), symmetry->V3.XYZ(2), symmetry->V3.XYZ(3), 1.0};
    double b[4] = {symmetry->T3.Norm(1), symmetry->T3.Norm(2), symmetry->T3.Norm(3), 0.0};
    // Three copies take two reflections with one turn between them; one copy returns the
    // originals.
    for (int i = 1; i <= copies - 1; ++i) {
        Plane plane{};
        Plane_Set(b, a, plane);
        for (std::size_t k = 0; k < points.size(); k += 3) Flow3D_Reflect(points.data() + k, 1.0, plane);
        for (std::size_t k = 0; k < normals.size(); k += 3) Flow3D_Reflect(normals.data() + k, 0.0, plane);
        if (i < copies - 1) {
            Mat_Mul(a, rot, a, 1, 4, 4);
            Mat_Mul(b, rot, b, 1, 4, 4);
        }
    }
    return true;
}
