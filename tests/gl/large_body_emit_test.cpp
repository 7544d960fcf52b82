// Bodies large enough that the emitters and the facing flags split their loops over the cores: what
// they produce must be what the same faces and edges give when emitted piece by piece as small bodies
// (which stay on one thread), defects in the records included; the facing flags must follow their
// definition. And frame lists, which hand their storage on from frame to frame, start empty.
#include "base/vector.h"
#include "gl/facing_flags.h"
#include "gl/frame_list.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/project_scene.h"
#include "model/records/project_record.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

// A unit sphere of `bands` latitude bands and `sectors` sectors: quadrilaterals in the odd bands,
// each quadrilateral of the even bands split into two triangles, triangles at the poles. Then some
// defects: every 11th triangle and 13th quadrilateral inactive, one triangle and one quadrilateral with
// a corner beyond the nodes, every 7th edge an outline edge, every 17th kind 9999, one edge with an end
// beyond the nodes, and one triangle and one quadrilateral with a zero normal.
Model Large_Sphere(int bands, int sectors) {
    Model m = Sphere(bands, sectors, true);
    for (int i = 11; i <= m.T3.nFace; i += 11) m.T3.Type(i) = 0;
    for (int i = 13; i <= m.Q4.nFace; i += 13) m.Q4.Type(i) = 0;
    m.T3.Face(3 * 500 - 1) = m.V3.nXYZ + 1;
    m.Q4.Face(4 * 700 - 2) = m.V3.nXYZ + 1;
    for (int e = 7; e <= m.E2.nEdge; e += 7) m.E2.Type(e) = 2;
    for (int e = 17; e <= m.E2.nEdge; e += 17) m.E2.Type(e) = 9999;
    m.E2.Edge(2 * 900) = m.V3.nXYZ + 5;
    // Faces without a usable normal.
    for (int i = 1; i <= 3; ++i) m.T3.Norm(3 * 300 - 3 + i) = 0, m.Q4.Norm(3 * 400 - 3 + i) = 0;
    return m;
}

// Faces first .. first + count - 1 (from 1) of the triangles (quads false) or quadrilaterals of `big`,
// or edges of it (edges true), as a body of its own over the same nodes.
Model Part_Of(const Model& big, char what, int first, int count) {
    Model part;
    part.V3 = big.V3;
    std::memcpy(part.Range, big.Range, sizeof part.Range);
    auto copy = [&](const auto& from, auto& to, int per) {
        for (int i = 0; i < count * per; ++i) to(1 + i) = from(per * (first - 1) + 1 + i);
    };
    if (what == 'T') {
        Model_Resize_T3(part, count);
        part.T3.nFace = count;
        copy(big.T3.Face, part.T3.Face, 3), copy(big.T3.Norm, part.T3.Norm, 3);
        copy(big.T3.Type, part.T3.Type, 1), copy(big.T3.Show, part.T3.Show, 1);
    } else if (what == 'Q') {
        Model_Resize_Q4(part, count);
        part.Q4.nFace = count;
        copy(big.Q4.Face, part.Q4.Face, 4), copy(big.Q4.Norm, part.Q4.Norm, 3);
        copy(big.Q4.Type, part.Q4.Type, 1), copy(big.Q4.Show, part.Q4.Show, 1);
    } else {
        Model_Resize_E2(part, count);
        part.E2.nEdge = count;
        copy(big.E2.Edge, part.E2.Edge, 2), copy(big.E2.Type, part.E2.Type, 1);
        copy(big.E2.Show, part.E2.Show, 1);
    }
    return part;
}

// Small bodies of at most `size` items covering the group in order.
std::vector<Model> Parts(const Model& big, char what, int size) {
    const int n = what == 'T' ? big.T3.nFace : what == 'Q' ? big.Q4.nFace : big.E2.nEdge;
    std::vector<Model> parts;
    for (int first = 1; first <= n; first += size)
        parts.push_back(Part_Of(big, what, first, std::min(size, n - first + 1)));
    return parts;
}

