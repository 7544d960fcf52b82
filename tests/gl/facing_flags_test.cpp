// Facing flags: a cube seen along each axis and from a corner, a sphere of triangles and
// quadrilaterals, the degenerate cases of one body, and what each window kind refreshes.
#include "gl/facing_flags.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace fixtures;

class Facing : public ::testing::Test {
protected:
    void SetUp() override { Reset_Modules(); }
    void TearDown() override { Reset_Modules(); }

    static std::int32_t Window(std::int32_t kind, Point towards = {0, 0, 1}, std::int32_t sub_kind = 0,
                               std::int32_t index = 0) {
        Window_View& w = New_Window(kind, sub_kind, index);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        return MDI.nMDI;
    }
};

double Dot(const double* a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

int Count(const Array_I1& show, int n, std::int8_t value) {
    int c = 0;
    for (int i = 1; i <= n; ++i) c += show(i) == value;
    return c;
}

bool All(const Array_I1& show, int n, std::int8_t value) { return Count(show, n, value) == n; }

TEST_F(Facing, CubeAlongEachAxisShowsOneSideAndFromACornerThree) {
    // Along an axis four sides are seen exactly edge-on: they count as facing away.
    const Point views[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Point& v : views) {
        SCOPED_TRACE(testing::Message() << "view " << v[0] << " " << v[1] << " " << v[2]);
        Model cube = Cube();
        const std::int32_t id = Window(MDI_KIND_PROJECT, v);
        Model_Update_Face_Facing(id, cube);
        for (int f = 1; f <= 12; ++f)
            EXPECT_EQ(cube.T3.Show(f), Dot(cube.T3.Norm.At(3 * f - 2), v) > 0.5 ? FACING_FRONT : FACING_BACK);
        EXPECT_EQ(Count(cube.T3.Show, 12, FACING_FRONT), 2);
        // A vertex faces the viewer when it lies on the seen side.
        auto front = [&](int p) { return Dot(cube.V3.XYZ.At(3 * p - 2), v) > 0; };
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(cube.V3.Show(p), front(p) ? FACING_FRONT : FACING_BACK) << p;
        for (int e = 1; e <= cube.E2.nEdge; ++e) {
            const bool seen = front(cube.E2.Edge(2 * e - 1)) && front(cube.E2.Edge(2 * e));
            EXPECT_EQ(cube.E2.Show(e), seen ? FACING_FRONT : FACING_BACK) << e;
        }
        EXPECT_EQ(Count(cube.E2.Show, cube.E2.nEdge, FACING_FRONT), 5); // four sides and the diagonal
        Reset_Modules();
    }

    Model cube = Cube();
    const Point corner{1, 1, 1};
    Model_Update_Face_Facing(Window(MDI_KIND_PROJECT, corner), cube);
    EXPECT_EQ(Count(cube.T3.Show, 12, FACING_FRONT), 6);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(cube.V3.Show(p), p == 1 ? FACING_BACK : FACING_FRONT) << p;
}

TEST_F(Facing, SphereOfTrianglesAndQuadrilateralsShowsTheHemisphereTowardsTheViewer) {
    Model sphere = Sphere(8, 12);
    ASSERT_EQ(sphere.T3.nFace, 24);
    ASSERT_EQ(sphere.Q4.nFace, 72);
    for (const Point& v : {Point{0, 0, 1}, Point{0, 0, -1}}) {
        SCOPED_TRACE(v[2]);
        Model_Update_Face_Facing(Window(MDI_KIND_PROJECT, v), sphere);
        EXPECT_EQ(Count(sphere.T3.Show, 24, FACING_FRONT), 12);
        EXPECT_EQ(Count(sphere.Q4.Show, 72, FACING_FRONT), 36);
        for (int q = 1; q <= 72; ++q)
            EXPECT_EQ(sphere.Q4.Show(q),
                      Dot(sphere.Q4.Norm.At(3 * q - 2), v) > 0 ? FACING_FRONT : FACING_BACK);
        // Vertices on the equator belong to faces of both halves: seen.
        for (int p = 1; p <= sphere.V3.nXYZ; ++p) {
            const double h = Dot(sphere.V3.XYZ.At(3 * p - 2), v);
            EXPECT_EQ(sphere.V3.Show(p), h > -1e-9 ? FACING_FRONT : FACING_BACK) << p;
        }
        for (int e = 1; e <= sphere.E2.nEdge; ++e) {
            const double h = std::min(Dot(sphere.V3.XYZ.At(3 * sphere.E2.Edge(2 * e - 1) - 2), v),
                                      Dot(sphere.V3.XYZ.At(3 * sphere.E2.Edge(2 * e) - 2), v));
            EXPECT_EQ(sphere.E2.Show(e), h > -1e-9 ? FACING_FRONT : FACING_BACK) << e;
        }
    }
}

TEST_F(Facing, DegenerateInactiveAndUnusedItems) {
    // Triangle 1 has no normal, 2 faces away, 3 is seen edge-on, 4 faces the viewer, 5 is inactive and
    // would face the viewer; vertex 7 belongs to no face, vertex 8 only to the inactive one.
    std::vector<Point> p(8, Point{0, 0, 0});
    Model m = Body(p, {});
    Model_Resize_T3(m, 5);
    m.T3.nFace = 5;
    const int corners[5][3] = {{1, 2, 3}, {2, 4, 5}, {5, 6, 4}, {3, 6, 2}, {6, 8, 1}};
    const double normals[5][3] = {{0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0.6, 0.8}, {0, 0, 1}};
    for (int f = 1; f <= 5; ++f) {
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * f - 2 + k) = corners[f - 1][k];
            m.T3.Norm(3 * f - 2 + k) = normals[f - 1][k];
            m.T3.Edge(3 * f - 2 + k) = 0;
        }
        m.T3.Type(f) = f == 5 ? 0 : 1;
    }
    // Edges: 1 on the degenerate face, 2 on the back face, 3 on nothing; -7 and 99 are not edges.
    Model_Resize_E2(m, 3);
    m.E2.nEdge = 3;
    m.T3.Edge(1) = 1, m.T3.Edge(4) = 2, m.T3.Edge(5) = -7, m.T3.Edge(7) = 99;
    for (int i = 1; i <= 8; ++i) m.V3.Show(i) = 42;
    m.E2.Show(3) = 42;

    Model_Update_Face_Facing(Window(MDI_KIND_PROJECT), m);
    const std::int8_t faces[5] = {FACING_NONE, FACING_BACK, FACING_BACK, FACING_FRONT, FACING_NONE};
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(m.T3.Show(f), faces[f - 1]) << f;
    // 4 and 5 lie only on faces turned away; 7 on no face; the inactive face's flag is 0, not 255,
    // so its corners count as not turned away.
    const std::int8_t vertices[8] = {FACING_FRONT, FACING_FRONT, FACING_FRONT, FACING_BACK,
                                     FACING_BACK,  FACING_FRONT, FACING_NONE,  FACING_FRONT};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(m.V3.Show(p), vertices[p - 1]) << p;
    EXPECT_EQ(m.E2.Show(1), FACING_FRONT);
    EXPECT_EQ(m.E2.Show(2), FACING_BACK);
    EXPECT_EQ(m.E2.Show(3), FACING_NONE);
}

