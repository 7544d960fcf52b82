// The hidden-line drawing against an independent judge: OpenGL's depth buffer. A torus, alone, with
// a sphere in its hole and with a sphere through its tube, is drawn in a project window's view, turned
// obliquely, as a DXF drawing would take it (facing flags, collection, grid and visibility pass); its faces
// are then drawn off screen with the same view matrix into a depth buffer under an orthographic projection.
// Points along every visible piece must lie on the nearest surface, and points along every part the pass
// removed must lie behind it, except within a few pixels of the ends of pieces and near the outline, where a
// pixel cannot tell.
#include "offscreen_context.h"

#include "export/dxf_view.h"
#include "gl/facing_flags.h"
#include "mesh/hidden_line_records.h"
#include "model/records/project_record.h"
#include "model_fixtures.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fixtures::Point;

constexpr double ORACLE_PI = 3.141592653589793;
constexpr double ORACLE_TORUS_R = 1.0;  // centre circle, in the x-y plane about the origin
constexpr double ORACLE_TORUS_A = 0.32; // tube radius
constexpr double ORACLE_SPHERE_R = 0.45;

// Points and quadrilaterals (1-based) of a torus of `around` x `across` faces about the origin.
void Oracle_Torus(int around, int across, std::vector<Point>& p, std::vector<std::vector<int>>& f) {
    const int base = static_cast<int>(p.size());
    for (int i = 0; i < around; ++i) {
        const double u = 2 * ORACLE_PI * i / around;
        for (int j = 0; j < across; ++j) {
            const double v = 2 * ORACLE_PI * j / across;
            const double r = ORACLE_TORUS_R + ORACLE_TORUS_A * std::cos(v);
            p.push_back({r * std::cos(u), r * std::sin(u), ORACLE_TORUS_A * std::sin(v)});
        }
    }
    auto at = [&](int i, int j) { return base + 1 + (i % around) * across + (j % across); };
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j)
            f.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
}

// A latitude-longitude sphere about `centre` appended behind the torus: triangles at the poles,
// quadrilaterals between.
void Oracle_Sphere(int bands, int sectors, const Point& centre, std::vector<Point>& p,
                   std::vector<std::vector<int>>& f) {
    const int base = static_cast<int>(p.size());
    auto on = [&](double phi, double t) {
        return Point{centre[0] + ORACLE_SPHERE_R * std::sin(phi) * std::cos(t),
                     centre[1] + ORACLE_SPHERE_R * std::sin(phi) * std::sin(t),
                     centre[2] + ORACLE_SPHERE_R * std::cos(phi)};
    };
    p.push_back(on(0, 0));
    for (int b = 1; b < bands; ++b)
        for (int s = 0; s < sectors; ++s) p.push_back(on(ORACLE_PI * b / bands, 2 * ORACLE_PI * s / sectors));
    p.push_back(on(ORACLE_PI, 0));
    const int south = static_cast<int>(p.size());
    auto ring = [&](int b, int s) { return base + 2 + (b - 1) * sectors + (s % sectors); };
    for (int s = 0; s < sectors; ++s) {
        f.push_back({base + 1, ring(1, s), ring(1, s + 1)});
        for (int b = 1; b + 1 < bands; ++b)
            f.push_back({ring(b, s), ring(b + 1, s), ring(b + 1, s + 1), ring(b, s + 1)});
        f.push_back({south, ring(bands - 1, s + 1), ring(bands - 1, s)});
    }
}

// Turns every face normal away from the solid's core: the nearest point of the torus's centre
// circle for faces of the torus (vertices below `sphere_first`), the sphere's centre for the others.
void Oracle_Outward(Model& m, int sphere_first, const Point& sphere_centre) {
    auto fix = [&](auto& group) {
        constexpr int C = std::decay_t<decltype(group)>::CORNERS;
        for (int f = 1; f <= group.nFace; ++f) {
            Point c{0, 0, 0};
            for (int k = 0; k < C; ++k) {
                const int v = group.Face(C * (f - 1) + 1 + k);
                for (int d = 0; d < 3; ++d) c[d] += m.V3.XYZ(3 * v - 2 + d) / C;
            }
            Point core = sphere_centre;
            if (group.Face(C * (f - 1) + 1) < sphere_first) {
                const double h = std::hypot(c[0], c[1]);
                core = {ORACLE_TORUS_R * c[0] / h, ORACLE_TORUS_R * c[1] / h, 0};
            }
            double dot = 0;
            for (int d = 0; d < 3; ++d) dot += group.Norm(3 * f - 2 + d) * (c[d] - core[d]);
            if (dot < 0)
                for (int d = 0; d < 3; ++d) group.Norm(3 * f - 2 + d) = -group.Norm(3 * f - 2 + d);
        }
    };
    fix(m.T3);
    fix(m.Q4);
}