void Expect_Same_Arrays(const Frame_List& a, const Frame_List& b) {
    ASSERT_EQ(a.Vertex_Count(), b.Vertex_Count());
    EXPECT_TRUE(a.Vertex == b.Vertex);
    EXPECT_TRUE(a.Normal == b.Normal);
    EXPECT_TRUE(a.Color == b.Color);
    EXPECT_TRUE(a.Tex == b.Tex);
    ASSERT_EQ(a.Items.size(), b.Items.size());
    for (std::size_t i = 0; i < a.Items.size(); ++i) {
        EXPECT_EQ(a.Items[i].First, b.Items[i].First);
        EXPECT_EQ(a.Items[i].Count, b.Items[i].Count);
    }
}

class Large_Body : public ::testing::Test {
protected:
    static void SetUpTestSuite() { body_ = new Model(Large_Sphere(180, 200)); }
    static void TearDownTestSuite() {
        delete body_;
        body_ = nullptr;
    }
    void SetUp() override {
        Reset_Modules();
        ASSERT_GT(body_->T3.nFace, 2 * 8192);
        ASSERT_GT(body_->Q4.nFace, 2 * 8192);
        ASSERT_GT(body_->E2.nEdge, 2 * 8192);
    }
    void TearDown() override { Reset_Modules(); }

