#include "base/tess_driver.h"

#include <climits>

#include "base/array_ops.h"
#include "base/ear_cut.h"
#include "base/tess_ear_cut.h"
#include "base/tess_flip.h"
#include "base/tess_mesh.h"
#include "base/vector.h"
#include "platform/fatal.h"

namespace {

constexpr int MAX_FLIP_PASSES = 10;
constexpr double WORKING_BOX = 100.0;

// Leaves the working record empty however the tessellation ends, so that a stopped run cannot
// disturb the next one.
struct Tess_Reset_On_Exit {
    Tess_Reset_On_Exit() = default;
    Tess_Reset_On_Exit(const Tess_Reset_On_Exit&) = delete;
    Tess_Reset_On_Exit& operator=(const Tess_Reset_On_Exit&) = delete;
    ~Tess_Reset_On_Exit() { Tess_Reset(); }
};

} // namespace

void Tess_Normalise(Array_I4& ring_node, const double* pts, int n, int m) {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0, sx = 1.0, sy = 1.0;
    Earcut_Box(pts, n, xmin, xmax, ymin, ymax);
    Earcut_Box_Scale(xmin, xmax, ymin, ymax, WORKING_BOX, sx, sy);
    Tess_Mesh_V2& v2 = Tess.V2;
    for (int k = 1; k <= n; ++k) {
        v2.XY(2 * k - 1) = (pts[2 * k - 2] - xmin) * sx;
        v2.XY(2 * k) = (pts[2 * k - 1] - ymin) * sy;
        v2.Type(k) = 1;
    }
    for (int i = 1; i <= m; ++i) ring_node(i) = i;
    Tess.E2.nEdge = m;
    Tess.T3.nFace = 0;
}

void Tess_Boundary_Edges(const Array_I4& ring_node, Array_I4& ring_edge) {
    Tess_Mesh& r = Tess;
    const int n = r.E2.nEdge;
    for (int i = 1; i <= n; ++i) {
        const int j = i == n ? 1 : i + 1;
        ring_edge(i) = i;
        r.E2.Edge(2 * i - 1) = ring_node(i);
        r.E2.Edge(2 * i) = ring_node(j);
        r.E2.Face(2 * i - 1) = 0;
        r.E2.Face(2 * i) = 0;
        r.E2.Type(i) = 1;
        r.V2.Edge(ring_node(i)) = i;
    }
}

void Tess_Flip_All() {
    for (int pass = 1; pass <= MAX_FLIP_PASSES; ++pass) {
        int flips = 0;
        for (int i = 1; i <= Tess.E2.nEdge; ++i) {
            if (Tess.E2.Type(i) < 0) continue;
            int counter = 0;
            Tess_Flip_Edge(i, counter);
            if (counter > 0) ++flips;
        }
        if (flips == 0) break;
    }
}

void Tess_Polygon(const double* pts, int n, int* tri, int& count) {
    count = 0;
    Tess_Reset();
    Tess_Reset_On_Exit reset_on_exit;

    if (n < 3) {
        // Nothing to cut: the ear cutting only reports the short polygon.
        Tess.V2.nXYZ = n;
        Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge);
        return;
    }
    // Beyond this the record's arrays could not be counted, let alone stored.
    if (n > INT_MAX / 4) Fatal_Stop("Out of memory (Typed_Array)");

    Array_Resize_I4(Tess_Ring_Node, n);
    Array_Resize_I4(Tess_Ring_Edge, n);
    // Exact counts of a triangulated simple polygon: n sides and n - 3 diagonals, n - 2 triangles.
    Tess.V2.nXYZ = n;
    Tess.E2.nEdge = 2 * n - 3;
    Tess.T3.nFace = n - 2;
    Tess_Mesh_Resize(Tess);

    Tess_Normalise(Tess_Ring_Node, pts, n, n);
    Tess_Boundary_Edges(Tess_Ring_Node, Tess_Ring_Edge);
    Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge);
    Tess_Flip_All();

    Array_Free_I4(Tess_Ring_Node);
    Array_Free_I4(Tess_Ring_Edge);
    count = Tess.T3.nFace;
    Array_Copy_I4(Tess.T3.Face.Data(), tri, 3 * count);
    Tess_Mesh_Free(Tess);
}