// The view point of model point p: the row (p, 1) times the window's matrix (stored by column).
Point Oracle_View_Point(const double* m, const Point& p) {
    Point out{};
    for (int j = 0; j < 3; ++j)
        out[j] = p[0] * m[4 * j] + p[1] * m[4 * j + 1] + p[2] * m[4 * j + 2] + m[4 * j + 3];
    return out;
}

// The depth picture of a body: its active faces drawn with the view matrix into a SIZE x SIZE depth
// buffer over the square box (x0, y0) + [0, side]^2, depths from z_near (0) down to z_far (1).
struct Oracle_Depth {
    static constexpr int SIZE = 1000;
    double X0 = 0, Y0 = 0, Side = 1, Z_Near = 1, Z_Far = 0;
    std::vector<float> Depth;
    std::vector<unsigned char> Solid; // per pixel: 1 torus, 2 sphere, 0 nothing

    double Pixel() const { return Side / SIZE; }
    bool Covered(int ix, int iy) const {
        return ix >= 0 && iy >= 0 && ix < SIZE && iy < SIZE &&
               Depth[static_cast<std::size_t>(iy * SIZE + ix)] < 1.0f;
    }
    // View z of the nearest surface at pixel (ix, iy).
    double Z(int ix, int iy) const {
        return Z_Near - Depth[static_cast<std::size_t>(iy * SIZE + ix)] * (Z_Near - Z_Far);
    }

    // The faces whose first corner lies below `sphere_first` are the torus's.
    bool Render(Offscreen_Context& context, const Model& body, const double* view, int sphere_first) {
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        for (int v = 1; v <= body.V3.nXYZ; ++v) {
            const Point q =
                Oracle_View_Point(view, {body.V3.XYZ(3 * v - 2), body.V3.XYZ(3 * v - 1), body.V3.XYZ(3 * v)});
            for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], q[d]), hi[d] = std::max(hi[d], q[d]);
        }
        Side = 1.1 * std::max(hi[0] - lo[0], hi[1] - lo[1]);
        X0 = (lo[0] + hi[0] - Side) / 2;
        Y0 = (lo[1] + hi[1] - Side) / 2;
        const double margin = 0.05 * (hi[2] - lo[2]);
        Z_Near = hi[2] + margin;
        Z_Far = lo[2] - margin;
        if (!context.Make(SIZE, SIZE)) return false;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Eye space looks down -z: z = Z_Near is depth 0, z = Z_Far depth 1.
        glOrtho(X0, X0 + Side, Y0, Y0 + Side, -Z_Near, -Z_Far);
        glMatrixMode(GL_MODELVIEW);
        double gl_matrix[16]; // OpenGL takes column vectors: the transpose of the row-vector matrix
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) gl_matrix[r + 4 * c] = view[c + 4 * r];
        glLoadMatrixd(gl_matrix);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        glDisable(GL_DITHER);
        glShadeModel(GL_FLAT);
        glBegin(GL_TRIANGLES);
        auto solid = [&](int first) {
            glColor3ub(first < sphere_first ? 255 : 0, first < sphere_first ? 0 : 255, 0);
        };
        auto vertex = [&](int v) {
            glVertex3d(body.V3.XYZ(3 * v - 2), body.V3.XYZ(3 * v - 1), body.V3.XYZ(3 * v));
        };
        for (int f = 1; f <= body.T3.nFace; ++f) {
            if (body.T3.Type(f) <= 0) continue;
            solid(body.T3.Face(3 * f - 2));
            for (int k = 0; k < 3; ++k) vertex(body.T3.Face(3 * f - 2 + k));
        }
        for (int f = 1; f <= body.Q4.nFace; ++f) {
            if (body.Q4.Type(f) <= 0) continue;
            const int c[4] = {body.Q4.Face(4 * f - 3), body.Q4.Face(4 * f - 2), body.Q4.Face(4 * f - 1),
                              body.Q4.Face(4 * f)};
            solid(c[0]);
            for (int k : {0, 1, 2, 0, 2, 3}) vertex(c[k]);
        }
        glEnd();
        glFinish();
        Depth.assign(static_cast<std::size_t>(SIZE) * SIZE, 1.0f);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, SIZE, SIZE, GL_DEPTH_COMPONENT, GL_FLOAT, Depth.data());
        std::vector<unsigned char> rgba(static_cast<std::size_t>(SIZE) * SIZE * 4);
        glReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        Solid.assign(static_cast<std::size_t>(SIZE) * SIZE, 0);
        for (std::size_t i = 0; i < Solid.size(); ++i)
            Solid[i] = rgba[4 * i] > 127 ? 1 : (rgba[4 * i + 1] > 127 ? 2 : 0);
        return glGetError() == GL_NO_ERROR;
    }
};

