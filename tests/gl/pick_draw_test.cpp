// Pickable drawing of project, workspace and pre-processing windows, read from the frame lists: the
// three names of every face, which models each pass offers, hidden and missing models, model numbers
// at and beyond 100, quadrilateral numbering, and both sides of the symmetry planes.
#include "gl/pick_draw.h"

#include "gl/facing_flags.h"
#include "model/records/pick_buffer.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace fixtures;
using Names = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

// The name runs of a list with the number of vertices drawn under each.
struct Name_Run {
    Names Name;
    int Vertices;
};

std::vector<Name_Run> Runs(const Frame_List& list) {
    std::vector<Name_Run> runs;
    for (std::size_t i = 0; i < list.Names.size(); ++i) {
        const Frame_Names& r = list.Names[i];
        EXPECT_EQ(r.Count, 3);
        const int end = i + 1 < list.Names.size() ? list.Names[i + 1].First : list.Vertex_Count();
        runs.push_back({{r.Name[0], r.Name[1], r.Name[2]}, end - r.First});
    }
    return runs;
}

// Object code and model number of every run.
std::set<std::pair<std::uint32_t, std::uint32_t>> Models(const Frame_List& list) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> models;
    for (const Name_Run& r : Runs(list)) models.insert({std::get<0>(r.Name), std::get<1>(r.Name)});
    return models;
}

class Pick_Draw : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Pick_Clear_Region();
    }
    void TearDown() override { Reset_Modules(); }

    // A window looking along `towards` with a view box that holds the unit bodies.
    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index,
                               Point towards = {1, 1, 2}) {
        Window_View& w = New_Window(kind, sub_kind, index);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        const double box[6] = {-20, -20, 20, 20, -50, 50};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // The faces of the body whose facing flag is 1, numbered from 1 (quadrilaterals after triangles).
    static std::vector<std::uint32_t> Facing(const Model& m) {
        std::vector<std::uint32_t> faces;
        for (int f = 1; f <= m.T3.nFace; ++f)
            if (m.T3.Show(f) == 1) faces.push_back(static_cast<std::uint32_t>(f));
        for (int f = 1; f <= m.Q4.nFace; ++f)
            if (m.Q4.Show(f) == 1) faces.push_back(static_cast<std::uint32_t>(m.T3.nFace + f));
        return faces;
    }

    // A pre-processing stage (window index 1) listing the given (kind, number, display mode) entries.
    static void Stage(std::initializer_list<std::array<int, 3>> entries) {
        PRE_Resize_PROC(PRE.PROC, 1);
        PROC& stage = PRE.PROC(1);
        PRE_Resize_Models(stage.Models, static_cast<std::int32_t>(entries.size()));
        int e = 0;
        for (const auto& [kind, number, mode] : entries) {
            ++e;
            stage.Models(e).Kind = kind;
            stage.Models(e).Index = number;
            stage.Models(e).Display_Word = Model_Word(static_cast<std::int16_t>(mode), -1);
        }
        stage.nMODL = e;
    }
};