    // A window looking along `towards` whose box holds the unit sphere; its facing flags on the body.
    static Window_View& Window_Towards(Point towards) {
        Window_View& w = New_Window(MDI_KIND_PROJECT, 30, 1);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        const double box[6] = {-2, -2, 2, 2, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        Model_Update_Face_Facing(MDI.nMDI, *body_);
        return w;
    }

    static Model* body_;
};

Model* Large_Body::body_ = nullptr;

TEST_F(Large_Body, FacesInEveryModeAsWhenEmittedPieceByPiece) {
    const Window_View& view = Window_Towards({1, 2, 3});
    for (const char* mode : {"CULL", "SAME", "DIFF", "NONE"}) {
        SCOPED_TRACE(mode);
        Frame_List whole, pieces;
        for (Frame_List* list : {&whole, &pieces}) list->Set_Color(10, 20, 30, 40);
        whole.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces(view, *body_, 'S', mode, whole);
        whole.End();
        pieces.Begin(Frame_Primitive::Triangles, true);
        for (const char group : {'T', 'Q'})
            for (const Model& part : Parts(*body_, group, 3000))
                GL_Model_Faces(view, part, 'S', mode, pieces);
        pieces.End();
        EXPECT_GT(whole.Vertex_Count(), 3 * 8192);
        Expect_Same_Arrays(whole, pieces);
    }
}

// The faces "CULL" and "NONE" send from a body inside the view, counted by the rule face by face: in
// use, flag 1 under "CULL", every corner a node. Long runs of faces in use are passed together; one of
// them holds a face with a corner beyond the nodes, another an inactive face.
TEST_F(Large_Body, FacesOfCleanRunsAsTheRuleSendsThem) {
    Model clean = *body_;
    for (int f = 1; f <= clean.T3.nFace; ++f) clean.T3.Type(f) = f == 5000 ? 0 : 1;
    for (int f = 1; f <= clean.Q4.nFace; ++f) clean.Q4.Type(f) = f == 6000 ? 0 : 1;
    Window_View& view = Window_Towards({1, 2, 3});
    Model_Update_Face_Facing(MDI.nMDI, clean);
    ASSERT_TRUE(GL_Model_Inside_View(view, clean));
    auto sent = [&](const auto& g, int corners, bool cull) {
        int n = 0;
        for (int f = 1; f <= g.nFace; ++f) {
            bool ok = g.Type(f) > 0 && (!cull || g.Show(f) == 1);
            for (int k = 1; k <= corners; ++k) {
                const int c = g.Face(corners * (f - 1) + k);
                ok = ok && c >= 1 && c <= clean.V3.nXYZ;
            }
            n += ok;
        }
        return n;
    };
    for (const bool cull : {true, false}) {
        SCOPED_TRACE(cull ? "CULL" : "NONE");
        Frame_List list;
        list.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces(view, clean, 'S', cull ? "CULL" : "NONE", list);
        list.End();
        EXPECT_EQ(list.Vertex_Count(), 3 * sent(clean.T3, 3, cull) + 6 * sent(clean.Q4, 4, cull));
    }
}

// A list drawn right after it is built writes the faces of a large body only when the draw reaches
// them: written, it holds what the faces written at once give, and each corner is its node through the
// view in double precision, rounded once to single (a corner taken through a single-precision matrix
// or rounded twice would move pixels).
TEST_F(Large_Body, FacesWrittenLateAreTheFacesWrittenAtOnce) {
    const Window_View& view = Window_Towards({-1, 0.4, 2});
    std::vector<double> nodes;
    View_Transform_Nodes(view, *body_, nodes);
    std::vector<std::array<float, 3>> turned(nodes.size() / 3);
    for (std::size_t k = 0; k < turned.size(); ++k)
        for (int j = 0; j < 3; ++j)
            turned[k][static_cast<std::size_t>(j)] = static_cast<float>(nodes[3 * k + j]);
    std::sort(turned.begin(), turned.end());
    Model hatched = *body_;
    hatched.Hatch = 1;
    struct Case {
        char option;
        const char* mode;
        const Model* body;
        bool late; // the option's faces are written late
    };
    for (const Case c : {Case{'S', "CULL", body_, true}, Case{'S', "SAME", body_, true},
                         Case{'S', "DIFF", body_, true}, Case{'S', "NONE", body_, true},
                         Case{'S', "CULL", &hatched, true}, Case{'M', "CULL", body_, false}}) {
        SCOPED_TRACE(std::string(1, c.option) + " " + c.mode + (c.body == body_ ? "" : " hatched"));
        Frame_List at_once, late;
        late.Allow_Late_Fills(true);
        for (Frame_List* list : {&at_once, &late}) {
            list->Set_Color(10, 20, 30, 40);
            list->Begin(Frame_Primitive::Triangles, true);
            GL_Model_Faces(view, *c.body, c.option, c.mode, *list);
            list->End();
            // Vertices after the faces shift nothing of theirs.
            list->Begin(Frame_Primitive::Lines);
            list->Add_Vertex(1, 2, 3);
            list->Add_Vertex(4, 5, 6);
            list->End();
        }
        EXPECT_FALSE(at_once.Has_Late_Fills());
        EXPECT_EQ(late.Has_Late_Fills(), c.late);
        late.Write_Late_Fills();
        EXPECT_FALSE(late.Has_Late_Fills());
        Expect_Same_Arrays(at_once, late);
        EXPECT_GT(at_once.Vertex_Count(), 3 * 8192);
        int strays = 0;
        for (int v = 0; v + 2 < at_once.Vertex_Count(); ++v) {
            const float* q = at_once.Vertex.data() + 3 * static_cast<std::size_t>(v);
            strays +=
                !std::binary_search(turned.begin(), turned.end(), std::array<float, 3>{q[0], q[1], q[2]});
        }
        EXPECT_EQ(strays, 0) << "corners that are no node through the view";
    }
}

// The outline edges of a body whose outline is a few short runs among many mesh edges (the runs of
// mesh edges are passed by their kinds, the edges kept are found among the marks of the others): the
// edges the rule keeps, in order, each end its node through the view.
TEST_F(Large_Body, SparseOutlineEdgesAsTheRuleKeepsThem) {
    Model sparse = *body_;
    const int ne = sparse.E2.nEdge;
    for (int e = 1; e <= ne; ++e) {
        const bool outline = (e >= 100 && e < 140) || (e >= ne / 2 && e < ne / 2 + 9) || e == ne;
        sparse.E2.Type(e) = outline ? 2 : (e % 97 == 0 ? 9999 : 1);
    }
    const Window_View& view = Window_Towards({-2, 1, 0.5});
    Model_Update_Face_Facing(MDI.nMDI, sparse);
    std::vector<double> nodes;
    View_Transform_Nodes(view, sparse, nodes);
    std::vector<float> expected;
    for (int e = 1; e <= ne; ++e) {
        const int a = sparse.E2.Edge(2 * e - 1), b = sparse.E2.Edge(2 * e);
        if (sparse.E2.Type(e) != 2 || sparse.E2.Show(e) != 1) continue;
        if (a < 1 || a > sparse.V3.nXYZ || b < 1 || b > sparse.V3.nXYZ) continue;
        for (const int p : {a, b})
            for (int k = 0; k < 3; ++k) expected.push_back(static_cast<float>(nodes[3 * (p - 1) + k]));
    }
    ASSERT_GT(expected.size(), 3u * 2 * 10);
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "at once");
        Frame_List list;
        list.Allow_Late_Fills(late);
        list.Begin(Frame_Primitive::Lines);
        GL_Model_Edge_Vertices(view, sparse, 'S', "CULL", list);
        list.End();
        list.Write_Late_Fills();
        EXPECT_EQ(std::vector<float>(list.Vertex.begin(), list.Vertex.end()), expected);
    }
}