// What the samples found.
struct Oracle_Tally {
    int Visible = 0, Hidden = 0;           // samples checked
    int Visible_Behind = 0, Hidden_On = 0; // samples that disagree
    std::ostringstream First;
    int Reported = 0;
    void Report(const char* what, int edge, double t, double z_edge, double z_surface) {
        if (Reported++ < 8)
            First << what << ": edge " << edge << " t " << t << " edge z " << z_edge << " nearest surface z "
                  << z_surface << "\n";
    }
};

// Samples every collected edge about once a pixel. The visible pieces of an edge are the pieces of
// HDN.L2 that lie on it, which the pass writes in edge order; the rest of the edge was removed.
void Oracle_Check_Edges(const Oracle_Depth& depth, int sphere_first, Oracle_Tally& tally) {
    const double s = HDN.scale; // HDN.V3 stays in the units of the grid
    const double px = depth.Pixel();
    constexpr double BAND = 3.0;     // pixels of a removed part kept clear of its ends
    constexpr double STEEPEST = 7.0; // depth change to a neighbouring pixel centre, in pixel sizes
    int piece = 1;
    for (int e = 1; e <= HDN.E2.nEdge; ++e) {
        if (HDN.E2.Edge_Flag(e) < 0) continue;
        const int a = HDN.E2.Edge(2 * e - 1), b = HDN.E2.Edge(2 * e);
        Point p1, p2;
        for (int d = 0; d < 3; ++d)
            p1[d] = HDN.V3.XYZ(3 * a - 2 + d) * s, p2[d] = HDN.V3.XYZ(3 * b - 2 + d) * s;
        const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], len2 = dx * dx + dy * dy;
        if (std::sqrt(len2) < 1e-5 * s) continue; // seen end-on: nothing is drawn
        std::vector<std::array<double, 2>> shown;
        while (piece <= HDN.L2.nLine) {
            const double* q = HDN.L2.Segment.At(4 * piece - 3);
            double t[2];
            bool on = true;
            for (int k = 0; k < 2; ++k) {
                const double qx = q[2 * k] - p1[0], qy = q[2 * k + 1] - p1[1];
                t[k] = (qx * dx + qy * dy) / len2;
                on = on && std::fabs(qx * dy - qy * dx) / std::sqrt(len2) < 1e-7 * s && t[k] > -1e-7 &&
                     t[k] < 1 + 1e-7;
            }
            if (!on) break;
            shown.push_back({t[0], t[1]});
            ++piece;
        }
        std::vector<double> ends{0.0, 1.0};
        for (const auto& iv : shown) ends.push_back(iv[0]), ends.push_back(iv[1]);
        const double length_px = std::sqrt(len2) / px;
        const int n = std::max(1, static_cast<int>(std::ceil(length_px)));
        // About one sample a pixel, and the middle of every piece however short.
        std::vector<double> samples;
        for (int k = 0; k < n; ++k) samples.push_back((k + 0.5) / n);
        for (const auto& iv : shown) samples.push_back((iv[0] + iv[1]) / 2);
        for (const double t : samples) {
            bool visible = false;
            for (const auto& iv : shown) visible = visible || (t > iv[0] && t < iv[1]);
            // A drawn point is judged anywhere; a removed one that close to where the edge passes
            // behind a nearer part lies barely behind it.
            bool clear = true;
            for (double end : ends) clear = clear && std::fabs(t - end) * length_px >= BAND;
            if (!visible && !clear) continue;
            const double x = p1[0] + t * dx, y = p1[1] + t * dy, z = p1[2] + t * (p2[2] - p1[2]);
            const int ix = static_cast<int>(std::floor((x - depth.X0) / px));
            const int iy = static_cast<int>(std::floor((y - depth.Y0) / px));
            // Near the outline a pixel may show the background or a surface far off: no verdict.
            bool inside = true, own = true; // every pixel around shows the edge's own solid
            const unsigned char solid = a < sphere_first ? 1 : 2;
            double lowest = 1e300, spread = 0;
            for (int u = -1; u <= 1; ++u)
                for (int w = -1; w <= 1; ++w) {
                    inside = inside && depth.Covered(ix + u, iy + w);
                    if (!inside) continue;
                    own = own &&
                          depth.Solid[static_cast<std::size_t>((iy + w) * Oracle_Depth::SIZE + ix + u)] ==
                              solid;
                    lowest = std::min(lowest, depth.Z(ix + u, iy + w));
                    spread = std::max(spread, std::fabs(depth.Z(ix + u, iy + w) - depth.Z(ix, iy)));
                }
            // Where the surface turns steeply away, at its outline and where a nearer part passes in
            // front of a farther one, neighbouring pixels see different depths: no verdict either.
            if (!inside || spread > STEEPEST * px) continue;
            // A point on the nearest surface has a depth between those of the pixel centres around it,
            // less what a crease between two faces may take below them; the buffer's own steps are far
            // below the margin. A point behind that is behind the surface.
            const double margin = 0.25 * spread + 1e-4 * (depth.Z_Near - depth.Z_Far);
            const bool behind = z < lowest - margin;
            if (visible) {
                ++tally.Visible;
                if (behind) ++tally.Visible_Behind, tally.Report("drawn but behind", e, t, z, lowest);
            } else if (own) {
                // Where the other solid shows, the edge may run just behind it, near where the two
                // pass through each other: only a removed point amid its own solid is judged.
                ++tally.Hidden;
                if (!behind) ++tally.Hidden_On, tally.Report("removed but on the surface", e, t, z, lowest);
            }
        }
    }
    EXPECT_EQ(piece, HDN.L2.nLine + 1) << "pieces that lie on no edge, or out of edge order, from " << piece;
}