TEST_F(Facing, ProjectAndWorkspaceWindowsRefreshTheirShownBodyFlatBodiesAllSeen) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Cube();
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Cube();
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = Cube();
    Model_Array_Resize(PRJ.UDIE, PRJ.nUDIE, 1);
    PRJ.UDIE(1) = Cube();

    const std::int32_t work = Window(MDI_KIND_PROJECT, {0, 0, 1}, 30, 1);
    const std::int32_t plane = Window(MDI_KIND_PROJECT, {0, 0, 1}, 16, 1);
    const std::int32_t beyond = Window(MDI_KIND_PROJECT, {0, 0, 1}, 34, 2);
    const std::int32_t space = Window(MDI_KIND_WORKSPACE, {0, 0, 1}, 31, 1);
    const std::int32_t space_die = Window(MDI_KIND_WORKSPACE, {0, 0, 1}, 34, 1);
    const std::int32_t graph = Window(MDI_KIND_GRAPH_FIRST, {0, 0, 1}, 30, 1);

    for (std::int32_t id : {plane, beyond, space_die, graph, 0, MDI.nMDI + 1}) View_Update_Face_Facing(id);
    EXPECT_EQ(Count(PRJ.SYMM(1).T3.Show, 12, FACING_NONE), 12);
    EXPECT_EQ(Count(PRJ.UDIE(1).T3.Show, 12, FACING_NONE), 12);
    EXPECT_EQ(Count(PRJ.WPCS(1).T3.Show, 12, FACING_NONE), 12);
    EXPECT_EQ(Count(WSP.Model(1).T3.Show, 12, FACING_NONE), 12);

    View_Update_Face_Facing(work);
    View_Update_Face_Facing(space);
    EXPECT_EQ(Count(PRJ.WPCS(1).T3.Show, 12, FACING_FRONT), 2);
    EXPECT_EQ(Count(WSP.Model(1).T3.Show, 12, FACING_FRONT), 2);

    // Two-dimensional analyses: every flag 1 whatever the view.
    PRJ.Info.Type = Model_Word(-2, 7);
    WSP.Info.Type = 2;
    View_Update_Face_Facing(work);
    View_Update_Face_Facing(space);
    for (const Model* m : {&PRJ.WPCS(1), &WSP.Model(1)}) {
        EXPECT_TRUE(All(m->V3.Show, 8, FACING_FRONT));
        EXPECT_TRUE(All(m->E2.Show, m->E2.nEdge, FACING_FRONT));
        EXPECT_TRUE(All(m->T3.Show, 12, FACING_FRONT));
    }
}

