// The emitters of large bodies grow the frame list's arrays without clearing them and write every
// entry themselves. A list takes over storage an earlier list of the thread gave back, so whatever
// an emitter leaves unwritten shows the earlier frame's bytes: here a poison pattern. Every entry
// must be the emitter's own: the current colour (grey for turned faces in "DIFF", and after them the
// body's colour, which sends no alpha) and normal, on one thread and split over the cores alike; faces
// and lines sent without texture coordinates hold none.
#include "gl/facing_flags.h"
#include "gl/frame_list.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace fixtures;

constexpr std::uint8_t POISON = 0xAB;
constexpr std::uint8_t TEN_TWENTY_THIRTY[3] = {10, 20, 30}, ONE_TWO_THREE[3] = {1, 2, 3};

// Leaves poisoned storage of `vertices` vertices in the thread's store for the next list.
void Poison_Store(int vertices) {
    Frame_List old;
    old.Begin(Frame_Primitive::Triangles, true, true);
    ASSERT_EQ(old.Add_Vertices(vertices), 0);
    std::memset(old.Vertex.data(), POISON, old.Vertex.size() * sizeof(float));
    std::memset(old.Normal.data(), POISON, old.Normal.size() * sizeof(float));
    std::memset(old.Color.data(), POISON, old.Color.size());
    std::memset(old.Tex.data(), POISON, old.Tex.size() * sizeof(float));
}

class Frame_Growth : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Window_View& w = New_Window(MDI_KIND_PROJECT, 30, 1);
        const auto m = View_Towards({1, 2, 3});
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        const double box[6] = {-2, -2, 2, 2, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        view_ = &w;
    }
    void TearDown() override { Reset_Modules(); }

    const Window_View* view_ = nullptr;
};

TEST_F(Frame_Growth, EmittedFacesAndEdgesOverwriteRecycledStorageWhole) {
    struct Case {
        const char* what;
        int bands, sectors; // small: one thread; large: split over the cores
    };
    for (const Case c : {Case{"small", 6, 8}, Case{"large", 100, 200}}) {
        Model body = Sphere(c.bands, c.sectors, true);
        for (int i = 1; i <= body.E2.nEdge; ++i) body.E2.Type(i) = 1 + i % 2;
        body.Color[0] = 10, body.Color[1] = 20, body.Color[2] = 30, body.Color[3] = 40;
        Model_Update_Face_Facing(MDI.nMDI, body);
        for (const char* mode : {"CULL", "SAME", "DIFF", "NONE"}) {
            SCOPED_TRACE(std::string(c.what) + " " + mode);
            Poison_Store(20 * (body.T3.nFace + body.Q4.nFace + body.E2.nEdge));
            Frame_List list;
            list.Set_Color(10, 20, 30, 40);
            list.Set_Tex(0.25, 0.75);
            list.Begin(Frame_Primitive::Triangles, true);
            GL_Model_Faces(*view_, body, 'S', mode, list);
            list.End();
            const int faces_end = list.Vertex_Count();
            list.Set_Color(1, 2, 3, 4);
            list.Set_Normal(0.5, -0.5, 2);
            list.Set_Tex(0.125, 0.5);
            list.Begin(Frame_Primitive::Lines);
            GL_Model_Outline_Vertices(*view_, body, 'S', mode, list);
            list.End();
            ASSERT_GT(faces_end, 0);
            ASSERT_GT(list.Vertex_Count(), faces_end);
            int grey = 0;
            bool after_grey = false;
            for (int v = 0; v < list.Vertex_Count(); ++v) {
                const bool face = v < faces_end;
                const std::uint8_t* rgba = list.Color.data() + 4 * v;
                const float* n = list.Normal.data() + 3 * v;
                const float* p = list.Vertex.data() + 3 * v;
                const bool turned = face && rgba[0] == TURNED_FACE_GREY && rgba[1] == TURNED_FACE_GREY &&
                                    rgba[2] == TURNED_FACE_GREY;
                grey += turned;
                after_grey = after_grey || turned;
                const std::uint8_t* rgb = !face ? ONE_TWO_THREE : turned ? rgba : TEN_TWENTY_THIRTY;
                ASSERT_EQ(std::memcmp(rgba, rgb, 3), 0) << v;
                ASSERT_EQ(rgba[3], face ? (after_grey ? 255 : 40) : 4) << v;
                // Lines: the current normal; faces: unit normals. Points on the unit sphere (turned
                // through a rotation).
                const bool normal_ok = face ? std::abs(n[0] * n[0] + n[1] * n[1] + n[2] * n[2] - 1) < 1e-5
                                            : n[0] == 0.5f && n[1] == -0.5f && n[2] == 2.0f;
                ASSERT_TRUE(normal_ok) << v;
                ASSERT_NEAR(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1.0, 1e-6) << v;
            }
            EXPECT_EQ(grey > 0, std::string(mode) == "DIFF");
            EXPECT_TRUE(list.Tex.empty());
        }
    }
}

// The coordinates are held as the single-precision values they round to, whichever way vertices are
// added, written in place or dropped.
TEST(Frame_Floats, CoordinatesAreTheRoundedValuesInEveryWayOfAdding) {
    Frame_List list;
    list.Begin(Frame_Primitive::Triangles);
    for (int i = 0; i < 7; ++i) list.Add_Vertex(i + 0.1, -i, 1e-3 * i); // one unfinished triangle
    list.End();
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(1.0 / 3, 2, 3);
    list.Add_Vertex(4, 5, 6);
    list.Add_Vertex(7, 8, 9);
    list.Drop_Vertices(1);
    list.End();
    ASSERT_EQ(list.Vertex_Count(), 8);
    ASSERT_EQ(list.Vertex.size(), 24u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.Vertex[3 * i], static_cast<float>(i + 0.1)) << i;
        EXPECT_EQ(list.Vertex[3 * i + 1], static_cast<float>(-i)) << i;
        EXPECT_EQ(list.Vertex[3 * i + 2], static_cast<float>(1e-3 * i)) << i;
    }
    EXPECT_EQ(list.Vertex[18], static_cast<float>(1.0 / 3));
    EXPECT_EQ(list.Vertex[23], 6.0f);
    list.Begin(Frame_Primitive::Triangles, true);
    const int first = list.Grow_Vertices(3);
    ASSERT_EQ(first, 8);
    Frame_Vertex_Writer put(list, static_cast<std::size_t>(first));
    for (int k = 0; k < 3; ++k) {
        const double p[3] = {0.1 * k, 1e30 * k, -2.0 / 3};
        put.Put(p);
    }
    list.End();
    ASSERT_EQ(list.Vertex_Count(), 11);
    EXPECT_EQ(list.Vertex[3 * 10], static_cast<float>(0.2));
    EXPECT_EQ(list.Vertex[3 * 10 + 1], static_cast<float>(2e30));
    EXPECT_EQ(list.Vertex[3 * 10 + 2], static_cast<float>(-2.0 / 3));
}

} // namespace
