/*
 * Resets and resizes the process-wide hidden-line drawing model. HDN_Resize cuts the lists to the
 * n-counts, so these must be final before it runs. Work on grid cells is handed to the bucket
 * grid's routines, since both grids use the same cell type.
 */
#include "mesh/hidden_line_records.h"
#include "base/group_length.h"

#include <climits>
#include <cstdint>

#include "mesh/bucket_grid.h"
#include "platform/fatal.h"

HDN_Module HDN;

void HDN_Clear(HDN_Module& hdn) {
    HDN_Free_Grid_Cells(hdn.Cell);
    // The member initialisers define the empty state, so a field added to the record is reset here
    // through its default.
    hdn = HDN_Module();
}

void HDN_Resize(HDN_Module& hdn) {
    HDN_V3& v = hdn.V3;
    Array_Resize_R8(v.XYZ, Group_Length(3, v.nXYZ));
    Array_Resize_I1(v.Vertex_Flag, v.nXYZ);

    HDN_E2& e = hdn.E2;
    Array_Resize_I4(e.Edge, Group_Length(2, e.nEdge));
    e.Edge_RGB.Resize(Group_Length(3, e.nEdge));
    Array_Resize_I1(e.Edge_Flag, e.nEdge);

    HDN_T3& t = hdn.T3;
    Array_Resize_I4(t.Face, Group_Length(3, t.nFace));
    Array_Resize_R8(t.Face_Range, Group_Length(5, t.nFace));
    Array_Resize_I1(t.Face_Flag, t.nFace);

    HDN_L2& l = hdn.L2;
    Array_Resize_R8(l.Segment, Group_Length(4, l.nLine));
    l.Segment_RGB.Resize(Group_Length(3, l.nLine));
}

void HDN_Resize_Grid_Cells(Grid_Cell_Array& cells, int n) { Bucket_Resize_Cells(cells, n); }

void HDN_Free_Grid_Cells(Grid_Cell_Array& cells) { Bucket_Free_Cells(cells); }

void HDN_Copy_Grid_Cell(const Grid_Cell& source, Grid_Cell& target) { Bucket_Copy_Cell(source, target); }
