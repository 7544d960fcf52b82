/*
 * Checks how the HDN record is sized, emptied and given grid cells. Fill_Record sets the counts
 * first, lets HDN_Resize allocate the four geometry groups from them, and then adds labels, grid
 * cells and scratch lists by separate calls. The clear test and the grid cell test start from that
 * filled record, while the resize test sets its own counts on a fresh one.
 */
#include "mesh/hidden_line_records.h"

#include <gtest/gtest.h>

#include "base/vector.h"

namespace {

// A record with something in every group, the grid and the scratch lists.
void Fill_Record(HDN_Module& h) {
    h.V3.nXYZ = h.V3.kXYZ = 4;
    h.E2.nEdge = h.E2.kEdge = 3;
    h.T3.nFace = h.T3.kFace = 2;
    h.L2.nLine = h.L2.kLine = 5;
    // The counts must be set before this call: three edges give nine colour entries, which is what
    // makes Edge_RGB(9) on the next line a valid element.
    HDN_Resize(h);
    h.E2.Edge_RGB(9) = 255;
    Array_Resize_R4(h.Label_Value, 2);
    h.Label_Flag.Resize(2);
    Array_Resize_Chr(h.Label_Text, 2);
    h.Label_Text(1).Set("Caption");
    h.nLabel = h.kLabel = 2;
    for (double& r : h.Range) r = 3;
    h.Aux[0] = h.Aux[1] = 4;
    h.scale = 25;
    h.Attr[1] = 7;
    h.Switch = 0;
    h.Bmin[0] = h.Bmin[1] = 0;
    h.Bmax[0] = h.Bmax[1] = 1;
    h.Bdim[0] = h.Gdim[0] = 0.5;
    h.nGx = h.nGy = 2;
    h.nGrid = 4;
    HDN_Resize_Grid_Cells(h.Cell, h.nGrid);
    // Each cell holds its own number as its single entry, so a later test can tell which cell it
    // is looking at.
    for (int c = 1; c <= 4; ++c) Grid_Cell_Add_Entry(h.Cell(c), c);
    Array_Resize_I4(h.Work.List1, 3);
    Array_Resize_R8(h.Work.Key, 3);
    h.Work.nWork = 3;
}

} // namespace

