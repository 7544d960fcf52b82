// Picks without a selection pass: hit records written straight into the pick buffer, over small
// bodies built in code in document windows of 100 x 100 pixels showing the view box -10 .. 10 (5
// pixels per unit, the origin at pixel (50, 50)), seen along -z with the identity view matrix.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/flow_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/tracking_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pick_fixture {

using Point = std::array<double, 3>;

// A body of the given nodes, edges (node pairs), triangles and quadrilaterals, all in use; corner
// order as given.
inline Model Body(const std::vector<Point>& nodes, const std::vector<std::array<int, 2>>& edges,
                  const std::vector<std::array<int, 3>>& triangles,
                  const std::vector<std::array<int, 4>>& quads = {}) {
    Model m;
    const int nv = static_cast<int>(nodes.size());
    if (nv > 0) {
        Model_Resize_V3(m, nv);
        m.V3.nXYZ = nv;
        for (int v = 1; v <= nv; ++v) {
            for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v - 2 + k) = nodes[v - 1][k];
            m.V3.Type(v) = 1;
        }
    }
    if (!edges.empty()) {
        const int n = static_cast<int>(edges.size());
        Model_Resize_E2(m, n);
        m.E2.nEdge = n;
        for (int e = 1; e <= n; ++e) {
            m.E2.Edge(2 * e - 1) = edges[e - 1][0];
            m.E2.Edge(2 * e) = edges[e - 1][1];
            m.E2.Type(e) = 1;
        }
    }
    if (!triangles.empty()) {
        const int n = static_cast<int>(triangles.size());
        Model_Resize_T3(m, n);
        m.T3.nFace = n;
        for (int f = 1; f <= n; ++f) {
            for (int k = 0; k < 3; ++k) m.T3.Face(3 * f - 2 + k) = triangles[f - 1][k];
            m.T3.Type(f) = 1;
        }
    }
    if (!quads.empty()) {
        const int n = static_cast<int>(quads.size());
        Model_Resize_Q4(m, n);
        m.Q4.nFace = n;
        for (int f = 1; f <= n; ++f) {
            for (int k = 0; k < 4; ++k) m.Q4.Face(4 * f - 4 + k + 1) = quads[f - 1][k];
            m.Q4.Type(f) = 1;
        }
    }
    return m;
}

// The square (0, 0) .. (4, 4) at z = 0 as one quadrilateral 1-2-3-4, with the edge 1-2: its corners
// lie at the pixels (50, 50), (70, 50), (70, 70), (50, 70).
inline Model Square() {
    return Body({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 2}}, {}, {{1, 2, 3, 4}});
}

// The same square as two triangles 1-2-3 and 1-3-4, followed by the quadrilateral (face 3).
inline Model Square_Mixed() {
    return Body({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 2}}, {{1, 2, 3}, {1, 3, 4}},
                {{1, 2, 3, 4}});
}

// n copies of a body in an array with its count.
inline void Fill(Model_Array& a, std::int32_t& count, int n, const Model& body) {
    Model_Array_Resize(a, count, n);
    for (int i = 1; i <= n; ++i) a(i) = body;
}

// The section of the square: its nodes, its edge 1-2 and the triangles 1-2-3, 1-3-4.
inline void Section_Of_Square(CUT_Section& s) {
    const Point p[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    CUT_Grow_Section_V3(s.V3, 4);
    s.V3.nXYZ = 4;
    for (int v = 1; v <= 4; ++v)
        for (int k = 0; k < 3; ++k) s.V3.XYZ(3 * v - 2 + k) = p[v - 1][k];
    CUT_Grow_Section_E2(s.E2, 1);
    s.E2.nEdge = 1;
    s.E2.Edge(1) = 1, s.E2.Edge(2) = 2;
    CUT_Grow_Section_T3(s.T3, 2);
    s.T3.nFace = 2;
    const int t[6] = {1, 2, 3, 1, 3, 4};
    for (int i = 0; i < 6; ++i) s.T3.Node(i + 1) = t[i];
}

// One hit record of three names.
struct Hit {
    std::uint32_t Depth, Code, Body, Entity;
};

// The buffer holds exactly the given words; nHit records.
inline void Set_Buffer(const std::vector<std::uint32_t>& words, std::int32_t records) {
    Pick.Buffer.Resize(static_cast<int>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) Pick.Buffer(static_cast<int>(i) + 1) = words[i];
    Pick.nBuffer = static_cast<std::int32_t>(words.size());
    Pick.nHit = records;
}

inline void Set_Hits(std::initializer_list<Hit> hits) {
    std::vector<std::uint32_t> words;
    for (const Hit& h : hits) words.insert(words.end(), {3u, h.Depth, h.Depth + 5, h.Code, h.Body, h.Entity});
    Set_Buffer(words, static_cast<std::int32_t>(hits.size()));
}

inline void Press_At(int x, int y) {
    Mouse_Drag.P0[0] = Mouse_Drag.P2[0] = x;
    Mouse_Drag.P0[1] = Mouse_Drag.P2[1] = y;
}

class Pick_Test : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() {
        MDI_Init(MDI);
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 0);
        Model_Array_Resize(PRJ.UDIE, PRJ.nUDIE, 0);
        Model_Array_Resize(PRJ.LDIE, PRJ.nLDIE, 0);
        Model_Array_Resize(WSP.Model, WSP.nModel, 0);
        Model_Array_Resize(PRE.WPCS, PRE.nWPCS, 0);
        Model_Array_Resize(PRE.UDIE, PRE.nUDIE, 0);
        Model_Array_Resize(PRE.LDIE, PRE.nLDIE, 0);
        PST_Reset(PST);
        PST.Cut_Word = 0;
        PST_Free_Tracking(PST.Track);
        CUT_Reset(CUT);
        PRJ.Info.Type = 0;
        Tracking_Pick = {};
        Init_Module_Pick(0);
        Init_Module_Select(0);
        Mouse_Drag = {};
    }

    // A document window of the kind; returns its id.
    static std::int32_t Window(std::int32_t kind) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& w = MDI.MDI_Table(MDI.nMDI);
        w.Kind = kind;
        const std::int32_t viewport[4] = {0, 0, 100, 100};
        const double box[6] = {-10, -10, 10, 10, -100, 100};
        std::copy(viewport, viewport + 4, w.Viewport);
        std::copy(box, box + 6, w.View_Box);
        return MDI.nMDI;
    }
};

} // namespace pick_fixture