TEST_F(Facing, PreProcessingWindowRefreshesTheBodiesOfItsStage) {
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE.WPCS(1) = Cube();
    PRE_Resize_Model3(PRE.LDIE, 2);
    PRE.LDIE(2) = Sphere();
    PRE_Resize_Model2(PRE.UDIE, 1);
    PRE.UDIE(1) = Cube();
    PRE_Resize_PROC(PRE.PROC, 2);
    PROC& stage = PRE.PROC(1);
    PRE_Resize_Models(stage.Models, 4);
    stage.nMODL = 3;
    const std::int32_t entries[4][2] = {{30, 1}, {40, 2}, {34, 2}, {34, 1}}; // the fourth is not in use
    for (int k = 1; k <= 4; ++k)
        stage.Models(k).Kind = entries[k - 1][0], stage.Models(k).Index = entries[k - 1][1];

    View_Update_Face_Facing(Window(MDI_KIND_PREPROCESSING, {0, 0, 1}, 0, 2)); // stage without bodies
    View_Update_Face_Facing(Window(MDI_KIND_PREPROCESSING, {0, 0, 1}, 0, 3)); // no such stage
    EXPECT_EQ(Count(PRE.WPCS(1).T3.Show, 12, FACING_NONE), 12);

    View_Update_Face_Facing(Window(MDI_KIND_PREPROCESSING, {0, 0, -1}, 0, 1));
    EXPECT_EQ(Count(PRE.WPCS(1).T3.Show, 12, FACING_FRONT), 2);
    EXPECT_EQ(Count(PRE.LDIE(2).Q4.Show, 72, FACING_FRONT), 36);
    EXPECT_EQ(Count(PRE.UDIE(1).T3.Show, 12, FACING_NONE), 12); // beyond the list's nMODL

    PRJ.Info.Type = 2;
    View_Update_Face_Facing(MDI.nMDI);
    EXPECT_TRUE(All(PRE.LDIE(2).Q4.Show, 72, FACING_FRONT));
}

// A post-processing result of one step whose stage shows workpiece 1 and upper die 1, each with a
// section of three nodes, two edges and one face; the flow-line surface has two faces.
class Post_Facing : public Facing {
protected:
    void SetUp() override {
        Facing::SetUp();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Cube();
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = Cube();
        PST_Resize_PROC(PST.PROC, 1);
        PST_Resize_Model_List(PST.PROC(1).Models, 3);
        PST.PROC(1).nMODL = 3;
        const std::int32_t entries[3][2] = {{30, 1}, {34, 1}, {38, 1}}; // no lower die exists
        for (int k = 1; k <= 3; ++k)
            PST.PROC(1).Models(k).Kind = entries[k - 1][0], PST.PROC(1).Models(k).Index = entries[k - 1][1];
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = PST.Step.Current = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, 0);
        PST.Kind = 3;

        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT_Resize_Array2(CUT.UDIE, 1);
        for (CUT_Section* s : {&CUT.WPCS(1), &CUT.UDIE(1)}) {
            s->V3.nXYZ = s->V3.kXYZ = 3;
            CUT_Grow_Section_V3(s->V3, 3);
            s->E2.nEdge = s->E2.kEdge = 2;
            CUT_Grow_Section_E2(s->E2, 2);
            s->T3.nFace = s->T3.kFace = 1;
            CUT_Grow_Section_T3(s->T3, 1);
            s->V3.Type(1) = 2, s->V3.Type(2) = 1, s->V3.Type(3) = 2;
            s->E2.Type(1) = 2, s->E2.Type(2) = 1;
        }

        PST_Flow_3D& f = PST.Flow3D;
        f.nTria = 3;
        f.Tria_Word.Resize(3), f.Tria_Flag.Resize(3), f.Tria_Real.Resize(9);
        f.Tria_Word(1) = f.Tria_Word(2) = 1;                         // face 3 inactive
        f.Tria_Real(3) = 1, f.Tria_Real(6) = -1, f.Tria_Real(9) = 1; // +z, -z, +z
        f.Tria_Flag(3) = 42;
    }

    static void Mark_Sections(std::int8_t value) {
        for (CUT_Section* s : {&CUT.WPCS(1), &CUT.UDIE(1)}) {
            std::fill(s->V3.Show.begin(), s->V3.Show.end(), value);
            std::fill(s->E2.Show.begin(), s->E2.Show.end(), value);
            std::fill(s->T3.Show.begin(), s->T3.Show.end(), value);
        }
    }

    static std::vector<int> Section_Flags(const CUT_Section& s) {
        return {s.V3.Show(1), s.V3.Show(2), s.V3.Show(3), s.E2.Show(1), s.E2.Show(2), s.T3.Show(1)};
    }
};