TEST(HDN_Record, ClearReleasesEverythingAndRestoresTheEmptyExtent) {
    // The shared record is used here instead of a local one; the clear also leaves it empty for
    // later users.
    HDN_Module& h = HDN;
    Fill_Record(h);
    HDN_Clear(h);
    EXPECT_FALSE(h.V3.XYZ.Allocated() || h.V3.Vertex_Flag.Allocated() || h.E2.Edge.Allocated() ||
                 h.E2.Edge_RGB.Allocated() || h.E2.Edge_Flag.Allocated() || h.T3.Face.Allocated() ||
                 h.T3.Face_Range.Allocated() || h.T3.Face_Flag.Allocated() || h.L2.Segment.Allocated() ||
                 h.L2.Segment_RGB.Allocated() || h.Label_Value.Allocated() || h.Label_Flag.Allocated() ||
                 h.Label_Text.Allocated() || h.Cell.Allocated() || h.Work.List1.Allocated() ||
                 h.Work.Key.Allocated());
    // Fill_Record gives every count in this sum a positive value, so a single one left uncleared
    // makes it non-zero.
    EXPECT_EQ(h.V3.nXYZ + h.V3.kXYZ + h.E2.nEdge + h.E2.kEdge + h.T3.nFace + h.T3.kFace + h.L2.nLine +
                  h.L2.kLine + h.nLabel + h.kLabel + h.nGx + h.nGy + h.nGrid + h.Work.nWork,
              0);
    // Minimum above maximum marks an empty extent: the first point taken in by min and max
    // replaces both ends.
    const double range[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(h.Range[k], range[k]) << k;
    EXPECT_EQ(h.Aux[0], 0.0);
    EXPECT_EQ(h.Aux[1], 0.0);
    EXPECT_EQ(h.scale, 1.0);
    EXPECT_EQ(h.Attr[0] + h.Attr[1] + h.Attr[2], 0);
    EXPECT_EQ(h.Switch, 1);
    EXPECT_EQ(h.Bmin[0], HUGE_R8);
    EXPECT_EQ(h.Bmax[1], -HUGE_R8);
    EXPECT_EQ(h.Bdim[0], 0.0);
    EXPECT_EQ(h.Gdim[0], 0.0);
}

TEST(HDN_Record, ResizeSizesTheFourGroupsByTheirCountsOnly) {
    HDN_Module h;
    h.V3.nXYZ = 2;
    h.E2.nEdge = 3;
    h.T3.nFace = 4;
    h.L2.nLine = 5;
    h.nLabel = 6;
    HDN_Resize(h);
    // Array lengths are the count times the entries per item: 3 per node, 2 and 3 per edge, 3 and
    // 5 per face, 4 and 3 per line.
    EXPECT_EQ(h.V3.XYZ.Count(), 6);
    EXPECT_EQ(h.V3.Vertex_Flag.Count(), 2);
    EXPECT_EQ(h.E2.Edge.Count(), 6);
    EXPECT_EQ(h.E2.Edge_RGB.Count(), 9);
    EXPECT_EQ(h.E2.Edge_Flag.Count(), 3);
    EXPECT_EQ(h.T3.Face.Count(), 12);
    EXPECT_EQ(h.T3.Face_Range.Count(), 20);
    EXPECT_EQ(h.T3.Face_Flag.Count(), 4);
    EXPECT_EQ(h.L2.Segment.Count(), 20);
    EXPECT_EQ(h.L2.Segment_RGB.Count(), 15);
    EXPECT_FALSE(h.Label_Text.Allocated()); // labels are not the routine's
    EXPECT_EQ(h.V3.kXYZ, 0);

    // Contents are kept; colours are whole bytes.
    h.E2.Edge_RGB(9) = 255;
    h.L2.Segment(20) = 1.5;
    // Growing from three to four edges adds colour entries 10 to 12, which must read 0 while entry
    // 9 survives the move.
    h.E2.nEdge = 4;
    h.L2.nLine = 6;
    HDN_Resize(h);
    EXPECT_EQ(h.E2.Edge_RGB(9), 255);
    EXPECT_EQ(h.E2.Edge_RGB(12), 0);
    EXPECT_EQ(h.L2.Segment(20), 1.5);

    // A count of zero releases the arrays of its group.
    h.V3.nXYZ = h.E2.nEdge = h.T3.nFace = h.L2.nLine = 0;
    HDN_Resize(h);
    EXPECT_FALSE(h.V3.XYZ.Allocated() || h.V3.Vertex_Flag.Allocated() || h.E2.Edge.Allocated() ||
                 h.E2.Edge_RGB.Allocated() || h.E2.Edge_Flag.Allocated() || h.T3.Face.Allocated() ||
                 h.T3.Face_Range.Allocated() || h.T3.Face_Flag.Allocated() || h.L2.Segment.Allocated() ||
                 h.L2.Segment_RGB.Allocated());
}

TEST(HDN_Record, GridCellsResizeCopyAndFreeAsTheBucketCells) {
    HDN_Module h;
    Fill_Record(h);
    // Resizing to the present count must leave the cells' entry lists where they are, which
    // comparing the address shows and comparing values would not.
    const int* kept = h.Cell(2).Entry.Data();
    HDN_Resize_Grid_Cells(h.Cell, 4);
    EXPECT_EQ(h.Cell(2).Entry.Data(), kept);
    // Shrinking drops cells 3 and 4 and keeps the leading ones with their entries.
    HDN_Resize_Grid_Cells(h.Cell, 2);
    ASSERT_EQ(h.Cell.Count(), 2);
    EXPECT_EQ(h.Cell(2).nEntry, 1);
    EXPECT_EQ(h.Cell(2).Entry(1), 2);

    Grid_Cell target;
    HDN_Copy_Grid_Cell(h.Cell(1), target);
    EXPECT_EQ(target.nEntry, 1);
    // The copy takes over the spare room too, not just the one entry in use.
    EXPECT_EQ(target.Entry.Count(), h.Cell(1).Entry.Count());
    EXPECT_EQ(target.Entry(1), 1);

    HDN_Resize_Grid_Cells(h.Cell, 0);
    EXPECT_FALSE(h.Cell.Allocated());
    HDN_Resize_Grid_Cells(h.Cell, 3);
    HDN_Free_Grid_Cells(h.Cell);
    EXPECT_FALSE(h.Cell.Allocated());
}