TEST_F(Large_Body, EdgesOfEveryKindAndFacingAsWhenEmittedPieceByPiece) {
    const Window_View& view = Window_Towards({-2, 1, 0.5});
    struct Case {
        bool outline; // GL_Model_Edge_Vertices (kind 2 and above), else the whole mesh
        const char* mode;
    };
    for (const Case c : {Case{false, "CULL"}, Case{false, "NONE"}, Case{true, "CULL"}, Case{true, "NONE"}}) {
        SCOPED_TRACE(std::string(c.outline ? "outline " : "mesh ") + c.mode);
        auto emit = [&](const Model& m, Frame_List& list) {
            if (c.outline)
                GL_Model_Edge_Vertices(view, m, 'S', c.mode, list);
            else
                GL_Model_Outline_Vertices(view, m, 'S', c.mode, list);
        };
        Frame_List whole, pieces;
        whole.Begin(Frame_Primitive::Lines);
        emit(*body_, whole);
        whole.End();
        pieces.Begin(Frame_Primitive::Lines);
        for (const Model& part : Parts(*body_, 'E', 3000)) emit(part, pieces);
        pieces.End();
        EXPECT_GT(whole.Vertex_Count(), 0);
        Expect_Same_Arrays(whole, pieces);
    }
}

// The plain edges of a large body written late hold what they hold written at once, each end its node
// through the view rounded once to single, in the colour and normal current when they were emitted
// (not those set after them, before the list is drawn).
TEST_F(Large_Body, EdgesWrittenLateAreTheEdgesWrittenAtOnce) {
    const Window_View& view = Window_Towards({0.7, -0.2, 1});
    std::vector<double> nodes;
    View_Transform_Nodes(view, *body_, nodes);
    std::vector<std::array<float, 3>> turned(nodes.size() / 3);
    for (std::size_t k = 0; k < turned.size(); ++k)
        for (int j = 0; j < 3; ++j)
            turned[k][static_cast<std::size_t>(j)] = static_cast<float>(nodes[3 * k + j]);
    std::sort(turned.begin(), turned.end());
    struct Case {
        bool outline; // GL_Model_Edge_Vertices (kind 2 and above), else the whole mesh
        const char* mode;
    };
    for (const Case c : {Case{false, "CULL"}, Case{false, "NONE"}, Case{true, "CULL"}, Case{true, "NONE"}}) {
        SCOPED_TRACE(std::string(c.outline ? "outline " : "mesh ") + c.mode);
        Frame_List at_once, late;
        late.Allow_Late_Fills(true);
        for (Frame_List* list : {&at_once, &late}) {
            list->Set_Color(10, 20, 30, 40);
            list->Begin(Frame_Primitive::Lines);
            if (c.outline)
                GL_Model_Edge_Vertices(view, *body_, 'S', c.mode, *list);
            else
                GL_Model_Outline_Vertices(view, *body_, 'S', c.mode, *list);
            list->End();
            list->Set_Color(200, 100, 50, 255);
            list->Begin(Frame_Primitive::Points);
            list->Add_Vertex(1, 2, 3);
            list->End();
        }
        EXPECT_FALSE(at_once.Has_Late_Fills());
        EXPECT_TRUE(late.Has_Late_Fills());
        late.Write_Late_Fills();
        Expect_Same_Arrays(at_once, late);
        const int ends = at_once.Vertex_Count() - 1;
        EXPECT_GT(ends, 2000);
        int strays = 0, colours = 0;
        for (int v = 0; v < ends; ++v) {
            const float* q = at_once.Vertex.data() + 3 * static_cast<std::size_t>(v);
            strays +=
                !std::binary_search(turned.begin(), turned.end(), std::array<float, 3>{q[0], q[1], q[2]});
            const std::uint8_t* rgba = late.Color.data() + 4 * static_cast<std::size_t>(v);
            colours += !(rgba[0] == 10 && rgba[1] == 20 && rgba[2] == 30 && rgba[3] == 40);
        }
        EXPECT_EQ(strays, 0) << "ends that are no node through the view";
        EXPECT_EQ(colours, 0) << "ends not in the colour current when they were emitted";
    }
}

