// The hidden-line drawing model: what a view shows, collected before the view is exported as a
// drawing (vertices in view coordinates, coloured edges, triangular faces, texts and the extent),
// the 2-D grid of cells over the drawing that lists the faces covering each cell, and the visible
// parts of the edges as coloured 2-D segments, which the drawing exporters write as lines.
// Every group keeps flat lists, item i at positions (i - 1) * stride + 1 ... i * stride; the n-count
// is the number of items in use and the k-count the capacity the collectors sized the lists for.
// One record per process, reset by HDN_Clear before every collection; user-interface thread only.
#pragma once

#include <cstdint>

#include "base/typed_array.h"
#include "base/vector.h"
#include "mesh/grid_cell.h"

using HDN_Byte_Array = Typed_Array<std::uint8_t>;

struct HDN_V3 {
    Array_R8 XYZ;         // 3 per vertex, view coordinates
    Array_I1 Vertex_Flag; // a state per vertex
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
};

struct HDN_E2 {
    Array_I4 Edge;           // 2 per edge: its vertices in V3
    HDN_Byte_Array Edge_RGB; // 3 per edge: red, green, blue
    Array_I1 Edge_Flag;      // the hidden-line passes, the extent and the line copy skip a negative flag
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
};

struct HDN_T3 {
    Array_I4 Face;       // 3 per face: its vertices in V3
    Array_R8 Face_Range; // 5 per face: min x, max x, min y, max y, max z, set when the faces are sorted
    Array_I1 Face_Flag;  // the grid tests and the extent skip faces with a negative flag
    std::int32_t nFace = 0;
    std::int32_t kFace = 0;
};

struct HDN_L2 {
    Array_R8 Segment;           // 4 per segment: x1, y1, x2, y2 in drawing units
    HDN_Byte_Array Segment_RGB; // 3 per segment: the colour of its edge
    std::int32_t nLine = 0;
    std::int32_t kLine = 0;
};

// Scratch lists of the hidden-line passes (Sort_Rank, Sort_Order, the further list, Sort_Key): the
// face order and the sort key per face while the faces are sorted, the face list of a cell while the
// cell is filled.
struct HDN_Work {
    Array_I4 List1;
    Array_I4 List2;
    Array_I4 List3;
    Array_R8 Key;
    std::int32_t nWork = 0;
};

struct HDN_Module {
    HDN_V3 V3;
    HDN_E2 E2;
    HDN_T3 T3;
    HDN_L2 L2;
    // Texts of the drawing (HDN.TX: legend labels and captions), written as TEXT entities.
    Array_R4 Label_Value;      // 3 per text: x, y and the text height, in view coordinates
    HDN_Byte_Array Label_Flag; // 3 per text: its colour, red, green, blue
    Array_Chr<261> Label_Text; // 1 per text: the text, a NUL, blanks
    std::int32_t nLabel = 0;   // nText
    std::int32_t kLabel = 0;   // kText
    // Extent (Box): xmin, xmax, ymin, ymax, zmin, zmax of the collected drawing, set by the face sort
    // (the unit box when nothing is taken); a body appended without the sort leaves its own box here.
    double Range[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
    // Box_Extra: the two values kept beside the box, the last appended body's Volume and Measure_2
    // (an STL solid's volume and merge tolerance). Nothing reads them.
    double Aux[2] = {};
    double scale = 1.0; // Scale: the extent the grid divided the coordinates by; L2 is multiplied back
    // Box_Bytes: three bytes kept beside the box; no body record carries them, so they stay 0.
    std::uint8_t Attr[3] = {};
    // Cull: while non-zero (as after HDN_Clear) the collectors take only faces and edges that face the
    // viewer.
    std::uint8_t Switch = 1;
    // The grid over the drawing: cells list the faces (positions in T3) that cover them.
    double Bmin[2] = {HUGE_R8, HUGE_R8};
    double Bmax[2] = {-HUGE_R8, -HUGE_R8};
    double Bdim[2] = {};
    double Gdim[2] = {};
    std::int32_t nGx = 0;
    std::int32_t nGy = 0;
    Grid_Cell_Array Cell; // cells 1 .. nGrid, numbered x fastest
    std::int32_t nGrid = 0;
    HDN_Work Work;
};

extern HDN_Module HDN;

// Releases every list of every group (each cell's entries before the cells), sets every count to 0
// and the other fields to their empty state: Range minima 1.7976931348623157e308 and maxima
// -1.7976931348623157e308, Aux 0, scale 1, Attr 0, Switch 1, the grid's box empty.
void HDN_Clear(HDN_Module& hdn);

// Resizes the lists of V3, E2, T3 and L2 to their n-counts, keeping contents: XYZ 3 nXYZ,
// Vertex_Flag nXYZ; Edge 2 nEdge, Edge_RGB 3 nEdge, Edge_Flag nEdge; Face 3 nFace, Face_Range
// 5 nFace, Face_Flag nFace; Segment 4 nLine, Segment_RGB 3 nLine. Labels, grid, scratch lists and
// the k-counts stay.
void HDN_Resize(HDN_Module& hdn);

// Gives a cell array n cells keeping the first ones with their entries, as Bucket_Resize_Cells.
void HDN_Resize_Grid_Cells(Grid_Cell_Array& cells, int n);

// Releases every cell's entries and the array.
void HDN_Free_Grid_Cells(Grid_Cell_Array& cells);

// Copies nEntry and, when positive, the source's whole Entry array into the target's, as
// Bucket_Copy_Cell.
void HDN_Copy_Grid_Cell(const Grid_Cell& source, Grid_Cell& target);