TEST_F(Pick_Draw, ProjectAndWorkspaceWindowsNameTheFacingFacesOfTheirModel) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ_Resize_UDIE(PRJ.UDIE, 3);
    PRJ_Resize_LDIE(PRJ.LDIE, 1);
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    WSP_Resize_Model(WSP.Model, 2);
    PRJ.WPCS(1) = Cube(), PRJ.UDIE(3) = Cube(), PRJ.LDIE(1) = Cube(), PRJ.SYMM(1) = Cube();
    WSP.Model(2) = Cube();
    struct Case {
        std::int32_t kind, sub_kind, index;
        Model* model;
        std::uint32_t code; // 0: nothing pickable
    } cases[] = {
        {MDI_KIND_PROJECT, 30, 1, &PRJ.WPCS(1), 2300}, {MDI_KIND_PROJECT, 36, 3, &PRJ.UDIE(3), 2600},
        {MDI_KIND_PROJECT, 41, 1, &PRJ.LDIE(1), 2900}, {MDI_KIND_PROJECT, 16, 1, &PRJ.SYMM(1), 0},
        {MDI_KIND_PROJECT, 34, 4, nullptr, 0},         {MDI_KIND_WORKSPACE, 33, 2, &WSP.Model(2), 1300},
        {MDI_KIND_WORKSPACE, 34, 2, &WSP.Model(2), 0}, {MDI_KIND_PREPROCESSING, 30, 1, &PRJ.WPCS(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.sub_kind << " " << c.index);
        const std::int32_t id = Window(c.kind, c.sub_kind, c.index);
        if (c.model) Model_Update_Face_Facing(id, *c.model);
        Frame_List list;
        if (c.kind == MDI_KIND_PROJECT)
            PRJ_Pick_Model_Faces(id, list);
        else
            WSP_Pick_Model_Faces(id, list);
        if (c.code == 0) {
            EXPECT_TRUE(list.Names.empty());
            continue;
        }
        ASSERT_FALSE(list.Items.empty());
        EXPECT_EQ(list.Items.front().What, Frame_Item::Kind::Enable);
        EXPECT_EQ(list.Items.front().Cap, Frame_Cap::Depth_Test);
        EXPECT_EQ(list.Items.back().What, Frame_Item::Kind::Disable);
        const std::vector<std::uint32_t> facing = Facing(*c.model);
        ASSERT_EQ(facing.size(), 6u); // three sides of the cube face the viewer
        const std::vector<Name_Run> runs = Runs(list);
        ASSERT_EQ(runs.size(), facing.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].Name, (Names{c.code, static_cast<std::uint32_t>(c.index), facing[i]}));
            EXPECT_EQ(runs[i].Vertices, 3);
        }
        // Hidden: nothing to pick.
        const std::int32_t word = c.model->Display_Word;
        c.model->Display_Word = Model_Word(-1, -1);
        Frame_List hidden;
        if (c.kind == MDI_KIND_PROJECT)
            PRJ_Pick_Model_Faces(id, hidden);
        else
            WSP_Pick_Model_Faces(id, hidden);
        EXPECT_TRUE(hidden.Names.empty());
        c.model->Display_Word = word;
    }
}

TEST_F(Pick_Draw, PreprocessingPassesOfferTheirKindsAndSkipHiddenEntries) {
    PRE_Resize_Model1(PRE.WPCS, 2);
    PRE_Resize_Model2(PRE.UDIE, 1);
    PRE_Resize_Model3(PRE.LDIE, 2);
    PRE.WPCS(1) = Cube(), PRE.WPCS(2) = Cube(), PRE.UDIE(1) = Cube(), PRE.LDIE(1) = Cube(),
    PRE.LDIE(2) = Cube();
    // Workpiece 2 hidden in this stage, lower die 2 shown; an entry beyond the upper-die array.
    Stage({{30, 1, 1}, {31, 2, -1}, {34, 1, 2}, {35, 2, 1}, {38, 2, 3}, {40, 1, 5}});
    const std::int32_t id = Window(MDI_KIND_PREPROCESSING, 0, 1);
    for (Model* m : {&PRE.WPCS(1), &PRE.WPCS(2), &PRE.UDIE(1), &PRE.LDIE(1), &PRE.LDIE(2)})
        Model_Update_Face_Facing(id, *m);
    using Set = std::set<std::pair<std::uint32_t, std::uint32_t>>;
    struct Case {
        const char* pass;
        void (*emit)(std::int32_t, Frame_List&);
        Set models;
    } cases[] = {
        {"workpieces", &PRE_Pick_Workpiece_Faces, {{4300, 1}}},
        {"dies", &PRE_Pick_Die_Faces, {{4600, 1}, {4900, 2}, {4900, 1}}},
        {"all", &PRE_Pick_Model_Faces, {{4300, 1}, {4600, 1}, {4900, 2}, {4900, 1}}},
    };
    for (const Case& c : cases) {
        Frame_List list;
        c.emit(id, list);
        EXPECT_EQ(Models(list), c.models) << c.pass;
    }
    // The models in list order.
    Frame_List list;
    PRE_Pick_Model_Faces(id, list);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> order;
    for (const Name_Run& r : Runs(list))
        if (order.empty() || order.back() != std::pair{std::get<0>(r.Name), std::get<1>(r.Name)})
            order.push_back({std::get<0>(r.Name), std::get<1>(r.Name)});
    EXPECT_EQ(order, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                         {4300, 1}, {4600, 1}, {4900, 2}, {4900, 1}}));

    // A stage outside PRE.PROC, or an empty one: nothing at all, not even the depth test.
    for (std::int32_t stage : {0, 2}) {
        Frame_List none;
        PRE_Pick_Model_Faces(Window(MDI_KIND_PREPROCESSING, 0, stage), none);
        EXPECT_TRUE(none.Items.empty()) << stage;
    }
    PRE.PROC(1).nMODL = 0;
    Frame_List empty;
    PRE_Pick_Model_Faces(id, empty);
    EXPECT_TRUE(empty.Items.empty());
}