class HDN_Depth_Oracle : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::Reset_Modules();
        HDN_Clear(HDN);
    }
    void TearDown() override {
        HDN_Clear(HDN);
        fixtures::Reset_Modules();
    }
};

TEST_F(HDN_Depth_Oracle, VisiblePiecesLieOnTheNearestSurfaceAndRemovedPartsBehindIt) {
    struct Case {
        const char* Name;
        bool Sphere;
        Point Centre; // of the sphere
        Point Towards;
    };
    const Case cases[] = {
        {"torus, from a low angle", false, {}, {0.35, -0.55, 0.45}},
        {"sphere in the torus's hole, steep", true, {0, 0, 0}, {0.3, 0.45, 1.0}},
        {"sphere in the torus's hole, low", true, {0, 0, 0}, {1.0, 0.6, 0.3}},
        {"sphere through the torus's tube", true, {0.9, 0.2, 0.1}, {0.5, -0.8, 0.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fixtures::Reset_Modules();
        std::vector<Point> points;
        std::vector<std::vector<int>> faces;
        Oracle_Torus(36, 16, points, faces);
        const int sphere_first = static_cast<int>(points.size()) + 1;
        if (c.Sphere) Oracle_Sphere(14, 24, c.Centre, points, faces);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        Model& body = PRJ.WPCS(1) = fixtures::Body(points, faces);
        Oracle_Outward(body, sphere_first, c.Centre);
        body.Display_Word = Model_Word(3, -1); // Shade + Mesh: the faces hide, every edge is drawn
        Window_View& w = fixtures::New_Window(MDI_KIND_PROJECT, 30, 1);
        // A turned view with a zoom and a shift, as a window has.
        const auto turn = fixtures::View_Towards(c.Towards);
        for (int i = 0; i < 16; ++i)
            w.View_Matrix[i] = turn[static_cast<std::size_t>(i)] * (i % 4 == 3 ? 0 : 80.0);
        w.View_Matrix[3] = 40, w.View_Matrix[7] = -25, w.View_Matrix[11] = 10, w.View_Matrix[15] = 1;
        const std::int32_t id = MDI.nMDI;

        View_Update_Face_Facing(id);
        DXF_Prepare_View(id);
        ASSERT_GT(HDN.T3.nFace, 0);
        ASSERT_GT(HDN.L2.nLine, 0);

        Offscreen_Context context;
        Oracle_Depth depth;
        ASSERT_TRUE(depth.Render(context, body, w.View_Matrix, sphere_first))
            << "no OpenGL context or depth read-back";
        Oracle_Tally tally;
        Oracle_Check_Edges(depth, sphere_first, tally);
        EXPECT_EQ(tally.Visible_Behind, 0) << tally.First.str();
        EXPECT_EQ(tally.Hidden_On, 0) << tally.First.str();
        // Both kinds are sampled in earnest: the body hides a good part of its own mesh.
        EXPECT_GT(tally.Visible, 5000);
        EXPECT_GT(tally.Hidden, 5000);
        HDN_Clear(HDN);
    }
}

} // namespace