// A project window's whole scene of a large body, in each display mode that draws its faces or
// edges, emitted into a list that takes late fills: once written, it is the list emitted at once (an
// emitter that reads back vertices it has just emitted must find them written).
TEST_F(Large_Body, ProjectScenesWrittenLateAreTheScenesWrittenAtOnce) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    Model& body = PRJ.WPCS(1) = *body_;
    const std::int32_t id = MDI.nMDI + 1;
    Window_Towards({0.2, 0.9, 0.4});
    ASSERT_EQ(MDI.nMDI, id);
    Model_Update_Face_Facing(id, body);
    for (const std::int16_t mode :
         {MODEL_SHOW_FACES, MODEL_SHOW_FACES_EDGES, MODEL_SHOW_FACES_VALUE_EDGES, MODEL_SHOW_EDGES}) {
        SCOPED_TRACE(::testing::Message() << "display mode " << mode);
        body.Display_Word = Model_Word(mode, -1);
        Frame_List at_once, late;
        late.Allow_Late_Fills(true);
        PRJ_Scene_Emit(id, at_once);
        PRJ_Scene_Emit(id, late);
        EXPECT_FALSE(at_once.Has_Late_Fills());
        late.Write_Late_Fills();
        EXPECT_GT(at_once.Vertex_Count(), 2 * 8192);
        Expect_Same_Arrays(at_once, late);
    }
}

