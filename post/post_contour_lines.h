// Contour (iso) lines of the shown result variable on the surface of one body of the shown step, and
// what they share with the iso surfaces inside the body (post/post_iso_surfaces.h): the entry tests,
// the iso values, the cutting of an edge and the growth of the iso record.
//
// Iso values (ISO_Levels): PST.Level(1 .. PST.nLevel). While the shown variable's range mode is local,
// global or user (PST.Contour_Mode 0 to 2) they are rebuilt before each body from the current legend:
// n = the band count of the map (Color_Map[Color_Map_Current].nBand, the legend's contour levels),
// value i = first + i * (last - first) / (n + 1) for i = 1 .. n, first and last the map's first and
// last stops, so the n values lie strictly inside the legend and split it into n + 1 equal parts (a
// legend from 0 to 1 with 11 bands gives 1/12 .. 11/12). Any other mode uses the table as it stands.
// The legend's own counts and labels are never changed here, and nothing reads PST.nLevel as a legend
// count, so the table serves the iso values alone.
//
// A node value equal to a level counts as above it: an edge is cut when one end lies below the level
// and the other at or above it. So each crossing of a face is found exactly once, a line passing
// through a node (or within rounding of its value) meets that node exactly, the lines over
// neighbouring faces join, and no face gives
// a piece that its neighbour does not continue. A piece that would shrink to one node (the level
// touching a face at a corner) is left out. The point on an edge is interpolated from its lower end
// to its upper end whichever face cuts it, so both faces of an edge give the same point.
//
// Faces and cells whose node numbers lie outside the body's nodes (1 .. V3.nXYZ, each with a value:
// at most R1.nVal) or whose values are not finite are skipped, as are counts beyond the lists that
// should hold them. Nothing is reported.
#pragma once

#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>
#include <utility>

// The iso lines of the body, appended to its record (the preparation clears it first; calling twice
// appends a second copy). Nothing happens for a body without values or whose value range
// (Value_Min .. Value_Max) spans less than 1e-4, without a current legend, for a legend whose first
// and last stops differ by less than 1e-4, or without iso values.
//
// Triangles come first, then quadrilaterals, each in face order and, within a face, by iso value.
// A face counts when its type (T3.Type, Q4.Type) is above 0. A triangle crossed by a level gives two
// points and a segment. A quadrilateral is cut as the triangles (1, 2, 3) and (1, 3, 4): its edges are
// cut in the order (1, 2), (2, 3), the diagonal (3, 1), (3, 4), (4, 1); three points give a line of
// two segments through the diagonal point, four points (corners 1 and 3 on one side, 2 and 4 on the
// other) two separate segments, two points one segment.
//
// Points: coordinates XYZ, value Normal(p) = the iso value, kind List1 = 1, edge List2 = the body edge
// the point lies on (entry k of the face's edge list for its k-th side, 0 on the diagonal of a
// quadrilateral; 0 also for a face beyond the edge list). Segments: ends, kind List1 = 1, face List2 =
// the triangle or quadrilateral number.
// The record's own lines are points and segments 1 .. n: nPoint2 and nSegment2 are set equal to the
// counts, as the section cutting appends behind them. Groups grow to the count needed plus
// E2.nEdge (at least doubling, so that a body needs few growth steps).
void Pst_Contour_Body(const Model& body, ISO_Record& record);

// The nodes the iso routines may read of a body: nodes 1 .. nNode, each with coordinates and a value.
struct ISO_Body_Field {
    const double* XYZ = nullptr;   // node k at XYZ[3k - 3 .. 3k - 1]
    const double* Value = nullptr; // node k at Value[k - 1]
    std::int32_t nNode = 0;
};

// The entry tests of Pst_Contour_Body and the iso surfaces and the rebuild of the iso values. False
// when there is nothing to do; otherwise `field` holds the body's usable nodes and the levels are
// PST.Level(1 .. count).
bool ISO_Body_Levels(const Model& body, ISO_Body_Field& field, std::int32_t& count);

