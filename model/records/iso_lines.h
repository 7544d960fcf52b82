// The iso module: geometry the post view draws over the body meshes of the shown step, one iso record
// per body (contour lines of the shown variable, iso surfaces, flow lines and flow surfaces, and the
// section lines of a cutting plane). The display-data builders and the section kernels fill it, the
// drawing code and the drawing export read it. It belongs to the shown step, variable and display
// mode: whatever changes one of them empties the whole module with ISO_Reset.
//
// Each record has three groups of four lists. A group has a count (entries in use), a capacity
// (entries its lists are sized for; each list holds capacity times its values per entry once grown)
// and a second running count, both kept at or below the capacity by the builders. To add m entries
// to a full group a builder raises the capacity to count + m plus a margin, grows the group to it,
// then writes the entries and raises the count.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Points: 3 coordinates and 3 normal components per point, two point lists of one word per point.
struct ISO_Point_Group {
    Array_R8 XYZ;    // 3 per point
    Array_R8 Normal; // 3 per point
    Array_I4 List1;  // 1 per point
    Array_I4 List2;  // 1 per point
    std::int32_t nPoint = 0;
    std::int32_t kPoint = 0;
    std::int32_t nPoint2 = 0; // second running count (the section kernels count point entries here)
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Segments: the two end points (numbers in the point group), 3 reals and two lists of one word.
struct ISO_Segment_Group {
    Array_I4 Ends;  // 2 per segment
    Array_R8 Value; // 3 per segment
    Array_I4 List1; // 1 per segment
    Array_I4 List2; // 1 per segment
    std::int32_t nSegment = 0;
    std::int32_t kSegment = 0;
    std::int32_t nSegment2 = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Facets: the three corners of a triangle, 3 reals, one word and 3 further reals.
struct ISO_Facet_Group {
    Array_I4 Corner; // 3 per triangle
    Array_R8 Value;  // 3 per triangle
    Array_I4 List;   // 1 per triangle
    Array_R8 Value2; // 3 per triangle
    std::int32_t nFacet = 0;
    std::int32_t kFacet = 0;
    std::int32_t nFacet2 = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// The iso data of one body. A new record has no list storage and every scalar 0. Other names of the
// lists (ISO.V3, ISO.E2, ISO.T3): Point.XYZ = V3.XYZ, Point.Normal = V3.Value (entry i the value of
// point i), Point.List1 = V3.Kind, Point.List2 = V3.Ref, Point.nPoint = V3.nXYZ; Segment.Ends = E2.Edge,
// Segment.List1 = E2.Kind, Segment.List2 = E2.Ref, Segment.nSegment = E2.nEdge; Facet.Corner = T3.Face,
// Facet.Value = T3.Color, Facet.Value2 = T3.Norm, Facet.nFacet = T3.nFace (gl/iso_lists.h).
struct ISO_Record {
    ISO_Point_Group Point;
    ISO_Segment_Group Segment;
    ISO_Facet_Group Facet;
};

using ISO_Record_Array = Typed_Array<ISO_Record>;

// One record per workpiece, upper-die and lower-die body of the shown step (the builders keep the
// arrays as long as the post-processing body arrays), and a fourth array beside the fourth body
// array. Each count equals its array's extent (0 when released).
struct ISO_Module {
    ISO_Record_Array WPCS;
    ISO_Record_Array UDIE;
    ISO_Record_Array LDIE;
    ISO_Record_Array AUX;
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nAUX = 0;
};

extern ISO_Module ISO;

// Releases the four arrays with every record's lists, in the order WPCS, UDIE, LDIE, AUX; each count
// becomes 0.
void ISO_Reset(ISO_Module& iso);

// The array family. Each routine works on the array it is given and writes the count that belongs to
// that array in ISO (nWPCS for ISO.WPCS and so on); an array outside the module has no count there.
//
// Free: releases every record's lists and the array; count := 0.
// Resize: n records; the first min(extent, n) keep every field and list (records move, their storage
//   with them), new records are empty. n equal to the extent changes nothing; n <= 0 releases.
//   count := the new extent.
// Delete: removes records i .. j and closes the gap (kept records move). Nothing happens unless the
//   array exists and 1 <= i <= j <= extent; removing every record releases the array.
//   count := the new extent.
void ISO_Free_Workpiece(ISO_Record_Array& array);
void ISO_Free_Upper_Die(ISO_Record_Array& array);
void ISO_Free_Lower_Die(ISO_Record_Array& array);
void ISO_Free_Aux(ISO_Record_Array& array);
void ISO_Resize_Workpiece(ISO_Record_Array& array, std::int32_t n);
void ISO_Resize_Upper_Die(ISO_Record_Array& array, std::int32_t n);
void ISO_Resize_Lower_Die(ISO_Record_Array& array, std::int32_t n);
void ISO_Resize_Aux(ISO_Record_Array& array, std::int32_t n);
void ISO_Delete_Workpiece(ISO_Record_Array& array, std::int32_t i, std::int32_t j);
void ISO_Delete_Upper_Die(ISO_Record_Array& array, std::int32_t i, std::int32_t j);
void ISO_Delete_Lower_Die(ISO_Record_Array& array, std::int32_t i, std::int32_t j);
void ISO_Delete_Aux(ISO_Record_Array& array, std::int32_t i, std::int32_t j);

// Copies one record into another. Every group's count, second count and flags are copied. A group
// whose count is above 0 gets lists of the source's lengths with every element (also those beyond
// the count) and the source's capacity. A group whose count is 0 or less keeps the target's lists
// and the target's capacity, so that the capacity always describes storage the target has.
void ISO_Copy_Record(const ISO_Record& source, ISO_Record& target);

// Grow a group to capacity n, keeping contents and zero-filling new elements (a list already of its
// length is left alone, n <= 0 releases the group's lists). The caller sets the capacity; the counts
// and flags are not changed.
// Points: XYZ and Normal 3n, List1 and List2 n.
void ISO_Grow_Lines(ISO_Point_Group& group, std::int32_t n);
// Segments: Ends 2n, Value 3n, List1 and List2 n.
void ISO_Grow_Segments(ISO_Segment_Group& group, std::int32_t n);
// Facets: Corner 3n, Value 3n, List n, Value2 3n.
void ISO_Grow_Triangles(ISO_Facet_Group& group, std::int32_t n);