TEST_F(Post_Facing, BodiesFlowSurfaceAndSectionsFollowTheResultSettings) {
    const std::int32_t id = Window(MDI_KIND_POSTPROCESSING, {0, 0, 1});
    // Strain shown, slice off: only the bodies change.
    PST.Variable = Model_Word(12, 0);
    Mark_Sections(42);
    View_Update_Face_Facing(id);
    EXPECT_EQ(Count(PST.WPCS(1).T3.Show, 12, FACING_FRONT), 2);
    EXPECT_EQ(Count(PST.UDIE(1).T3.Show, 12, FACING_FRONT), 2);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(1), 0);
    EXPECT_EQ(Section_Flags(CUT.WPCS(1)), std::vector<int>(6, 42));

    // Flow line shown (a negative code is the same variable), slice on, the plane's normal towards
    // the viewer: the cut face turns away, only the outline stays.
    PST.Variable = Model_Word(-10, 0);
    PST.Cut_Word = Model_Word(1, 0);
    CUT.Normal[2] = 1;
    View_Update_Face_Facing(id);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(1), FACING_FRONT);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(2), FACING_BACK);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(3), 42); // inactive
    const std::vector<int> outline{1, 0, 1, 1, 0, 0};
    EXPECT_EQ(Section_Flags(CUT.WPCS(1)), outline);
    EXPECT_EQ(Section_Flags(CUT.UDIE(1)), outline);

    // Seen from the other side everything of the section is seen.
    CUT.Normal[2] = -1;
    View_Update_Face_Facing(id);
    EXPECT_EQ(Section_Flags(CUT.WPCS(1)), std::vector<int>(6, 1));

    // A plane seen edge-on leaves the outline only, whatever the analysis kind, through the section
    // cutting's own entry.
    CUT.Normal[2] = 0, CUT.Normal[0] = 1;
    PST.Kind = 2;
    CUT_Update_Face_Facing(id, CUT.UDIE(1));
    EXPECT_EQ(Section_Flags(CUT.UDIE(1)), outline);
}

TEST_F(Post_Facing, FlatResultIsSeenWholeUnlessTheMirrorCopiesAreShown) {
    const std::int32_t id = Window(MDI_KIND_POSTPROCESSING, {0, 0, -1});
    PST.Kind = Model_Word(2, 1);
    PST.Variable = 10;
    PST.Cut_Word = 1;
    CUT.Normal[2] = -1; // towards the viewer: would hide the cut face
    View_Update_Face_Facing(id);
    EXPECT_TRUE(All(PST.WPCS(1).T3.Show, 12, FACING_FRONT));
    EXPECT_TRUE(All(PST.WPCS(1).V3.Show, 8, FACING_FRONT));
    EXPECT_EQ(PST.Flow3D.Tria_Flag(1), FACING_FRONT);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(2), FACING_FRONT);
    EXPECT_EQ(Section_Flags(CUT.WPCS(1)), std::vector<int>(6, 1));

    PST.Mirror.On = 1;
    View_Update_Face_Facing(id);
    EXPECT_EQ(Count(PST.WPCS(1).T3.Show, 12, FACING_FRONT), 2);
    EXPECT_EQ(PST.Flow3D.Tria_Flag(1), FACING_BACK);
    EXPECT_EQ(Section_Flags(CUT.WPCS(1)), (std::vector<int>{1, 0, 1, 1, 0, 0}));
}

TEST_F(Post_Facing, NothingWithoutACurrentStepOrStage) {
    const std::function<void()> breaks[] = {
        [] { PST.Step.Current = 0; },
        [] { PST.Step.Current = 2; },
        [] { PST.Step.Stage_Word(1) = Model_Word(2, 0); },
        [] { PST.PROC(1).nMODL = 0; },
    };
    for (const auto& spoil : breaks) {
        SetUp();
        const std::int32_t again = Window(MDI_KIND_POSTPROCESSING, {0, 0, 1});
        PST.Variable = 10;
        PST.Cut_Word = 1;
        spoil();
        View_Update_Face_Facing(again);
        EXPECT_EQ(Count(PST.WPCS(1).T3.Show, 12, FACING_NONE), 12);
        EXPECT_EQ(PST.Flow3D.Tria_Flag(1), 0);
        EXPECT_EQ(Section_Flags(CUT.WPCS(1)), std::vector<int>(6, 0));
    }
}

} // namespace