TEST_F(Pick_Draw, ModelNumbersFromOneHundredOnKeepTheirCode) {
    // With the model number added to the code, model 100 named 4400 (upper-die nodes) and 150 4450.
    PRE_Resize_Model1(PRE.WPCS, 150);
    for (int n : {99, 100, 150}) PRE.WPCS(n) = Cube(1.0, {2.0 * n / 50, 0, 0});
    Stage({{30, 99, 1}, {30, 100, 1}, {30, 150, 1}});
    const std::int32_t id = Window(MDI_KIND_PREPROCESSING, 0, 1);
    for (int n : {99, 100, 150}) Model_Update_Face_Facing(id, PRE.WPCS(n));
    Frame_List list;
    PRE_Pick_Model_Faces(id, list);
    using Set = std::set<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(Models(list), (Set{{4300, 99}, {4300, 100}, {4300, 150}}));
}

TEST_F(Pick_Draw, QuadrilateralsAreNumberedAfterTheTriangles) {
    const Model sphere = Sphere(4, 6); // 12 triangles at the poles, 12 quadrilaterals between
    ASSERT_EQ(sphere.T3.nFace, 12);
    ASSERT_EQ(sphere.Q4.nFace, 12);
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30, 1);
    Frame_List list;
    GL_Pick_Faces(MDI.MDI_Table(id), sphere, "S", "NONE", 2300, 1, list);
    const std::vector<Name_Run> runs = Runs(list);
    ASSERT_EQ(runs.size(), 24u);
    for (std::uint32_t f = 1; f <= 24; ++f) {
        EXPECT_EQ(std::get<2>(runs[f - 1].Name), f);
        EXPECT_EQ(runs[f - 1].Vertices, f <= 12 ? 3 : 6);
    }
    // Another option emits nothing ("M" draws as "S").
    Frame_List other;
    GL_Pick_Faces(MDI.MDI_Table(id), sphere, "X", "NONE", 2300, 1, other);
    EXPECT_TRUE(other.Names.empty());
}

// A flat body of triangles in the plane through the origin with normal n; corners in the given order.
Model Plane(const std::vector<Point>& points, const std::vector<std::array<int, 3>>& triangles, Point n) {
    Model m;
    Model_Resize_V3(m, static_cast<int>(points.size()));
    m.V3.nXYZ = static_cast<int>(points.size());
    for (int v = 1; v <= m.V3.nXYZ; ++v) {
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v - 2 + k) = points[v - 1][k];
        m.V3.Type(v) = 1;
    }
    Model_Resize_T3(m, static_cast<int>(triangles.size()));
    m.T3.nFace = static_cast<int>(triangles.size());
    for (int t = 1; t <= m.T3.nFace; ++t) {
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * t - 2 + k) = triangles[t - 1][k];
            m.T3.Norm(3 * t - 2 + k) = n[k];
        }
        m.T3.Type(t) = 1;
    }
    return m;
}

