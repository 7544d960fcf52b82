// What the positioner's two dropping drivers (mesh/positioner_flat.h for flat models,
// mesh/positioner_solid.h for solid ones) share: the private work copies of the two models, the axis
// code of a drop direction, the frame that turns a direction along no axis into +x, the moving model's
// points sorted along the drop axis, and the borrowing of the process-wide `Bucket` grid.
//
// Axis codes (`Drop_Axis`): 1 +x, -1 -x, 2 +y, -2 -y, 3 +z, -3 -z, 0 a direction along no axis, which
// the drivers turn into +x in a rotated frame; every consumer treats 0 as 1. Front marks: the drivers
// add POSITIONER_FRONT_MARK to the positive type of an item of a work copy that faces the other model,
// so a marked item's type is at least POSITIONER_FRONT; the marks never reach the caller's models.
// User-interface thread only; a driver is not re-entrant.
#pragma once

#include "base/typed_array.h"
#include "base/vector.h"
#include "mesh/model_record.h"

constexpr std::int32_t POSITIONER_FRONT_MARK = 9999;
constexpr std::int32_t POSITIONER_FRONT = 10000;

// Fills a work copy with the surface data a drop needs: the header settings (reference points, kind,
// frame, grid settings), the vertex coordinates and types, the edges and their types, the triangles'
// nodes, edges, normals and types, the quadrilaterals' nodes, edges, normals and types, and the tail
// (display words, colour, range, volume, surface counters). Each of these lists is allocated afresh to
// exactly count * stride entries (released when the count is below 1); the work copy's other lists
// keep what they held. A source list shorter than its count says leaves the rest 0.
void Positioner_Copy_Model(const Model& source, Model& work);

// Axis code of direction d: the first of |dx - 1|, |dx + 1|, |dy - 1|, |dy + 1|, |dz - 1|, |dz + 1|
// below EPS_R8 gives 1, -1, 2, -2, 3, -3; none gives 0. Each test looks at one component only.
int Positioner_Drop_Axis(const double* d);

// The coordinate (0 x, 1 y, 2 z) along which a pass with that axis code moves, and its sense (+1 or
// -1). Codes 0 and 1 give x and +1. The transverse axes follow cyclically: (k + 1) % 3, (k + 2) % 3.
inline int Positioner_Axis_Coordinate(int axis) { return axis == 0 ? 0 : (axis < 0 ? -axis : axis) - 1; }
inline int Positioner_Axis_Sense(int axis) { return axis < 0 ? -1 : 1; }

// The frame of a solid drop along d (expected of unit length), as a 4 x 4 matrix for row points
// (p' = p M, column j holding axis c(j+1) in its first three rows, fourth row and column 0):
// c1 = d; c3 = unit(d x e) and c2 = unit(c3 x d), e being the axis after the largest component of d
// (x before y before z on ties) taken cyclically. The first coordinate of p' measures p along d.
void Positioner_Drop_Frame(const double* d, double* M);

// The frame of a flat drop: the models lie in z = 0 and must stay there, with their orientation, so
// the third axis is +z and the first is the unit in-plane part of d: c1 = unit(dx, dy, 0), c2 = c3 x c1.
// `scale` is |(dx, dy)|, the in-plane distance covered per unit of travel along d (0 when d has no
// in-plane part, and then M is left as it is).
void Positioner_Flat_Drop_Frame(const double* d, double* M, double& scale);

// Replaces every vertex of m (in use or not) and every triangle normal by its image p M, then
// recomputes the range.
void Positioner_Frame_Apply(Model& m, const double* M);

// Marks the items 1 .. n of one list of m (edges or triangles: their types, unit normals and
// `corners` nodes each) whose normal (of some component at least EPS_R8) faces along d (sense +1:
// d . n >= EPS_R8) or against it (sense -1: d . n <= -EPS_R8), then the nodes of every marked item.
void Positioner_Mark_Front(Model& m, Array_I4& type, int n, const Array_R8& normals, const Array_I4& nodes,
                           int corners, const double* d, int sense);

// Moves every node in use of m by h against the unit sum of the normals of the items in use (type
// above 0) of one list of m that hold it: items 1 .. n, unit normals and `corners` nodes each as for
// Positioner_Mark_Front. A sum of length EPS_R8 or less moves nothing.
void Positioner_Shrink_Nodes(Model& m, const Array_I4& type, int n, const Array_R8& normals,
                             const Array_I4& nodes, int corners, double h);

// The sort scratch of a driver: grown on demand, released with the driver's scratch.
struct Positioner_Sort_Lists {
    Array_I4 Node_Order;  // sorted position of each point
    Array_I4 Node_Sorted; // the point at each sorted position, ascending along the drop axis
    Array_R8 Sort_Keys;   // the points' coordinates on the drop axis while sorting
};

// Sorts n points (x, y, z each, from xyz onwards) in ascending order of their coordinate on the drop
// axis of `axis` (keys within EPS_R8 count as equal): Node_Sorted(k) is the point at position k. The
// lists grow to n entries when they are shorter. One point gives the list (1).
void Positioner_Sort_Points(const double* xyz, int n, int axis, Positioner_Sort_Lists& lists);

// Borrows the `Bucket` grid for one driver call: cleared when taken and, whatever way the call ends,
// when given back.
class Positioner_Bucket_Lease {
public:
    Positioner_Bucket_Lease();
    ~Positioner_Bucket_Lease();
    Positioner_Bucket_Lease(const Positioner_Bucket_Lease&) = delete;
    Positioner_Bucket_Lease& operator=(const Positioner_Bucket_Lease&) = delete;
};

// The wait cursor and the progress dialog of a driver call: the cursor goes on at construction; at
// the end of the call, whatever way it ends, the progress dialog closes and the cursor goes off.
class Positioner_Drop_Session {
public:
    Positioner_Drop_Session();
    ~Positioner_Drop_Session();
    Positioner_Drop_Session(const Positioner_Drop_Session&) = delete;
    Positioner_Drop_Session& operator=(const Positioner_Drop_Session&) = delete;
};