// Vertex and edge flags by their definition: 1 when some face around is not back-facing, -1 when all
// face away, 0 when no face uses them; face flags by the sign of the normal towards the viewer (0 for
// an inactive face or one without a usable normal). Each view is refreshed after the one before it, so
// that no flag of an earlier view may linger.
TEST_F(Large_Body, FacingFlagsFollowTheirDefinition) {
    const Model& m = *body_;
    for (const Point towards :
         {Point{0.3, -1, 0.7}, Point{-0.3, 1, -0.7}, Point{0, 0, 1}, Point{1, 0.2, 0}}) {
        SCOPED_TRACE(::testing::Message() << towards[0] << " " << towards[1] << " " << towards[2]);
        const Window_View& view = Window_Towards(towards);
        const double* v = view.View_Matrix + 8;
        std::vector<int> front_v(m.V3.nXYZ + 1), back_v(m.V3.nXYZ + 1), front_e(m.E2.nEdge + 1),
            back_e(m.E2.nEdge + 1);
        int unset = 0;
        auto check_group = [&](const auto& g, int corners) {
            for (int i = 1; i <= g.nFace; ++i) {
                std::int8_t expected = 0;
                const double n[3] = {g.Norm(3 * i - 2), g.Norm(3 * i - 1), g.Norm(3 * i)};
                const bool usable = std::max({std::abs(n[0]), std::abs(n[1]), std::abs(n[2])}) >= EPS_R8;
                if (g.Type(i) > 0 && usable) {
                    const double d = n[0] * v[0] + n[1] * v[1] + n[2] * v[2];
                    expected = d > EPS_R8 ? FACING_FRONT : FACING_BACK;
                }
                unset += expected == FACING_NONE;
                ASSERT_EQ(g.Show(i), expected) << "face " << i;
                for (int k = 0; k < corners; ++k) {
                    const int p = g.Face(corners * (i - 1) + 1 + k), e = g.Edge(corners * (i - 1) + 1 + k);
                    auto& fv = expected == FACING_BACK ? back_v : front_v;
                    auto& fe = expected == FACING_BACK ? back_e : front_e;
                    if (p >= 1 && p <= m.V3.nXYZ) fv[p] = 1;
                    if (e >= 1 && e <= m.E2.nEdge) fe[e] = 1;
                }
            }
        };
        check_group(m.T3, 3);
        check_group(m.Q4, 4);
        EXPECT_GT(unset, 2);
        int front = 0, back = 0;
        for (int p = 1; p <= m.V3.nXYZ; ++p) {
            const std::int8_t expected = front_v[p] ? FACING_FRONT : back_v[p] ? FACING_BACK : FACING_NONE;
            ASSERT_EQ(m.V3.Show(p), expected) << "vertex " << p;
            front += expected == FACING_FRONT, back += expected == FACING_BACK;
        }
        for (int e = 1; e <= m.E2.nEdge; ++e) {
            const std::int8_t expected = front_e[e] ? FACING_FRONT : back_e[e] ? FACING_BACK : FACING_NONE;
            ASSERT_EQ(m.E2.Show(e), expected) << "edge " << e;
        }
        EXPECT_GT(front, 1000);
        EXPECT_GT(back, 1000);
    }
}

TEST(Frame_List_Storage, ListsStartEmptyAfterALargerOneAndCopiesKeepTheirContent) {
    {
        Frame_List big;
        big.Begin(Frame_Primitive::Triangles, true);
        ASSERT_EQ(big.Add_Vertices(30000), 0);
        big.End();
        big.Line_Width(2.0f);
    }
    Frame_List list;
    EXPECT_EQ(list.Vertex_Count(), 0);
    EXPECT_TRUE(list.Vertex.empty() && list.Normal.empty() && list.Color.empty() && list.Tex.empty());
    EXPECT_TRUE(list.Items.empty());
    list.Set_Color(1, 2, 3);
    list.Begin(Frame_Primitive::Points);
    list.Add_Vertex(4, 5, 6);
    list.End();
    const Frame_List copy = list;
    Frame_List moved = std::move(list);
    for (const Frame_List* l : {&copy, const_cast<const Frame_List*>(&moved)}) {
        ASSERT_EQ(l->Vertex_Count(), 1);
        EXPECT_EQ(l->Vertex, (Frame_Array<float>{4, 5, 6}));
        EXPECT_EQ(l->Color, (Frame_Array<std::uint8_t>{1, 2, 3, 255}));
        ASSERT_EQ(l->Items.size(), 1u);
    }
}

} // namespace