TEST_F(Pick_Draw, SymmetryPlanesArePickableFromBothSidesButNotEdgeOn) {
    PRE_Resize_SYMM(PRE.SYMM, 3);
    const std::vector<Point> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    PRE.SYMM(1) = Plane(square, {{1, 2, 3}, {1, 3, 4}}, {0, 0, 1});                 // faces the viewer
    PRE.SYMM(2) = Plane(square, {{1, 3, 2}, {1, 4, 3}}, {0, 0, -1});                // faces away
    PRE.SYMM(2).T3.Type(2) = 0;                                                     // not active
    PRE.SYMM(3) = Plane({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 2, 3}}, {1, 0, 0}); // seen edge-on
    const std::int32_t id = Window(MDI_KIND_PREPROCESSING, 0, 1, {0, 0, 1});
    for (int i = 0; i < 16; ++i) MDI.MDI_Table(id).View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    Frame_List list;
    PRE_Pick_Symmetry_Planes(id, list);
    const std::vector<Name_Run> runs = Runs(list);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Name, (Names{5200, 1, 1}));
    EXPECT_EQ(runs[1].Name, (Names{5200, 1, 2}));
    EXPECT_EQ(runs[2].Name, (Names{5200, 2, 1}));
    // Every triangle reaches the list counter-clockwise towards the viewer with its normal turned to it,
    // so that back-face culling keeps the one seen from behind.
    for (int t = 0; t < 3; ++t) {
        const float* a = &list.Vertex[9 * static_cast<std::size_t>(t)];
        const double cross = (a[3] - a[0]) * (a[7] - a[1]) - (a[4] - a[1]) * (a[6] - a[0]);
        EXPECT_GT(cross, 0) << t;
        EXPECT_FLOAT_EQ(list.Normal[9 * static_cast<std::size_t>(t) + 2], 1.0f) << t;
    }
}

} // namespace

// Edge, triangle and vertex picking, read from the frame lists: which entities each routine offers,
// the name each carries, the facing and view tests and the sphere detail.
namespace {

using namespace fixtures;
using Name_Pair = std::pair<std::uint32_t, std::uint32_t>;

constexpr std::uint32_t CODE = 4200, NUMBER = 3;

// The entity names (third name) of a list, checking the first two, with the vertices under each.
std::vector<std::pair<std::uint32_t, int>> Entities(const Frame_List& list) {
    std::vector<std::pair<std::uint32_t, int>> out;
    for (std::size_t i = 0; i < list.Names.size(); ++i) {
        const Frame_Names& r = list.Names[i];
        EXPECT_EQ(r.Count, 3);
        EXPECT_EQ((Name_Pair{r.Name[0], r.Name[1]}), (Name_Pair{CODE, NUMBER}));
        const int end = i + 1 < list.Names.size() ? list.Names[i + 1].First : list.Vertex_Count();
        out.push_back({r.Name[2], end - r.First});
    }
    return out;
}

std::vector<std::uint32_t> Names_Of(const Frame_List& list) {
    std::vector<std::uint32_t> out;
    for (const auto& [name, vertices] : Entities(list)) out.push_back(name);
    return out;
}

class Pick_Entities : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Pick_Clear_Region();
        Window_View& w = New_Window(MDI_KIND_PREPROCESSING, 0, 1);
        const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::memcpy(w.View_Matrix, identity, sizeof identity);
        const double box[6] = {-10, -10, 10, 10, -50, 50};
        std::memcpy(w.View_Box, box, sizeof box);
        view = &w;
        pixel = Pixel_Size, symbol = Symbol_Size;
    }
    void TearDown() override {
        Pixel_Size = pixel, Symbol_Size = symbol;
        Reset_Modules();
    }

    // Vertices 2k-1, 2k at (k, 0, 0) and (k, 1, 0), edge k between them, for every (type, first face,
    // second face, facing flag) given.
    static Model Edges(std::initializer_list<std::array<int, 4>> edges) {
        Model m;
        const int n = static_cast<int>(edges.size());
        Model_Resize_V3(m, 2 * n);
        Model_Resize_E2(m, n);
        m.V3.nXYZ = 2 * n, m.E2.nEdge = n;
        int k = 0;
        for (const auto& [type, face_a, face_b, facing] : edges) {
            ++k;
            for (int j = 0; j < 2; ++j) {
                const int v = 2 * k - 1 + j;
                m.V3.XYZ(3 * v - 2) = k, m.V3.XYZ(3 * v - 1) = j, m.V3.XYZ(3 * v) = 0;
                m.V3.Type(v) = 1;
                m.E2.Edge(2 * k - 1 + j) = v;
            }
            m.E2.Type(k) = type;
            m.E2.Face(2 * k - 1) = face_a, m.E2.Face(2 * k) = face_b;
            m.E2.Show(k) = static_cast<std::int8_t>(facing);
        }
        WSP_Range(m);
        m.Display_Word = Model_Word(1, -1);
        return m;
    }

    const Window_View* view = nullptr;
    double pixel = 0, symbol = 0;
};

