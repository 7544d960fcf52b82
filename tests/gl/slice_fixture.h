// A small post view for the slice tests: one post-processing window with the identity view (view
// coordinates = model coordinates) over the square -10 .. 10, one step of stage 1 with the slice on,
// the legend of map 1 spread over 0 .. 1, and helpers that add bodies with their section and iso
// records and stage entries, and read a frame list back.
#pragma once

#include "../post_view_fixture.h"

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace slice_test {

constexpr int WINDOW = post_view::WINDOW;
enum Body_Kind { WPCS = 1, UDIE = 2, LDIE = 3 };

inline void Reset_All() { post_view::Reset_Post_Records(); }

// The view looks down -z: the sections face the viewer while CUT.Normal is (0, 0, -1).
inline Window_View& Set_Up_View() {
    Reset_All();
    Window_View& view = post_view::Set_Up_Post_Window();
    const double box[6] = {-10, -10, 10, 10, -10, 10};
    std::copy(box, box + 6, view.View_Box);
    PST.Kind = 3;
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = 0.0;
    map.Stop[map.nStop] = 1.0;
    Color_Set_Defaults(2);
    Pixel_Size = 1e-6;
    Symbol_Size = 1e6;
    return view;
}

// The legend colour of a value, as bytes.
inline std::array<std::uint8_t, 3> Legend_Bytes(double value) {
    double r = 0, g = 0, b = 0, a = 1;
    Result_Value_To_Color(value, r, g, b, a);
    auto byte = [](double c) { return static_cast<std::uint8_t>(std::lround(c * 255.0)); };
    return {byte(r), byte(g), byte(b)};
}

// A section record of nodes (x, y, z, kind, value, vector) and a face count.
struct Section_Node {
    double x, y, z;
    int kind;
    double value;
    double dx, dy, dz;
};

inline void Fill_Section(CUT_Section& s, const std::vector<Section_Node>& nodes, int faces) {
    const int n = static_cast<int>(nodes.size());
    s.V3.kXYZ = s.IP.kIP = n;
    CUT_Grow_Section_V3(s.V3, n);
    CUT_Grow_Section_IP(s, n);
    for (int i = 1; i <= n; ++i) {
        const Section_Node& p = nodes[i - 1];
        s.V3.XYZ(3 * i - 2) = p.x, s.V3.XYZ(3 * i - 1) = p.y, s.V3.XYZ(3 * i) = p.z;
        s.V3.Type(i) = p.kind;
        s.V3.Show(i) = 1;
        s.IP.Scal(i) = p.value;
        s.IP.Vect(3 * i - 2) = p.dx, s.IP.Vect(3 * i - 1) = p.dy, s.IP.Vect(3 * i) = p.dz;
    }
    s.V3.nXYZ = s.IP.nIP = n;
    s.T3.kFace = faces;
    CUT_Grow_Section_T3(s.T3, faces);
    for (int f = 1; f <= faces; ++f) s.T3.Type(f) = 1;
    s.T3.nFace = faces;
}

// An iso point: coordinates, value or colour (three entries), drawn flag.
struct Iso_Point {
    double x, y, z;
    std::array<double, 3> data;
    int flag = 1;
};
struct Iso_Segment {
    int a, b;
    std::array<double, 3> colour;
    int flag = 1;
};

// An iso record whose own part is `own_points` / `own_segments` and whose section part follows. With
// `contour` a point's data[0] is its value (entry i), else data is its colour (entries 3i-2 .. 3i).
inline void Fill_Iso(ISO_Record& r, bool contour, const std::vector<Iso_Point>& own_points,
                     const std::vector<Iso_Point>& section_points,
                     const std::vector<Iso_Segment>& own_segments,
                     const std::vector<Iso_Segment>& section_segments) {
    std::vector<Iso_Point> points = own_points;
    points.insert(points.end(), section_points.begin(), section_points.end());
    std::vector<Iso_Segment> segments = own_segments;
    segments.insert(segments.end(), section_segments.begin(), section_segments.end());
    const int np = static_cast<int>(points.size()), ns = static_cast<int>(segments.size());
    r.Point.kPoint = np;
    ISO_Grow_Lines(r.Point, np);
    for (int i = 1; i <= np; ++i) {
        const Iso_Point& p = points[i - 1];
        r.Point.XYZ(3 * i - 2) = p.x, r.Point.XYZ(3 * i - 1) = p.y, r.Point.XYZ(3 * i) = p.z;
        if (contour)
            r.Point.Normal(i) = p.data[0];
        else
            for (int k = 0; k < 3; ++k) r.Point.Normal(3 * i - 2 + k) = p.data[k];
        r.Point.List1(i) = p.flag;
    }
    r.Point.nPoint = static_cast<int>(own_points.size());
    r.Point.nPoint2 = np;
    r.Segment.kSegment = ns;
    ISO_Grow_Segments(r.Segment, ns);
    for (int s = 1; s <= ns; ++s) {
        const Iso_Segment& g = segments[s - 1];
        r.Segment.Ends(2 * s - 1) = g.a, r.Segment.Ends(2 * s) = g.b;
        for (int k = 0; k < 3; ++k) r.Segment.Value(3 * s - 2 + k) = g.colour[k];
        r.Segment.List1(s) = g.flag;
    }
    r.Segment.nSegment = static_cast<int>(own_segments.size());
    r.Segment.nSegment2 = ns;
}

// Adds a body of a kind with an empty section and iso record, and a stage entry with the display word
// (low, high); returns the body's number in its arrays.
inline int Add_Body(Body_Kind kind, std::int16_t low, std::int16_t high) {
    Model_Array* bodies[] = {nullptr, &PST.WPCS, &PST.UDIE, &PST.LDIE};
    std::int32_t* counts[] = {nullptr, &PST.nWPCS, &PST.nUDIE, &PST.nLDIE};
    const int index = *counts[kind] + 1;
    Model_Array_Resize(*bodies[kind], *counts[kind], index);
    if (kind == WPCS) {
        CUT_Resize_Array1(CUT.WPCS, index);
        ISO_Resize_Workpiece(ISO.WPCS, index);
    } else if (kind == UDIE) {
        CUT_Resize_Array2(CUT.UDIE, index);
        ISO_Resize_Upper_Die(ISO.UDIE, index);
    } else {
        CUT_Resize_Array3(CUT.LDIE, index);
        ISO_Resize_Lower_Die(ISO.LDIE, index);
    }
    PST_Stage& stage = PST.PROC(1);
    const int k = stage.nMODL + 1;
    PST_Resize_Model_List(stage.Models, k);
    PST_Stage_Model& entry = stage.Models(k);
    entry.Kind = kind == WPCS ? 30 : (kind == UDIE ? 34 : 38);
    entry.Index = index;
    entry.Display_Word = Model_Word(low, high);
    stage.nMODL = k;
    return index;
}

inline Model& Body(Body_Kind kind, int n) {
    return kind == WPCS ? PST.WPCS(n) : (kind == UDIE ? PST.UDIE(n) : PST.LDIE(n));
}
inline CUT_Section& Section(Body_Kind kind, int n) {
    return kind == WPCS ? CUT.WPCS(n) : (kind == UDIE ? CUT.UDIE(n) : CUT.LDIE(n));
}
inline ISO_Record& Iso(Body_Kind kind, int n) {
    return kind == WPCS ? ISO.WPCS(n) : (kind == UDIE ? ISO.UDIE(n) : ISO.LDIE(n));
}

// The vertices of the list's draw items of one primitive.
struct Vertex {
    double x, y, z;
    std::array<std::uint8_t, 3> rgb;
};
inline std::vector<Vertex> Vertices(const Frame_List& list, Frame_Primitive primitive) {
    std::vector<Vertex> out;
    for (const Frame_Item& it : list.Items) {
        if (it.What != Frame_Item::Kind::Draw || it.Primitive != primitive) continue;
        for (int v = it.First; v < it.First + it.Count; ++v)
            out.push_back({list.Vertex[3 * v],
                           list.Vertex[3 * v + 1],
                           list.Vertex[3 * v + 2],
                           {list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]}});
    }
    return out;
}

// The state a list leaves: whether a cap was last enabled, the last line width and point size (0
// when never set).
struct Final_State {
    bool depth = false, lighting = false, smooth = false;
    bool depth_touched = false;
    float line_width = 0, point_size = 0;
};
inline Final_State State_After(const Frame_List& list) {
    Final_State s;
    for (const Frame_Item& it : list.Items) {
        using K = Frame_Item::Kind;
        if ((it.What == K::Enable || it.What == K::Disable) && it.Cap == Frame_Cap::Depth_Test) {
            s.depth = it.What == K::Enable;
            s.depth_touched = true;
        }
        if ((it.What == K::Enable || it.What == K::Disable) && it.Cap == Frame_Cap::Lighting)
            s.lighting = it.What == K::Enable;
        if (it.What == K::Shade) s.smooth = it.Smooth;
        if (it.What == K::Line_Width) s.line_width = it.Size;
        if (it.What == K::Point_Size) s.point_size = it.Size;
    }
    return s;
}

} // namespace slice_test
