// A small slice scene built in code for the section drawers and pick passes: post-processing window 1
// (view box -10..10 in x and y, identity view) showing step 1 of a one-stage result with the slice on.
// The stage lists workpiece 1, upper die 3 and lower die 1, each shown and opaque, each with a section
// record: a square of side 1 in the plane z = 0 around its own centre node,
//   nodes 1-4 the corners (kind 2) and node 5 the centre (kind 1), node i carrying the value 10 i;
//   edges 1-4 the sides (kind 2) and edges 5-8 the spokes to the centre (kind 1);
//   faces 1-4 the fan around the centre, active, facing flag 1, normal (0, 0, 1).
// The workpiece square has its lower-left corner at (0, 0), the upper die's at (2, 0), the lower
// die's at (4, 0).
#pragma once

#include "model_fixtures.h"

#include "base/vector.h"

#include "gl/color_textures.h"
#include "gl/frame_list.h"
#include "gl/gl_state.h"
#include "model/post_view/color_maps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace section_fixture {

// Fills a section record with the square of the header, its lower-left corner at (x, y).
inline void Square_Section(CUT_Section& s, double x, double y) {
    s.V3.nXYZ = s.V3.kXYZ = 5;
    CUT_Grow_Section_V3(s.V3, 5);
    s.IP.nIP = s.IP.kIP = 5;
    CUT_Grow_Section_IP(s, 5);
    const double p[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}};
    for (int i = 1; i <= 5; ++i) {
        s.V3.XYZ(3 * i - 2) = x + p[i - 1][0];
        s.V3.XYZ(3 * i - 1) = y + p[i - 1][1];
        s.V3.XYZ(3 * i) = 0;
        s.V3.Type(i) = i <= 4 ? 2 : 1;
        s.V3.Show(i) = 1;
        s.IP.Scal(i) = 10.0 * i;
    }
    s.E2.nEdge = s.E2.kEdge = 8;
    CUT_Grow_Section_E2(s.E2, 8);
    for (int e = 1; e <= 4; ++e) {
        s.E2.Edge(2 * e - 1) = e, s.E2.Edge(2 * e) = e % 4 + 1, s.E2.Type(e) = 2;
        s.E2.Edge(2 * (e + 4) - 1) = e, s.E2.Edge(2 * (e + 4)) = 5, s.E2.Type(e + 4) = 1;
    }
    s.T3.nFace = s.T3.kFace = 4;
    CUT_Grow_Section_T3(s.T3, 4);
    for (int f = 1; f <= 4; ++f) {
        s.T3.Node(3 * f - 2) = f, s.T3.Node(3 * f - 1) = f % 4 + 1, s.T3.Node(3 * f) = 5;
        s.T3.Norm(3 * f - 2) = 0, s.T3.Norm(3 * f - 1) = 0, s.T3.Norm(3 * f) = 1;
        s.T3.Type(f) = 1;
        s.T3.Show(f) = 1;
    }
}

using Section_Vertex = std::array<double, 3>;

// The vertices of the list from `first` on.
inline std::vector<Section_Vertex> Section_Vertices(const Frame_List& list, int first = 0) {
    std::vector<Section_Vertex> out;
    for (int v = first; v < list.Vertex_Count(); ++v)
        out.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1], list.Vertex[3 * v + 2]});
    return out;
}

inline std::array<int, 3> Color_Of(const Frame_List& list, int v) {
    return {list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]};
}

inline std::array<float, 3> Normal_Of(const Frame_List& list, int v) {
    return {list.Normal[3 * v], list.Normal[3 * v + 1], list.Normal[3 * v + 2]};
}

// The pick names (count and names) of vertex v.
inline std::vector<std::uint32_t> Names_Of(const Frame_List& list, int v) {
    const Frame_Names* run = nullptr;
    for (const Frame_Names& r : list.Names)
        if (r.First <= v) run = &r;
    if (run == nullptr) return {};
    return std::vector<std::uint32_t>(run->Name, run->Name + run->Count);
}

// The state the frame list leaves when its items are replayed from the default state between passes.
struct Replayed_State {
    bool Enabled[16] = {};
    bool Smooth = false;
    std::int32_t Texture = 0;
    float Line_Width = 1, Point_Size = 1;
};

inline Replayed_State Replay(const Frame_List& list, float line_width) {
    Replayed_State st;
    st.Enabled[static_cast<int>(Frame_Cap::Light_0)] = true;
    st.Line_Width = st.Point_Size = line_width;
    for (const Frame_Item& it : list.Items) {
        switch (it.What) {
        case Frame_Item::Kind::Enable:
            st.Enabled[static_cast<int>(it.Cap)] = true;
            break;
        case Frame_Item::Kind::Disable:
            st.Enabled[static_cast<int>(it.Cap)] = false;
            break;
        case Frame_Item::Kind::Shade:
            st.Smooth = it.Smooth;
            break;
        case Frame_Item::Kind::Texture_1D:
            st.Texture = it.Texture_Name;
            break;
        case Frame_Item::Kind::Line_Width:
            st.Line_Width = it.Size;
            break;
        case Frame_Item::Kind::Point_Size:
            st.Point_Size = it.Size;
            break;
        default:
            break;
        }
    }
    return st;
}

inline bool On(const Replayed_State& st, Frame_Cap cap) { return st.Enabled[static_cast<int>(cap)]; }

// The draw items of one primitive, in order.
inline std::vector<const Frame_Item*> Draws(const Frame_List& list, Frame_Primitive primitive) {
    std::vector<const Frame_Item*> out;
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Draw && it.Primitive == primitive) out.push_back(&it);
    return out;
}

class Section_Scene : public ::testing::Test {
protected:
    static constexpr std::int32_t WINDOW = 1;

    void SetUp() override {
        Reset();
        Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        const double box[6] = {-10, -10, 10, 10, -10, 10};
        std::copy(box, box + 6, w.View_Box);

        PST_Resize_PROC(PST.PROC, 1);
        PST_Resize_Model_List(PST.PROC(1).Models, 3);
        PST.PROC(1).nMODL = 3;
        const std::int32_t entries[3][5] = {{30, 1, 10, 20, 30}, {34, 3, 40, 50, 60}, {38, 1, 70, 80, 90}};
        for (int k = 1; k <= 3; ++k) {
            PST_Stage_Model& e = Entry(k);
            e.Kind = entries[k - 1][0];
            e.Index = entries[k - 1][1];
            e.Display_Word = Model_Word(1, 0);
            for (int c = 0; c < 3; ++c) e.Color[c] = static_cast<std::uint8_t>(entries[k - 1][2 + c]);
        }
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = PST.Step.Current = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, 0);
        PST.Cut_Word = 1;
        PST.Variable = Model_Word(12, 0);

        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT_Resize_Array2(CUT.UDIE, 3);
        CUT_Resize_Array3(CUT.LDIE, 1);
        Square_Section(CUT.WPCS(1), 0, 0);
        for (int i = 1; i <= 3; ++i) Square_Section(CUT.UDIE(i), 2, 0);
        Square_Section(CUT.LDIE(1), 4, 0);
    }

    void TearDown() override { Reset(); }

    static void Reset() {
        fixtures::Reset_Modules();
        PST.Die_Mode = 0;
        PST.Contour_Display = 0;
        PST.Variable = 0;
        Color_Map_Current = 0;
        Color_Set_Defaults(0);
        GL_Line_Width = 1.0f;
    }

    static PST_Stage_Model& Entry(int k) { return PST.PROC(1).Models(k); }
    static Window_View& View() { return MDI.MDI_Table(WINDOW); }
};

} // namespace section_fixture