TEST_F(Pick_Entities, EdgeRoutinesOfferByTypeAndNameByFirstFaceOrNumber) {
    // Edges 1..8: types 1, 2, 9001, 9999, 0, -1, 2 (faces 17 and 23), 3 (no face on the first side).
    const Model m = Edges({{1, 5, 6, 1},
                           {2, 7, 8, 1},
                           {9001, 9, 10, 1},
                           {9999, 11, 12, 1},
                           {0, 13, 14, 1},
                           {-1, 15, 16, 1},
                           {2, 17, 23, 1},
                           {3, 0, 4, 1}});
    Frame_List plain, b, numbered;
    GL_Pick_Edges(*view, m, "S", CODE, NUMBER, plain);
    GL_Pick_Edges_B(*view, m, "S", CODE, NUMBER, b);
    GL_Pick_Edges_Numbered(*view, m, "S", "CULL", CODE, NUMBER, numbered);
    EXPECT_EQ(Names_Of(plain), (std::vector<std::uint32_t>{7, 9, 17, 0}));
    EXPECT_EQ(Names_Of(b), (std::vector<std::uint32_t>{5, 7, 9, 17, 0}));
    EXPECT_EQ(Names_Of(numbered), (std::vector<std::uint32_t>{1, 2, 3, 7, 8}));
    for (const Frame_List* list : {&plain, &b, &numbered}) {
        for (const auto& [name, vertices] : Entities(*list)) EXPECT_EQ(vertices, 2) << name;
        for (const Frame_Item& item : list->Items)
            if (item.What == Frame_Item::Kind::Draw) {
                EXPECT_EQ(item.Primitive, Frame_Primitive::Lines);
            }
    }
    // The turned ends of edge 7 in stored order.
    const std::vector<std::uint32_t> names = Names_Of(b);
    const int first = b.Names[3].First;
    EXPECT_EQ(names[3], 17u);
    EXPECT_EQ(b.Vertex[3 * first], 7.0);
    EXPECT_EQ(b.Vertex[3 * first + 1], 0.0);
    EXPECT_EQ(b.Vertex[3 * first + 4], 1.0);

    // An edge-face list shorter than the edges names the uncovered edges 0 instead of reading past it.
    Model short_faces = m;
    short_faces.E2.Face.Resize(4);
    Frame_List cut;
    GL_Pick_Edges_B(*view, short_faces, "S", CODE, NUMBER, cut);
    EXPECT_EQ(Names_Of(cut), (std::vector<std::uint32_t>{5, 7, 0, 0, 0}));
}