// The legend's part of those tests and the rebuild of the iso values, shared with the contour lines of
// the cutting-plane sections so that both lie at the same levels: false without a current legend, for
// one whose first and last stops differ by less than 1e-4, or without iso values; else the levels are
// PST.Level(1 .. count).
bool ISO_Legend_Levels(std::int32_t& count);

// Triangles to cut into iso lines: corners Node[3(j-1) .. 3j-1] and type Type[j-1] of triangle j = 1 ..
// nFace (type 0 or less left out), and for the triangles 1 .. nEdge_Face the body edges of their sides
// in Edge (nullptr: none, every point gets edge 0).
struct ISO_Triangle_List {
    const std::int32_t* Node = nullptr;
    const std::int32_t* Type = nullptr;
    const std::int32_t* Edge = nullptr;
    std::int32_t nFace = 0;
    std::int32_t nEdge_Face = 0;
};

// The triangle part of Pst_Contour_Body on any triangle list over the field: every triangle crossed by
// a level gives two points and a segment (segment List2 the triangle number), appended behind the
// record's counts, groups grown as ISO_Reserve_Points says.
void ISO_Contour_Triangles(const ISO_Triangle_List& triangles, const ISO_Body_Field& field,
                           std::int32_t nlevel, ISO_Record& record, std::int32_t step);

// Whether node k of the field may be used.
inline bool ISO_Node_Ok(const ISO_Body_Field& field, std::int32_t k) { return k >= 1 && k <= field.nNode; }

// A point where a level crosses an edge: its coordinates and the node it lies on (0 inside the edge).
struct ISO_Cut_Point {
    double X[3];
    std::int32_t Node;
};

// Where the level crosses the edge from node a (value va) to node b (value vb): the end below the
// level (Low), the one at or above it (High), the fraction T from Low to High, and the node the cut is
// taken at (Node, 0 inside the edge: see ISO_Cut_Edge). False when both ends lie on one side.
struct ISO_Edge_Place {
    std::int32_t Low, High, Node;
    double T;
};
inline bool ISO_Place_Cut(std::int32_t a, std::int32_t b, double va, double vb, double level,
                          ISO_Edge_Place& c) {
    if ((va >= level) == (vb >= level)) return false;
    if (va >= level) std::swap(a, b), std::swap(va, vb);
    // A cut this close to an end of its edge (as a fraction of the edge) is taken at that end's node.
    constexpr double at_node = 1e-10;
    c.Low = a, c.High = b;
    c.T = (level - va) / (vb - va);
    c.Node = c.T <= at_node ? a : c.T >= 1 - at_node ? b : 0;
    return true;
}

// Cuts the edge between nodes a and b (both usable) at the level; false when both ends lie on the
// same side of it. The point is a node itself (and says so) when the level meets that node's value
// to within 1e-10 of the edge's value difference.
bool ISO_Cut_Edge(const ISO_Body_Field& field, std::int32_t a, std::int32_t b, double level,
                  ISO_Cut_Point& p);

// Makes room for m more points, segments or triangles: when the count plus m exceeds the capacity (or
// the storage of the group's lists), the capacity becomes the count plus m plus the larger of `step`
// and that sum, and the lists grow to it. A negative count is taken as 0.
void ISO_Reserve_Points(ISO_Point_Group& group, std::int32_t m, std::int32_t step);
void ISO_Reserve_Segments(ISO_Segment_Group& group, std::int32_t m, std::int32_t step);
void ISO_Reserve_Triangles(ISO_Facet_Group& group, std::int32_t m, std::int32_t step);

// Appends one point (room reserved): coordinates, value, kind and edge; returns its number.
std::int32_t ISO_Append_Point(ISO_Point_Group& group, const double* x, double value, std::int32_t kind,
                              std::int32_t edge);