TEST_F(Pick_Entities, FacingTestOnlyWithCullAndOptionsComparedAsPaddedText) {
    // Edges (and their vertices) with facing flags 1, -1 (turned away), 0 (not computed).
    Model m = Edges({{1, 1, 0, 1}, {1, 2, 0, -1}, {1, 3, 0, 0}});
    for (int v = 1; v <= 6; ++v) m.V3.Show(v) = m.E2.Show((v + 1) / 2);
    Pixel_Size = 0.01, Symbol_Size = 0.05;
    struct Case {
        const char* option;
        const char* face_word;
        std::vector<std::uint32_t> edges, vertices;
    } cases[] = {
        {"S", "CULL", {1}, {1, 2}},
        {"M", "CULL", {1}, {1, 2}},
        {"S ", "CULL", {1}, {1, 2}},
        {"S", "NONE", {1, 2, 3}, {1, 2, 3, 4, 5, 6}},
        {"S", "SAME", {1, 2, 3}, {1, 2, 3, 4, 5, 6}},
        {"S", "    ", {1, 2, 3}, {1, 2, 3, 4, 5, 6}},
        {"s", "CULL", {}, {}},
        {"X", "NONE", {}, {}},
        {"", "NONE", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.option << "\" \"" << c.face_word << '"');
        Frame_List edges, spheres, plain;
        GL_Pick_Edges_Numbered(*view, m, c.option, c.face_word, CODE, NUMBER, edges);
        GL_Pick_Node_Spheres(*view, m, c.option, c.face_word, CODE, NUMBER, spheres);
        GL_Pick_Edges(*view, m, c.option, CODE, NUMBER, plain); // type 1: never offered
        EXPECT_EQ(Names_Of(edges), c.edges);
        EXPECT_EQ(Names_Of(spheres), c.vertices);
        EXPECT_TRUE(plain.Names.empty());
    }
    // The same for faces: a cube seen from (1, 1, 2) shows 6 of its 12 triangles.
    Model cube = Cube();
    Model_Update_Face_Facing(MDI.nMDI, cube);
    int facing = 0;
    for (int f = 1; f <= cube.T3.nFace; ++f) facing += cube.T3.Show(f) == 1;
    for (const char* option : {"S", "M", "S "}) {
        Frame_List cull, none, tri;
        GL_Pick_Faces(*view, cube, option, "CULL", CODE, NUMBER, cull);
        GL_Pick_Faces(*view, cube, option, "NONE", CODE, NUMBER, none);
        GL_Pick_Triangles(*view, cube, option, "CULL ", CODE, NUMBER, tri);
        EXPECT_EQ(static_cast<int>(cull.Names.size()), facing) << option;
        EXPECT_EQ(none.Names.size(), 12u) << option;
        EXPECT_EQ(Names_Of(tri), Names_Of(cull)) << option;
    }
}

TEST_F(Pick_Entities, TrianglesAloneLeaveTheQuadrilateralsOut) {
    // Two triangles and a quadrilateral: faces name the quadrilateral after the triangles.
    const Model m = Body({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}},
                         {{1, 2, 3}, {1, 3, 4}, {2, 5, 6, 3}});
    Frame_List faces, tri;
    GL_Pick_Faces(*view, m, "S", "NONE", CODE, NUMBER, faces);
    GL_Pick_Triangles(*view, m, "S", "NONE", CODE, NUMBER, tri);
    EXPECT_EQ(Entities(faces), (std::vector<std::pair<std::uint32_t, int>>{{1, 3}, {2, 3}, {3, 6}}));
    EXPECT_EQ(Entities(tri), (std::vector<std::pair<std::uint32_t, int>>{{1, 3}, {2, 3}}));
}

TEST_F(Pick_Entities, EntitiesAreTestedByTheirOwnBoxAgainstTheView) {
    // Edge 1 lies wholly right of the view (x 12 .. 14); edge 2 crosses the view with both ends
    // outside it (x -30 .. 30); edge 3 lies inside. The model's box overlaps the view.
    Model m = Edges({{1, 1, 0, 1}, {1, 2, 0, 1}, {1, 3, 0, 1}});
    const double x[6][2] = {{12, 5}, {14, 5}, {-30, 0}, {30, 0}, {1, -2}, {2, -2}};
    for (int v = 1; v <= 6; ++v) m.V3.XYZ(3 * v - 2) = x[v - 1][0], m.V3.XYZ(3 * v - 1) = x[v - 1][1];
    // Vertex spheres: vertex 2 at x 14 is out; vertex 1 at x 12 with radius 2.5 reaches into the view.
    m.V3.Type(4) = 9999;
    WSP_Range(m);
    Pixel_Size = 0.1, Symbol_Size = 2.5;
    Frame_List edges, spheres;
    GL_Pick_Edges_B(*view, m, "S", CODE, NUMBER, edges);
    GL_Pick_Node_Spheres(*view, m, "S", "NONE", CODE, NUMBER, spheres);
    EXPECT_EQ(Names_Of(edges), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(Names_Of(spheres), (std::vector<std::uint32_t>{1, 5, 6}));
    // Faces likewise: triangle 1 beside the view, triangle 2 with all corners outside it but across
    // it, triangle 3 inside.
    const Model faces = Body({{12, 0, 0},
                              {14, 0, 0},
                              {13, 1, 0},
                              {-30, -30, 0},
                              {30, -30, 0},
                              {0, 30, 0},
                              {1, 1, 0},
                              {2, 1, 0},
                              {1, 2, 0}},
                             {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Frame_List tri;
    GL_Pick_Triangles(*view, faces, "S", "NONE", CODE, NUMBER, tri);
    EXPECT_EQ(Names_Of(tri), (std::vector<std::uint32_t>{2, 3}));

    // A model wholly outside the view, and one without vertices, draw nothing.
    for (int v = 1; v <= 6; ++v) m.V3.XYZ(3 * v - 2) += 100;
    WSP_Range(m);
    Model empty = m;
    empty.V3.nXYZ = 0;
    for (const Model* model : {&m, &empty}) {
        Frame_List e, s;
        GL_Pick_Edges_B(*view, *model, "S", CODE, NUMBER, e);
        GL_Pick_Node_Spheres(*view, *model, "S", "NONE", CODE, NUMBER, s);
        EXPECT_TRUE(e.Names.empty() && e.Vertex_Count() == 0);
        EXPECT_TRUE(s.Names.empty() && s.Vertex_Count() == 0);
    }
}

TEST_F(Pick_Entities, SphereDetailFollowsTheDiameterInPixels) {
    // One vertex, of type 9999 (offered all the same), at the origin. Pixel 0.01: the diameter
    // 2 x Symbol_Size in pixels, rounded, held to 3 .. 64; below half a pixel nothing.
    Model m = Edges({{1, 1, 0, 1}});
    m.V3.Type(1) = 9999;
    m.V3.Type(2) = 0;
    Pixel_Size = 0.01;
    const struct {
        double g;
        int slices; // 0: nothing drawn
    } cases[] = {{0.05, 10}, {0.012, 3}, {0.006, 3}, {0.002, 0}, {1.0, 64}, {0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g);
        Symbol_Size = c.g;
        Frame_List list;
        GL_Pick_Node_Spheres(*view, m, "S", "NONE", CODE, NUMBER, list);
        if (c.slices == 0) {
            EXPECT_TRUE(list.Names.empty());
            EXPECT_EQ(list.Vertex_Count(), 0);
            continue;
        }
        ASSERT_EQ(Entities(list), (std::vector<std::pair<std::uint32_t, int>>{{1, 6 * c.slices * c.slices}}));
        // Every point lies on the sphere about the vertex (1, 0, 0).
        double worst = 0;
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const double dx = list.Vertex[3 * v] - 1, dy = list.Vertex[3 * v + 1],
                         dz = list.Vertex[3 * v + 2];
            worst = std::max(worst, std::abs(std::sqrt(dx * dx + dy * dy + dz * dz) - c.g));
        }
        EXPECT_LT(worst, 1e-6);
    }
}

} // namespace
